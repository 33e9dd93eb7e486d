#include "content/pictures/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

// The information screen's picture: a brain above an open book, with sparks
// of light rising from the pages into it. Learning feeds the mind.
//
// The screen shows only the left part of the picture (Shown); the rest just
// continues the background.

namespace qorvanel {

namespace {

const QRectF Shown(0, 0, 215, 200);

// Flat colours chosen on the picture's colour cube (six levels a channel,
// multiples of 51), so that large areas stay clean at 256 colours.
const QColor Paper(255, 255, 255);
const QColor Disc(204, 204, 255);
const QColor DiscRing(153, 153, 255);
const QColor BrainFace(255, 153, 204);
const QColor BrainLight(255, 204, 204);
const QColor BrainFold(204, 102, 153);
const QColor BrainEdge(153, 51, 102);
const QColor CoverBlue(0, 102, 204);
const QColor CoverDark(0, 51, 153);
const QColor PageShade(204, 204, 204);
const QColor PageEdge(102, 102, 153);
const QColor TextLine(153, 153, 204);
const QColor SparkGold(255, 204, 0);
const QColor Rising(51, 153, 255);

QPointF at(qreal x, qreal y) { return {x, y}; }

// --- Background --------------------------------------------------------------

void drawBackground(QPainter &p)
{
    p.fillRect(QRectF(0, 0, 320, 200), Paper);
    // A pale disc behind the brain gives it a place to sit.
    p.setPen(QPen(DiscRing, 2));
    p.setBrush(Disc);
    p.drawEllipse(at(107, 80), 78, 78);
}

// --- The book --------------------------------------------------------------

// One page of the open book: a flat bottom, a top that rises from the spine
// and droops at the outer corner.
QPainterPath page(qreal spineX, qreal direction)
{
    const qreal d = direction;
    QPainterPath path(at(spineX, 190));
    path.cubicTo(at(spineX + d * 30, 182), at(spineX + d * 60, 184), at(spineX + d * 84, 186));
    path.lineTo(at(spineX + d * 84, 150));
    path.cubicTo(at(spineX + d * 60, 142), at(spineX + d * 24, 138), at(spineX, 154));
    path.closeSubpath();
    return path;
}

void drawBook(QPainter &p)
{
    constexpr qreal Spine = 107;
    // The cover shows below and beside the pages.
    QPainterPath cover(at(Spine, 195));
    cover.cubicTo(at(Spine - 30, 188), at(Spine - 62, 190), at(Spine - 90, 192));
    cover.lineTo(at(Spine - 90, 156));
    cover.lineTo(at(Spine + 90, 156));
    cover.lineTo(at(Spine + 90, 192));
    cover.cubicTo(at(Spine + 62, 190), at(Spine + 30, 188), at(Spine, 195));
    cover.closeSubpath();
    p.setPen(QPen(CoverDark, 1.5));
    p.setBrush(CoverBlue);
    p.drawPath(cover);

    for (qreal direction : {-1.0, 1.0}) {
        p.setPen(QPen(PageEdge, 1.2));
        p.setBrush(Paper);
        p.drawPath(page(Spine, direction));
        // The gutter darkens towards the spine.
        QLinearGradient gutter(at(Spine, 0), at(Spine + direction * 12, 0));
        gutter.setColorAt(0.0, PageShade);
        gutter.setColorAt(1.0, Paper);
        p.save();
        p.setClipPath(page(Spine, direction));
        p.setPen(Qt::NoPen);
        p.setBrush(gutter);
        p.drawRect(QRectF(Spine - 14, 130, 28, 70));
        p.restore();
        // Lines of text, following the curl of the page.
        p.setPen(QPen(TextLine, 1.6, Qt::SolidLine, Qt::RoundCap));
        for (int line = 0; line < 5; ++line) {
            const qreal y = 154 + line * 6.4;
            const qreal from = Spine + direction * 20;
            const qreal to = Spine + direction * (line == 4 ? 54 : 74);
            QPainterPath text(at(from, y - 1.5 * (4 - line) / 4));
            text.quadTo(at((from + to) / 2, y - 3.5 + 2.0 * line / 4), at(to, y + 0.5));
            p.drawPath(text);
        }
    }
    p.setPen(QPen(PageEdge, 1.2));
    p.drawLine(at(Spine, 154), at(Spine, 190));
}

// --- The brain -------------------------------------------------------------

// The outline of the cerebrum: a rounded mass ringed with bulges, the way
// the folds show at its edge. Seen from the left side: the forehead is on
// the left.
QPainterPath cerebrum()
{
    QPainterPath shape;
    shape.addEllipse(at(104, 74), 58, 38);
    constexpr int Bulges = 15;
    for (int i = 0; i < Bulges; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / Bulges;
        // The underside is flatter than the crown.
        const qreal ry = std::sin(angle) > 0 ? 30 : 40;
        const QPointF centre = at(104 + 54 * std::cos(angle), 74 + ry * std::sin(angle));
        const qreal radius = 14 + 3 * std::cos(3 * angle);
        QPainterPath bulge;
        bulge.addEllipse(centre, radius, radius);
        shape = shape.united(bulge);
    }
    // The temporal lobe hangs a little lower at the front.
    QPainterPath temporal;
    temporal.addEllipse(at(86, 100), 34, 18);
    return shape.united(temporal).simplified();
}

QPainterPath cerebellum()
{
    QPainterPath shape;
    shape.addEllipse(at(146, 110), 24, 14);
    return shape;
}

QPainterPath brainStem()
{
    QPainterPath stem(at(118, 104));
    stem.cubicTo(at(120, 118), at(124, 128), at(126, 138));
    stem.lineTo(at(138, 138));
    stem.cubicTo(at(136, 126), at(134, 114), at(134, 102));
    stem.closeSubpath();
    return stem;
}

void drawFolds(QPainter &p, const QPainterPath &clip)
{
    p.save();
    p.setClipPath(clip);
    p.setBrush(Qt::NoBrush);
    QPainterPath grooves;
    // The two great grooves: the one between the temporal lobe and the rest,
    // and the one running down from the crown.
    grooves.moveTo(at(66, 92));
    grooves.cubicTo(at(88, 86), at(108, 90), at(136, 74));
    grooves.moveTo(at(116, 36));
    grooves.cubicTo(at(110, 50), at(122, 58), at(112, 84));
    // Smaller folds, each a short wave.
    const std::array<std::array<QPointF, 4>, 13> folds = {{
        {at(62, 60), at(70, 52), at(80, 62), at(88, 52)},
        {at(58, 78), at(66, 72), at(74, 80), at(84, 72)},
        {at(84, 40), at(90, 48), at(98, 42), at(100, 56)},
        {at(90, 68), at(96, 60), at(104, 70), at(104, 78)},
        {at(128, 40), at(134, 50), at(144, 44), at(148, 54)},
        {at(124, 62), at(132, 56), at(140, 66), at(150, 60)},
        {at(150, 76), at(156, 70), at(160, 80), at(164, 74)},
        {at(72, 104), at(80, 98), at(92, 106), at(102, 100)},
        {at(110, 98), at(118, 94), at(126, 100), at(134, 92)},
        {at(44, 68), at(50, 62), at(50, 56), at(58, 50)},
        {at(140, 86), at(146, 82), at(154, 90), at(162, 86)},
        {at(66, 84), at(72, 78), at(80, 86), at(88, 80)},
        {at(146, 102), at(152, 96), at(156, 100), at(160, 96)},
    }};
    for (const auto &f : folds) {
        grooves.moveTo(f[0]);
        grooves.cubicTo(f[1], f[2], f[3]);
    }
    // Each groove has a lit lip below it (light comes from the upper left),
    // which lifts the folds off the surface.
    p.setPen(QPen(BrainLight, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(grooves.translated(1.6, 2.0));
    p.setPen(QPen(BrainFold, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(grooves);
    p.restore();
}

void drawBrain(QPainter &p)
{
    const QPainterPath mass = cerebrum();
    const QPainterPath back = cerebellum();

    p.setPen(QPen(BrainEdge, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(BrainFold);
    p.drawPath(brainStem());

    p.setBrush(BrainFace);
    p.drawPath(back);
    p.save();
    p.setClipPath(back);
    p.setPen(QPen(BrainFold, 2.0));
    for (int i = 0; i < 4; ++i) {
        const qreal y = 102 + i * 5;
        p.drawLine(at(124, y + 2), at(172, y - 2));
    }
    p.restore();

    p.setPen(QPen(BrainEdge, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(BrainFace);
    p.drawPath(mass);
    drawFolds(p, mass);
}

// --- Sparks ----------------------------------------------------------------

void drawStar(QPainter &p, const QPointF &c, qreal size)
{
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        const qreal angle = std::numbers::pi * i / 4 - std::numbers::pi / 2;
        const qreal radius = i % 2 ? size * 0.28 : size;
        const QPointF point = c + at(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(SparkGold);
    p.drawPath(star);
}

void drawRisingSparks(QPainter &p)
{
    // Three trails of light from the pages up into the brain.
    const std::array<std::array<QPointF, 3>, 3> trails = {{
        {at(70, 150), at(56, 136), at(62, 118)},
        {at(107, 148), at(100, 136), at(104, 124)},
        {at(146, 150), at(162, 140), at(168, 126)},
    }};
    p.setPen(Qt::NoPen);
    p.setBrush(Rising);
    for (const auto &t : trails) {
        QPainterPath trail(t[0]);
        trail.quadTo(t[1], t[2]);
        for (int i = 0; i < 4; ++i) {
            const qreal step = (i + 0.5) / 4;
            p.drawEllipse(trail.pointAtPercent(step), 2.6 - 0.45 * i, 2.6 - 0.45 * i); // smaller as they rise
        }
    }
    drawStar(p, at(40, 36), 8);
    drawStar(p, at(176, 28), 10);
    drawStar(p, at(186, 70), 6);
}

} // namespace

QImage drawInformationPicture(qreal ratio)
{
    QImage image(assetSize(Asset::InformationPicture, ratio), QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Finer variants: the same drawing, each unit that many pixels.
        if (ratio != 1)
            p.scale(ratio, ratio);
        drawBackground(p);
        drawRisingSparks(p);
        drawBrain(p);
        drawBook(p);
    }
    return ditherToColourCube(image);
}

} // namespace qorvanel
