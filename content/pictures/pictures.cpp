#include "content/pictures/pictures.h"

namespace qorvanel {

QImage drawAsset(Asset asset)
{
    switch (asset) {
    case Asset::None: return {};
    case Asset::ProgramIcon: return toIndexedColours(drawProgramIcon(), 16);
    case Asset::SkipArrow: return toIndexedColours(drawSkipArrow(), 16);
    case Asset::MainPicture: return toIndexedColours(drawMainPicture(), 256);
    case Asset::InformationPicture: return toIndexedColours(drawInformationPicture(), 256);
    case Asset::DistributionChart: return toTwoColours(drawDistributionChart());
    default: return toTwoColours(drawFigure(asset));
    }
}

QImage toTwoColours(const QImage &drawing)
{
    // Black on white: anything darker than mid-grey is ink. No dithering, so
    // thin lines stay clean.
    QImage mono(drawing.size(), QImage::Format_Mono);
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    const QImage rgb = drawing.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            mono.setPixel(x, y, qGray(line[x]) < 128 ? 1 : 0);
    }
    return mono;
}

QImage toIndexedColours(const QImage &drawing, int colours)
{
    QImage indexed = drawing.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::PreferDither);
    if (indexed.colorCount() > colours)
        indexed = drawing.convertToFormat(QImage::Format_Indexed8,
                                          Qt::ThresholdDither | Qt::AvoidDither);
    // Qt's quantizer keeps at most 256 entries; smaller palettes are asked
    // for by the callers' drawings, which use few colours.
    return indexed;
}

} // namespace qorvanel
