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
// At a finer ratio the same holds in the finer pixels: the edges climb
// in smaller steps and the lines keep the width of one 1x pixel.
constexpr int TriangleLeft = 12;
constexpr int TriangleTop = 7;
constexpr int TriangleHeight = 18;

// Pixels of the variant for one pixel of the 1x drawing.
int scaled(qreal ratio, int pixels)
{
    return qRound(pixels * ratio);
}

void drawRaisedSquare(QImage &image, int line)
{
    const int last = image.width() - 1;
    image.fill(Face);
    for (int t = 0; t < line; ++t) {
        const int far = last - t;
        for (int i = t; i <= far; ++i) {
            // Outer ring: light from the top left, black below and right.
            image.setPixel(i, t, Highlight);
            image.setPixel(t, i, Highlight);
            image.setPixel(i, far, DarkShadow);
            image.setPixel(far, i, DarkShadow);
        }
    }
    for (int t = 0; t < line; ++t) {
        const int edge = last - line - t;
        for (int i = line; i <= last - line; ++i) {
            // Inner ring: only the shadow side, which gives the button its depth.
            image.setPixel(i, edge, Shadow);
            image.setPixel(edge, i, Shadow);
        }
    }
}

void drawEmbossedTriangle(QImage &image, qreal ratio, int line)
{
    const int left = scaled(ratio, TriangleLeft);
    const int top = scaled(ratio, TriangleTop);
    const int height = 2 * scaled(ratio, TriangleHeight / 2);
    const int columns = height / 2;
    const int bottom = top + height - 1;
    // Upper and left edges in black, lower edge in white: the triangle reads
    // as pressed into the face of the button.
    for (int t = 0; t < line; ++t)
        for (int y = top; y <= bottom; ++y)
            image.setPixel(left + t, y, DarkShadow);
    // Where the two edges meet at the tip, the upper one lies on top.
    for (int k = 1; k < columns; ++k)
        for (int t = 0; t < line; ++t)
            image.setPixel(left + k, bottom - k - t, Highlight);
    for (int k = 0; k < columns; ++k)
        for (int t = 0; t < line; ++t)
            image.setPixel(left + k, top + k + t, DarkShadow);
}

} // namespace

QImage drawSkipArrow(qreal ratio)
{
    // Drawn pixel by pixel: at this size a painter's antialiasing would only
    // blur the bevel and the edges of the triangle.
    QImage image(assetSize(Asset::SkipArrow, ratio), QImage::Format_RGB32);
    const int line = scaled(ratio, 1);
    drawRaisedSquare(image, line);
    drawEmbossedTriangle(image, ratio, line);
    return image;
}

} // namespace qorvanel
