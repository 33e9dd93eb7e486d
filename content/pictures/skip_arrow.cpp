#include "content/pictures/pictures.h"

namespace qorvanel {

namespace {

// The classic raised-button greys.
constexpr QRgb Face = 0xFFC0C0C0;
constexpr QRgb Highlight = 0xFFFFFFFF;
constexpr QRgb Shadow = 0xFF808080;
constexpr QRgb DarkShadow = 0xFF000000;

// The triangle points right: its left edge is one column of Height rows,
// and each edge climbs one pixel per column, so it ends in a two-pixel tip.
constexpr int TriangleLeft = 12;
constexpr int TriangleTop = 7;
constexpr int TriangleHeight = 18;
constexpr int TriangleColumns = TriangleHeight / 2;

void drawRaisedSquare(QImage &image)
{
    const int last = image.width() - 1;
    image.fill(Face);
    for (int i = 0; i <= last; ++i) {
        // Outer ring: light from the top left, black below and right.
        image.setPixel(i, 0, Highlight);
        image.setPixel(0, i, Highlight);
        image.setPixel(i, last, DarkShadow);
        image.setPixel(last, i, DarkShadow);
    }
    for (int i = 1; i < last; ++i) {
        // Inner ring: only the shadow side, which gives the button its depth.
        image.setPixel(i, last - 1, Shadow);
        image.setPixel(last - 1, i, Shadow);
    }
}

void drawEmbossedTriangle(QImage &image)
{
    const int bottom = TriangleTop + TriangleHeight - 1;
    // Upper and left edges in black, lower edge in white: the triangle reads
    // as pressed into the face of the button.
    for (int y = TriangleTop; y <= bottom; ++y)
        image.setPixel(TriangleLeft, y, DarkShadow);
    for (int k = 0; k < TriangleColumns; ++k) {
        image.setPixel(TriangleLeft + k, TriangleTop + k, DarkShadow);
        if (k > 0)
            image.setPixel(TriangleLeft + k, bottom - k, Highlight);
    }
}

} // namespace

QImage drawSkipArrow()
{
    // Drawn pixel by pixel: at this size a painter's antialiasing would only
    // blur the bevel and the edges of the triangle.
    QImage image(assetSize(Asset::SkipArrow), QImage::Format_RGB32);
    drawRaisedSquare(image);
    drawEmbossedTriangle(image);
    return image;
}

} // namespace qorvanel
