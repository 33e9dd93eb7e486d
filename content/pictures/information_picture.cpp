#include "content/pictures/pictures.h"

#include <QPainter>

namespace qorvanel {

QImage drawInformationPicture()
{
    // Placeholder until the real drawing lands.
    QImage image(assetSize(Asset::InformationPicture), QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

} // namespace qorvanel
