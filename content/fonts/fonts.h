#pragma once
// The faces the screens were drawn with ("MS Sans Serif", "Arial") do not
// exist on Linux. The program embeds free stand-ins and registers them at
// start, so that every machine lays the screens out the same way.

#include <QString>

namespace qorvanel {

// Registers the embedded faces with the application; call once after the
// QGuiApplication exists. Returns false if a face could not be loaded. The
// screens use only the bold faces; drawing the pictures needs every face.
enum class FontSet { Screens, Pictures };
bool registerFonts(FontSet set = FontSet::Screens);

// Makes this process ignore the machine's font configuration (its fonts
// and its rendering settings), so that pictures drawn at build time come
// out the same on every machine. Call before the QGuiApplication exists.
void ignoreMachineFontConfiguration();

// The registered family that stands in for a face named in a definition.
QString standInFamily(QStringView face);

} // namespace qorvanel
