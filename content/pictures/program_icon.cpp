#include "content/pictures/pictures.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <limits>

namespace qorvanel {

namespace {

// The icon is designed on a 32-unit square; drawing scales it to any size.
constexpr qreal DesignUnits = 32.0;
constexpr int ReferenceSize = 32;

const QColor Night(18, 28, 84);
const QColor Halo(44, 96, 196);
const QColor HaloRim(96, 156, 232);
const QColor Head(10, 16, 52);
const QColor Link(90, 150, 225);
const QColor Node(170, 215, 255);
const QColor SparkGold(255, 200, 40);
const QColor SparkCore(255, 250, 210);

// The sixteen colours of the small icon: the flat colours of the design and
// the in-between tones its edges need, so that antialiased edges keep a
// step of shading instead of breaking into stray colours.
const std::array<QRgb, 16> IconPalette = {
    qRgb(0, 0, 0),       qRgb(10, 16, 52),    qRgb(18, 28, 84),    qRgb(30, 58, 140),
    qRgb(44, 96, 196),   qRgb(27, 56, 124),   qRgb(96, 156, 232),  qRgb(60, 110, 180),
    qRgb(170, 215, 255), qRgb(50, 80, 140),   qRgb(255, 200, 40),  qRgb(200, 160, 60),
    qRgb(255, 250, 210), qRgb(128, 180, 240), qRgb(255, 255, 255), qRgb(14, 22, 68),
};

QPointF at(qreal x, qreal y) { return {x, y}; }

// A head in profile, looking right, cut off at the neck by the bottom edge.
QPainterPath headProfile()
{
    QPainterPath path;
    path.moveTo(at(9.0, 33.0));
    path.cubicTo(at(9.4, 29.5), at(10.2, 27.5), at(9.6, 25.4));    // back of the neck
    path.cubicTo(at(6.8, 22.6), at(5.0, 18.6), at(5.2, 14.6));     // back of the skull
    path.cubicTo(at(5.4, 8.4), at(10.0, 4.4), at(15.8, 4.4));      // crown
    path.cubicTo(at(20.2, 4.4), at(22.8, 7.6), at(22.9, 11.4));    // forehead
    path.cubicTo(at(22.9, 12.3), at(22.6, 12.8), at(22.8, 13.4));  // brow
    path.cubicTo(at(23.6, 14.6), at(24.8, 15.8), at(25.3, 16.9));  // nose
    path.cubicTo(at(25.4, 17.5), at(24.4, 17.8), at(23.4, 17.9));  // under the nose
    path.cubicTo(at(23.7, 18.6), at(23.8, 19.0), at(23.3, 19.5));  // lips
    path.cubicTo(at(23.6, 20.2), at(23.5, 20.8), at(23.0, 21.3));
    path.cubicTo(at(23.2, 22.4), at(22.8, 23.4), at(21.6, 23.8));  // chin
    path.cubicTo(at(20.6, 24.1), at(19.8, 24.2), at(19.4, 24.8));  // under the jaw
    path.cubicTo(at(19.0, 27.0), at(19.2, 30.0), at(19.6, 33.0));  // throat
    path.closeSubpath();
    return path;
}

void drawHalo(QPainter &p)
{
    // A disc behind the face, so the dark head stands out as a silhouette.
    const QPointF centre(16.5, 15.5);
    p.setPen(Qt::NoPen);
    p.setBrush(HaloRim);
    p.drawEllipse(centre, 13.6, 13.6);
    p.setBrush(Halo);
    p.drawEllipse(centre, 12.4, 12.4);
}

void drawThoughtNetwork(QPainter &p, const QPointF &spark)
{
    // A small constellation around the spark: the mind at work. The points
    // sit on pixel centres so that the 32-pixel icon stays crisp.
    const std::array<QPointF, 3> nodes = {at(8.5, 9.5), at(18.5, 8.5), at(17.5, 18.5)};
    p.setPen(QPen(Link, 1.0));
    for (const QPointF &n : nodes)
        p.drawLine(spark, n);
    p.drawLine(nodes[0], nodes[1]);
    p.setPen(Qt::NoPen);
    p.setBrush(Node);
    for (const QPointF &n : nodes)
        p.drawEllipse(n, 1.2, 1.2);
}

void drawSpark(QPainter &p, const QPointF &c)
{
    // A four-pointed star with a pale core: the idea that lights up.
    constexpr qreal Long = 4.5;
    constexpr qreal Waist = 1.1;
    QPainterPath star;
    star.moveTo(c + at(0, -Long));
    star.lineTo(c + at(Waist, -Waist));
    star.lineTo(c + at(Long, 0));
    star.lineTo(c + at(Waist, Waist));
    star.lineTo(c + at(0, Long));
    star.lineTo(c + at(-Waist, Waist));
    star.lineTo(c + at(-Long, 0));
    star.lineTo(c + at(-Waist, -Waist));
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(SparkGold);
    p.drawPath(star);
    p.setBrush(SparkCore);
    p.drawEllipse(c, 1.3, 1.3);
}

QRgb nearestIconColour(QRgb c)
{
    QRgb best = IconPalette[0];
    int bestDistance = std::numeric_limits<int>::max();
    for (QRgb candidate : IconPalette) {
        const int dr = qRed(c) - qRed(candidate);
        const int dg = qGreen(c) - qGreen(candidate);
        const int db = qBlue(c) - qBlue(candidate);
        // Green weighs most to the eye, blue least.
        const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    return best;
}

QImage toIconPalette(QImage image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = nearestIconColour(line[x]);
    }
    return image;
}

} // namespace

QImage drawProgramIconAt(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Night);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / DesignUnits, size / DesignUnits);
        drawHalo(p);
        p.setPen(Qt::NoPen);
        p.setBrush(Head);
        p.drawPath(headProfile());
        const QPointF spark(12.5, 13.5);
        drawThoughtNetwork(p, spark);
        drawSpark(p, spark);
    }
    // Up to the program's own size the icon keeps to its sixteen colours;
    // larger renderings keep their smooth edges.
    return size <= ReferenceSize ? toIconPalette(image) : image;
}

QImage drawProgramIcon()
{
    return drawProgramIconAt(ReferenceSize);
}

} // namespace qorvanel
