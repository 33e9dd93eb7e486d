#include "content/pictures/pictures.h"

#include <algorithm>
#include <array>

namespace qorvanel {

QImage drawAsset(Asset asset, qreal ratio)
{
    if (ratio != 1 && !hasFinerVariants(asset))
        return {};
    switch (asset) {
    case Asset::SkipArrow: return toIndexedColours(drawSkipArrow(ratio), 16);
    case Asset::MainPicture: return toIndexedColours(drawMainPicture(ratio), 256);
    case Asset::InformationPicture: return toIndexedColours(drawInformationPicture(ratio), 256);
    case Asset::DistributionChart: return toTwoColours(drawDistributionChart(ratio));
    case Asset::Figure27:
    case Asset::Figure32:
    case Asset::Figure33:
    case Asset::Figure36:
    case Asset::Figure47:
    case Asset::Figure84: return toTwoColours(drawFigure(asset, ratio));
    default: return drawAsset(asset);
    }
}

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

// A 256-colour picture is kept on a fixed colour cube of six levels a
// channel. Flat colours already on it stay as they are; edges and shading
// are dithered onto it in a regular pattern, so they come through the
// reduction unchanged instead of being rounded into bands.
QImage ditherToColourCube(const QImage &drawing)
{
    static constexpr std::array<std::array<int, 8>, 8> Bayer = {{
        {0, 32, 8, 40, 2, 34, 10, 42},
        {48, 16, 56, 24, 50, 18, 58, 26},
        {12, 44, 4, 36, 14, 46, 6, 38},
        {60, 28, 52, 20, 62, 30, 54, 22},
        {3, 35, 11, 43, 1, 33, 9, 41},
        {51, 19, 59, 27, 49, 17, 57, 25},
        {15, 47, 7, 39, 13, 45, 5, 37},
        {63, 31, 55, 23, 61, 29, 53, 21},
    }};
    constexpr int Step = 51; // 255 / 5
    QImage out = drawing.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int threshold = (2 * Bayer[y & 7][x & 7] + 1) * Step / 128;
            auto level = [&](int v) { return std::min(5, (v + threshold) / Step) * Step; };
            line[x] = qRgb(level(qRed(line[x])), level(qGreen(line[x])), level(qBlue(line[x])));
        }
    }
    return out;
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
