#pragma once
// The pictures of the program. Each is drawn by our own code at build time
// (content/pictures) and embedded in the binary as a resource.

#include <QSize>
#include <QString>
#include <QtMath>

#include <array>

namespace qorvanel {

enum class Asset {
    None,
    ProgramIcon,        // 32 x 32, 16 colours
    SkipArrow,          // 32 x 32, 16 colours
    MainPicture,        // 560 x 678, 256 colours
    InformationPicture, // 320 x 200, 256 colours
    DistributionChart,  // 400 x 233, 2 colours
    Figure27,           // 325 x 100, 2 colours
    Figure32,           // 280 x 100
    Figure33,           // 299 x 95
    Figure36,           // 240 x 135
    Figure47,           // 280 x 90
    Figure84,           // 260 x 100
};

// The base name of the asset's file, as the generator writes it and the
// resource system finds it (":/assets/<name>.<extension>").
inline QString assetName(Asset asset)
{
    switch (asset) {
    case Asset::None: return {};
    case Asset::ProgramIcon: return QStringLiteral("program_icon");
    case Asset::SkipArrow: return QStringLiteral("skip_arrow");
    case Asset::MainPicture: return QStringLiteral("main_picture");
    case Asset::InformationPicture: return QStringLiteral("information_picture");
    case Asset::DistributionChart: return QStringLiteral("distribution_chart");
    case Asset::Figure27: return QStringLiteral("figure27");
    case Asset::Figure32: return QStringLiteral("figure32");
    case Asset::Figure33: return QStringLiteral("figure33");
    case Asset::Figure36: return QStringLiteral("figure36");
    case Asset::Figure47: return QStringLiteral("figure47");
    case Asset::Figure84: return QStringLiteral("figure84");
    }
    return {};
}

// Every picture's size in pixels.
inline QSize assetSize(Asset asset)
{
    switch (asset) {
    case Asset::None: return {};
    case Asset::ProgramIcon:
    case Asset::SkipArrow: return {32, 32};
    case Asset::MainPicture: return {560, 678};
    case Asset::InformationPicture: return {320, 200};
    case Asset::DistributionChart: return {400, 233};
    case Asset::Figure27: return {325, 100};
    case Asset::Figure32: return {280, 100};
    case Asset::Figure33: return {299, 95};
    case Asset::Figure36: return {240, 135};
    case Asset::Figure47: return {280, 90};
    case Asset::Figure84: return {260, 100};
    }
    return {};
}

// The large pictures are stored as uncompressed bitmaps: decoding them is a
// copy, which keeps the start-up short. The small ones are PNG.
inline QString assetFileName(Asset asset)
{
    const bool bitmap = asset == Asset::MainPicture || asset == Asset::InformationPicture;
    return assetName(asset) + (bitmap ? QStringLiteral(".bmp") : QStringLiteral(".png"));
}

inline QString assetResourcePath(Asset asset)
{
    return QStringLiteral(":/assets/") + assetFileName(asset);
}

// The pictures drawn as well for finer screens, at 1.5 and 2 device pixels
// a pixel, so that a high-density screen shows them as sharp as the 1x ones
// on a plain screen. Each variant is its own drawing, not the 1x enlarged,
// embedded beside it and named the way Qt names them ("main_picture@2x.bmp",
// "main_picture@1.5x.bmp"); the picture box picks one by the device pixel
// ratio (components/picture_box.h).
inline constexpr std::array<qreal, 2> FinerRatios = {1.5, 2.0};

inline bool hasFinerVariants(Asset asset)
{
    return asset == Asset::SkipArrow || asset == Asset::MainPicture || asset == Asset::InformationPicture
        || asset == Asset::DistributionChart || asset == Asset::Figure27 || asset == Asset::Figure32
        || asset == Asset::Figure33 || asset == Asset::Figure36 || asset == Asset::Figure47 || asset == Asset::Figure84;
}

// A variant's size: the picture's, times the ratio, rounded up.
inline QSize assetSize(Asset asset, qreal ratio)
{
    const QSize size = assetSize(asset);
    return {qCeil(size.width() * ratio), qCeil(size.height() * ratio)};
}

inline QString assetFileName(Asset asset, qreal ratio)
{
    const QString file = assetFileName(asset);
    if (ratio == 1)
        return file;
    const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    return file.left(dot) + QLatin1Char('@') + QString::number(ratio) + QLatin1Char('x') + file.mid(dot);
}

inline QString assetResourcePath(Asset asset, qreal ratio)
{
    return QStringLiteral(":/assets/") + assetFileName(asset, ratio);
}

// A short Spanish description of a figure item's picture, for screen
// readers; it does not give the answer away (figure_descriptions.cpp).
QString figureDescription(Asset figure);

} // namespace qorvanel
