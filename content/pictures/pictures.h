#pragma once
// Every picture of the program, drawn by our own code with QPainter at its
// given size and colour depth. The build runs generate_assets, which calls
// drawAsset for each asset and writes the PNGs that are embedded in the
// binary; tests call drawAsset directly.

#include <QImage>
#include <QSize>

#include "content/assets.h"

namespace qorvanel {

// The finished picture: exactly assetSize(asset), in the asset's colour
// depth (Format_Mono for two colours, Format_Indexed8 for 16 or 256).
QImage drawAsset(Asset asset);
// The same drawn at one of FinerRatios: assetSize(asset, ratio), same depth;
// a null image for a picture without finer variants.
QImage drawAsset(Asset asset, qreal ratio);

// One function per picture (each in its own file). Those with a ratio draw
// the same design with that many device pixels a pixel; ratio 1 is the
// picture itself.
QImage drawProgramIcon();        // program_icon.cpp
QImage drawProgramIconAt(int size); // the same design at any size; 32 gives drawProgramIcon()
QImage drawSkipArrow(qreal ratio = 1);          // skip_arrow.cpp
QImage drawMainPicture(qreal ratio = 1);        // main_picture.cpp
QImage drawInformationPicture(qreal ratio = 1); // information_picture.cpp
QImage drawDistributionChart(qreal ratio = 1);  // distribution_chart.cpp
QImage drawFigure(Asset figure, qreal ratio = 1); // figures.cpp: the six figure analogies

// Reduce a drawing to the asset's depth.
QImage toTwoColours(const QImage &drawing);
QImage toIndexedColours(const QImage &drawing, int colours);
// Puts a drawing onto the fixed 216-colour cube with an ordered dither.
QImage ditherToColourCube(const QImage &drawing);

} // namespace qorvanel
