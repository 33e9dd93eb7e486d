// Build step: draws every picture and writes it as <dir>/<name>.png.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "content/fonts/fonts.h"
#include "content/pictures/pictures.h"

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate_assets OUTPUT_DIR\n");
        return 2;
    }
    qorvanel::registerFonts(qorvanel::FontSet::Pictures);
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    using qorvanel::Asset;
    for (Asset a : {Asset::ProgramIcon, Asset::SkipArrow, Asset::MainPicture, Asset::InformationPicture,
                    Asset::DistributionChart, Asset::Figure27, Asset::Figure32, Asset::Figure33,
                    Asset::Figure36, Asset::Figure47, Asset::Figure84}) {
        const QImage image = qorvanel::drawAsset(a);
        const QString path = out.filePath(qorvanel::assetFileName(a));
        if (image.size() != qorvanel::assetSize(a) || !image.save(path)) {
            std::fprintf(stderr, "generate_assets: could not draw %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
