#pragma once
// From the definitions' units to Qt's: twips to 96-dpi logical pixels,
// 0x00BBGGRR to QColor, a font spec to the embedded stand-in face.

#include <QColor>
#include <QFont>
#include <QRect>

#include "screens/model.h"

namespace qorvanel {

int pixels(int twips);
QRect pixels(const TwipsRect &rect);
QColor qColor(Colour colour, const QColor &fallback = Qt::black);
QFont qFont(const FontSpec &spec);

} // namespace qorvanel
