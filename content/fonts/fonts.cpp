#include "content/fonts/fonts.h"

#include <QFontDatabase>

namespace qorvanel {

namespace {
// Liberation Sans is metric-compatible with Arial. "MS Sans Serif" was a
// compact bitmap face; Liberation Sans Narrow keeps the long texts (the
// 547-character instructions, the information paragraphs) inside their
// rectangles at the sizes the definitions give.
const QString ArialStandIn = QStringLiteral("Liberation Sans");
const QString SansSerifStandIn = QStringLiteral("Liberation Sans Narrow");
} // namespace

bool registerFonts()
{
    bool ok = true;
    for (const char *file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSans-BoldItalic.ttf",
                             "LiberationSansNarrow-Bold.ttf", "LiberationSansNarrow-BoldItalic.ttf"})
        ok &= QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1String(file)) >= 0;
    return ok;
}

QString standInFamily(QStringView face)
{
    return face.compare(u"Arial", Qt::CaseInsensitive) == 0 ? ArialStandIn : SansSerifStandIn;
}

} // namespace qorvanel
