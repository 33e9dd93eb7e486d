#include "content/pictures/pictures.h"

#include <QPainter>

namespace qorvanel {

QImage drawProgramIcon()
{
    // Placeholder until the real drawing lands.
    QImage image(assetSize(Asset::ProgramIcon), QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

} // namespace qorvanel
