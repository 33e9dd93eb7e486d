#include "content/pictures/pictures.h"

#include <QPainter>

namespace qorvanel {

QImage drawFigure(Asset figure)
{
    // Placeholder until the real drawings land.
    QImage image(assetSize(figure), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace qorvanel
