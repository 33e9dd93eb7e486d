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

// One function per picture (each in its own file).
QImage drawProgramIcon();        // program_icon.cpp
QImage drawProgramIconAt(int size); // the same design at any size; 32 gives drawProgramIcon()
QImage drawSkipArrow();          // skip_arrow.cpp
QImage drawMainPicture();        // main_picture.cpp
QImage drawInformationPicture(); // information_picture.cpp
QImage drawDistributionChart();  // distribution_chart.cpp
QImage drawFigure(Asset figure); // figures.cpp: the six figure analogies

// Reduce a drawing to the asset's depth.
QImage toTwoColours(const QImage &drawing);
QImage toIndexedColours(const QImage &drawing, int colours);
// Puts a drawing onto the fixed 216-colour cube with an ordered dither.
QImage ditherToColourCube(const QImage &drawing);

} // namespace qorvanel
