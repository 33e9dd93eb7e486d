#include "content/fonts/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryFile>
#include <QStringList>

namespace qorvanel {

namespace {
// Liberation Sans is metric-compatible with Arial. "MS Sans Serif" was a
// compact bitmap face; Liberation Sans Narrow keeps the long texts (the
// 547-character instructions, the information paragraphs) inside their
// rectangles at the sizes the definitions give.
const QString ArialStandIn = QStringLiteral("Liberation Sans");
const QString SansSerifStandIn = QStringLiteral("Liberation Sans Narrow");
} // namespace

bool registerFonts(FontSet set)
{
    QStringList files = {QStringLiteral("LiberationSansNarrow-Bold.ttf"), QStringLiteral("LiberationSansNarrow-BoldItalic.ttf"),
                         QStringLiteral("LiberationSans-Bold.ttf")};
    if (set == FontSet::Pictures)
        files << QStringLiteral("LiberationSans-Regular.ttf") << QStringLiteral("LiberationSans-BoldItalic.ttf");
    bool ok = true;
    for (const QString &file : files)
        ok &= QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + file) >= 0;
    return ok;
}

void ignoreMachineFontConfiguration()
{
    // An empty configuration: no font directory, no rendering rules. Each
    // process writes its own, removed when it ends: the build draws pictures
    // in several processes at once.
    static QTemporaryFile file(QDir::temp().filePath(QStringLiteral("qorvanel-fonts-XXXXXX.conf")));
    if (!file.open())
        return;
    file.write("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig></fontconfig>\n");
    file.flush();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(file.fileName()));
}

QString standInFamily(QStringView face)
{
    return face.compare(u"Arial", Qt::CaseInsensitive) == 0 ? ArialStandIn : SansSerifStandIn;
}

} // namespace qorvanel
