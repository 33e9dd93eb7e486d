// Build step: draws every picture and writes it as <dir>/<name>.png (or
// .bmp), and the finer variants beside it as <name>@<ratio>x.<extension>.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "content/fonts/fonts.h"
#include "content/pictures/pictures.h"

// Renders pictures without a display and saves them as image files, either the program icon at
// listed sizes or the whole asset set with its finer ratios. Platform and font settings come
// first, then the application object, then the fonts. The first failure returns 1 and leaves
// earlier files in place; unusable arguments return 2.
int main(int argc, char **argv)
{
    // QGuiApplication picks its platform plugin while being constructed, so this has to be set
    // before it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qorvanel::ignoreMachineFontConfiguration();
    QGuiApplication app(argc, argv);
    qorvanel::registerFonts(qorvanel::FontSet::Pictures);
    // generate_assets --icons DIR SIZE...: the program icon at those sizes.
    if (argc >= 4 && QByteArray(argv[1]) == "--icons") {
        const QDir out(QString::fromLocal8Bit(argv[2]));
        QDir().mkpath(out.path());
        for (int i = 3; i < argc; ++i) {
            const int size = std::atoi(argv[i]);
            // atoi gives 0 for text that is not a number, so such an argument fails here before
            // drawing.
            if (size <= 0 || !qorvanel::drawProgramIconAt(size).save(out.filePath(QStringLiteral("%1.png").arg(size)))) {
                std::fprintf(stderr, "generate_assets: could not draw the icon at %s\n", argv[i]);
                return 1;
            }
        }
        return 0;
    }
    // "--icons DIR" with no size has argc 3, so it also ends here.
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_assets OUTPUT_DIR | --icons DIR SIZE...\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    using qorvanel::Asset;
    for (Asset a : {Asset::ProgramIcon, Asset::SkipArrow, Asset::MainPicture, Asset::InformationPicture,
                    Asset::DistributionChart, Asset::Figure27, Asset::Figure32, Asset::Figure33,
                    Asset::Figure36, Asset::Figure47, Asset::Figure84}) {
        QList<qreal> ratios{1};
        if (qorvanel::hasFinerVariants(a))
            ratios.append({qorvanel::FinerRatios.begin(), qorvanel::FinerRatios.end()});
        for (qreal ratio : ratios) {
            const QImage image = qorvanel::drawAsset(a, ratio);
            const QString path = out.filePath(qorvanel::assetFileName(a, ratio));
            // save() picks the format from the extension, and also fails here if mkpath could not
            // create the directory.
            if (image.size() != qorvanel::assetSize(a, ratio) || !image.save(path)) {
                std::fprintf(stderr, "generate_assets: could not draw %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
