#include "content/pictures/pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace qorvanel {

namespace {

// The six figure questions are visual analogies: "FIRST es a SECOND como
// THIRD es a ?" on the top row and five candidates a) to e) below. Every
// drawing is pure black on white, without antialiasing and on whole pixels,
// because the picture is reduced to one bit afterwards.

enum class Fill { Outline, Solid };

// How a drawing is turned before it is placed in its cell: mirrored left to
// right and/or upside down first, then turned clockwise in quarter turns.
struct Orientation {
    int quarterTurns = 0;
    bool mirrored = false;
    bool upsideDown = false;
};

constexpr Orientation Upright{};
constexpr Orientation Clockwise{.quarterTurns = 1};
constexpr Orientation HalfTurn{.quarterTurns = 2};
constexpr Orientation AntiClockwise{.quarterTurns = 3};
constexpr Orientation Mirrored{.mirrored = true};
constexpr Orientation UpsideDown{.upsideDown = true};

constexpr int OutlineWidth = 2;

// A square cell of the picture with its own coordinates: the unit square
// [-1, 1] x [-1, 1], y pointing down, fills the cell less a margin for the
// outline pen. Points are rounded to whole pixels after turning, so a shape
// and its turned copies have the same pixels.
class Cell
{
public:
    Cell(QPainter &painter, const QRect &box, Orientation orientation = Upright)
        : m_painter(painter), m_box(box), m_orientation(orientation),
          m_scale((box.width() - OutlineWidth - 2) / 2.0)
    {
    }

    QPoint map(QPointF unit) const
    {
        if (m_orientation.mirrored)
            unit.rx() = -unit.x();
        if (m_orientation.upsideDown)
            unit.ry() = -unit.y();
        for (int i = 0; i < (m_orientation.quarterTurns % 4 + 4) % 4; ++i)
            unit = QPointF(-unit.y(), unit.x()); // a quarter turn clockwise on screen
        // The centre of an even-sized cell lies between pixels; use the pixel
        // right of and below it consistently.
        const QPoint centre(m_box.x() + m_box.width() / 2, m_box.y() + m_box.height() / 2);
        return centre + QPoint(qRound(unit.x() * m_scale), qRound(unit.y() * m_scale));
    }

    int length(double unit) const { return qRound(unit * m_scale); }

    void polygon(const QList<QPointF> &points, Fill fill)
    {
        QPolygon pixels;
        for (const QPointF &p : points)
            pixels << map(p);
        use(fill);
        m_painter.drawPolygon(pixels);
    }

    void circle(QPointF centre, double radius, Fill fill)
    {
        use(fill);
        const int r = length(radius);
        m_painter.drawEllipse(map(centre), r, r);
    }

private:
    void use(Fill fill)
    {
        // The pen is kept for solid shapes too, so a solid shape covers
        // exactly the pixels of its outline version.
        m_painter.setPen(QPen(Qt::black, OutlineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter.setBrush(fill == Fill::Solid ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    }

    QPainter &m_painter;
    QRect m_box;
    Orientation m_orientation;
    double m_scale;
};

using Drawing = std::function<void(QPainter &, const QRect &)>;

// Shapes, in unit coordinates --------------------------------------------

// Scales and centres a polygon so that its longer side spans [-1, 1]: shapes
// of different kinds then look the same size next to each other.
QList<QPointF> fitted(const QList<QPointF> &points)
{
    double left = points.first().x(), right = left, top = points.first().y(), bottom = top;
    for (const QPointF &p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    const QPointF centre((left + right) / 2, (top + bottom) / 2);
    const double half = std::max(right - left, bottom - top) / 2;
    QList<QPointF> result;
    for (const QPointF &p : points)
        result << (p - centre) / half;
    return result;
}

// A regular polygon standing on one side (so four sides make an upright
// square, not a diamond).
QList<QPointF> regularPolygon(int sides)
{
    constexpr double Pi = 3.14159265358979323846;
    QList<QPointF> points;
    const double start = Pi / 2 + Pi / sides;
    for (int i = 0; i < sides; ++i) {
        const double a = start + 2 * Pi * i / sides;
        points << QPointF(std::cos(a), std::sin(a));
    }
    return fitted(points);
}

QList<QPointF> triangle() { return regularPolygon(3); }
QList<QPointF> square() { return regularPolygon(4); }

// A tall L: a bar three squares high with a one-square foot to the right.
QList<QPointF> lShape()
{
    return fitted({{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 3}, {0, 3}});
}

// A P: a two-by-two block with a one-square leg below on the left.
QList<QPointF> pShape()
{
    return fitted({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 3}, {0, 3}});
}

// A house: walls, a pointed roof and a chimney on the right slope. The
// chimney is what tells its turns and mirror images apart.
QList<QPointF> house()
{
    return {{-0.8, 0.95}, {-0.8, 0.0}, {0.0, -0.8}, {0.4, -0.4}, {0.4, -0.85},
            {0.75, -0.85}, {0.75, -0.05}, {0.8, 0.0}, {0.8, 0.95}};
}

QList<QPointF> scaled(const QList<QPointF> &points, double factor, QPointF offset)
{
    QList<QPointF> result;
    for (const QPointF &p : points)
        result << p * factor + offset;
    return result;
}

// Drawing factories ------------------------------------------------------

Drawing polygonDrawing(QList<QPointF> points, Fill fill, Orientation orientation = Upright)
{
    return [=](QPainter &painter, const QRect &box) { Cell(painter, box, orientation).polygon(points, fill); };
}

Drawing circleDrawing(Fill fill)
{
    return [=](QPainter &painter, const QRect &box) { Cell(painter, box).circle({0, 0}, 1, fill); };
}

Drawing halfFilledSquare()
{
    return [](QPainter &painter, const QRect &box) {
        Cell cell(painter, box);
        cell.polygon(square(), Fill::Outline);
        cell.polygon({{-1, -1}, {0, -1}, {0, 1}, {-1, 1}}, Fill::Solid);
    };
}

// A large outline shape with a small shape at its middle. For a triangle the
// middle is its centroid, lower than the centre of the cell.
enum class Kind { Circle, Square, Triangle };

QPointF middleOf(Kind kind)
{
    return kind == Kind::Triangle ? QPointF(0, std::sqrt(3.0) / 2 - std::sqrt(3.0) / 3) : QPointF(0, 0);
}

void drawKind(Cell &cell, Kind kind, double size, QPointF at, Fill fill)
{
    switch (kind) {
    case Kind::Circle: cell.circle(at, size, fill); break;
    case Kind::Square: cell.polygon(scaled(square(), size, at), fill); break;
    case Kind::Triangle: cell.polygon(scaled(triangle(), size, at), fill); break;
    }
}

Drawing nested(Kind outer, Kind inner, Fill innerFill = Fill::Outline)
{
    return [=](QPainter &painter, const QRect &box) {
        Cell cell(painter, box);
        drawKind(cell, outer, 1.0, {0, 0}, Fill::Outline);
        // The small shape's own middle goes on the big one's middle; a small
        // triangle's middle is below the centre of its box, so its box goes up.
        QPointF at = middleOf(outer);
        if (inner == Kind::Triangle)
            at -= middleOf(Kind::Triangle) * 0.32;
        drawKind(cell, inner, 0.32, at, innerFill);
    };
}

// A flag: a pole on the left with a black pennant at its top pointing right.
Drawing flag(Orientation orientation)
{
    return [=](QPainter &painter, const QRect &box) {
        Cell cell(painter, box, orientation);
        cell.polygon({{-0.6, -1}, {-0.45, -1}, {-0.45, 1}, {-0.6, 1}}, Fill::Solid);
        cell.polygon({{-0.45, -1}, {0.75, -0.6}, {-0.45, -0.2}}, Fill::Solid);
    };
}

// A stem on the left with a ring at its foot on the right, like a "b".
Drawing stemAndRing(Orientation orientation)
{
    return [=](QPainter &painter, const QRect &box) {
        Cell cell(painter, box, orientation);
        cell.polygon({{-0.6, -1}, {-0.45, -1}, {-0.45, 1}, {-0.6, 1}}, Fill::Solid);
        cell.circle({0.05, 0.5}, 0.5, Fill::Outline);
    };
}

// Layout ----------------------------------------------------------------

struct Layout {
    int termCell;    // the three drawings of the analogy
    int choiceCell;  // the five candidates
    bool lettersAbove = false; // letters over the candidates instead of at their left
    // The part of the picture, from its top-left corner, that the question
    // screen's box shows; the box clips the rest, so everything is laid out
    // inside it. Empty: the whole picture shows.
    QSize shown = {};
};

constexpr int LetterGap = 4; // between a letter and its candidate

QFont wordFont(int pixels = 12)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    // Greys from smoothing would break the letters at one bit.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// Lays out "FIRST es a SECOND como THIRD es a ?" centred on the top row and
// the candidates a) to e) evenly spread on the bottom row, all within the
// part of the picture that shows.
QImage drawAnalogy(Asset asset, const Layout &layout, const std::array<Drawing, 3> &terms,
                   const std::array<Drawing, 5> &choices)
{
    QImage image(assetSize(asset), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QFont words = wordFont();
    const QFont question = wordFont(16);
    const QFontMetrics wordMetrics(words);
    const QSize area = layout.shown.isEmpty() ? image.size() : layout.shown.boundedTo(image.size());
    const int width = area.width();
    const int height = area.height();

    // Rows: the white space is shared equally above, between and below.
    const int letterHeight = wordMetrics.height();
    const int choiceBlock = layout.lettersAbove ? letterHeight + 1 + layout.choiceCell : layout.choiceCell;
    const int space = (height - layout.termCell - choiceBlock) / 3;
    const int termTop = space;
    const int choiceTop = height - space - choiceBlock;

    // Top row.
    struct Item {
        int width;
        Drawing drawing;
        QString text;
        QFont font;
    };
    const QString esA = QStringLiteral("es a");
    const QString como = QStringLiteral("como");
    const QString mark = QStringLiteral("?");
    const QFontMetrics questionMetrics(question);
    const std::array<Item, 7> items{{
        {layout.termCell, terms[0], {}, words},
        {wordMetrics.horizontalAdvance(esA), {}, esA, words},
        {layout.termCell, terms[1], {}, words},
        {wordMetrics.horizontalAdvance(como), {}, como, words},
        {layout.termCell, terms[2], {}, words},
        {wordMetrics.horizontalAdvance(esA), {}, esA, words},
        {questionMetrics.horizontalAdvance(mark), {}, mark, question},
    }};
    int itemsWidth = 0;
    for (const Item &item : items)
        itemsWidth += item.width;
    const int gap = std::clamp((width - 8 - itemsWidth) / int(items.size() - 1), 3, 9);
    int x = (width - itemsWidth - gap * int(items.size() - 1)) / 2;
    for (const Item &item : items) {
        const QRect box(x, termTop, item.width, layout.termCell);
        if (item.drawing) {
            item.drawing(painter, box);
        } else {
            painter.setPen(Qt::black);
            painter.setFont(item.font);
            painter.drawText(box, Qt::AlignCenter, item.text);
        }
        x += item.width + gap;
    }

    // Bottom row: five equal groups with equal space around them.
    painter.setFont(words);
    const QStringList letters{QStringLiteral("a)"), QStringLiteral("b)"), QStringLiteral("c)"),
                              QStringLiteral("d)"), QStringLiteral("e)")};
    int letterWidth = 0;
    for (const QString &l : letters)
        letterWidth = std::max(letterWidth, wordMetrics.horizontalAdvance(l));
    const int groupWidth = layout.lettersAbove ? std::max(letterWidth, layout.choiceCell)
                                               : letterWidth + LetterGap + layout.choiceCell;
    const int choiceGap = (width - 5 * groupWidth) / 6;
    const int rowLeft = (width - 5 * groupWidth - 4 * choiceGap) / 2;
    for (int i = 0; i < 5; ++i) {
        const int left = rowLeft + i * (groupWidth + choiceGap);
        QRect letterBox;
        QRect cellBox;
        if (layout.lettersAbove) {
            letterBox = QRect(left, choiceTop, groupWidth, letterHeight);
            cellBox = QRect(left + (groupWidth - layout.choiceCell) / 2, choiceTop + letterHeight + 1,
                            layout.choiceCell, layout.choiceCell);
        } else {
            letterBox = QRect(left, choiceTop, letterWidth, layout.choiceCell);
            cellBox = QRect(left + letterWidth + LetterGap, choiceTop, layout.choiceCell, layout.choiceCell);
        }
        painter.setPen(Qt::black);
        painter.drawText(letterBox, Qt::AlignCenter, letters[i]);
        choices[i](painter, cellBox);
    }
    return image;
}

// The figures -----------------------------------------------------------

// Rule: the outline shape becomes solid black; nothing else changes.
// c) the solid square is the only candidate that is the same square, filled.
// a) is the square unchanged, b) copies the solid circle instead of the
// square, d) is filled but a triangle, e) is only half filled.
QImage figure27()
{
    return drawAnalogy(Asset::Figure27, {.termCell = 32, .choiceCell = 30, .shown = {301, 100}},
                       {circleDrawing(Fill::Outline), circleDrawing(Fill::Solid),
                        polygonDrawing(square(), Fill::Outline)},
                       {polygonDrawing(square(), Fill::Outline), circleDrawing(Fill::Solid),
                        polygonDrawing(square(), Fill::Solid), polygonDrawing(triangle(), Fill::Solid),
                        halfFilledSquare()});
}

// Rule: the shape gains one side (three become four), outline kept.
// c) the pentagon: the square's four sides plus one. a) the hexagon has two
// more, b) the triangle one fewer, d) is a pentagon but filled, while nothing
// is filled in the first pair, e) the octagon doubles the sides. The square
// itself is left out on purpose: "it becomes a square" is not a relation.
QImage figure32()
{
    return drawAnalogy(Asset::Figure32, {.termCell = 32, .choiceCell = 30},
                       {polygonDrawing(triangle(), Fill::Outline), polygonDrawing(square(), Fill::Outline),
                        polygonDrawing(square(), Fill::Outline)},
                       {polygonDrawing(regularPolygon(6), Fill::Outline),
                        polygonDrawing(triangle(), Fill::Outline),
                        polygonDrawing(regularPolygon(5), Fill::Outline),
                        polygonDrawing(regularPolygon(5), Fill::Solid),
                        polygonDrawing(regularPolygon(8), Fill::Outline)});
}

// Rule: the shape turns a quarter turn clockwise. The P has no symmetry, so
// the first pair shows that it is a turn (not a mirror image) and which way.
// d) the L turned clockwise: its bar lies along the top, its foot hangs down
// on the left. a) is a half turn, b) the mirror image, c) a quarter turn the
// other way, e) the L unchanged.
QImage figure33()
{
    return drawAnalogy(Asset::Figure33, {.termCell = 30, .choiceCell = 30},
                       {polygonDrawing(pShape(), Fill::Solid), polygonDrawing(pShape(), Fill::Solid, Clockwise),
                        polygonDrawing(lShape(), Fill::Solid)},
                       {polygonDrawing(lShape(), Fill::Solid, HalfTurn),
                        polygonDrawing(lShape(), Fill::Solid, Mirrored),
                        polygonDrawing(lShape(), Fill::Solid, AntiClockwise),
                        polygonDrawing(lShape(), Fill::Solid, Clockwise),
                        polygonDrawing(lShape(), Fill::Solid)});
}

// Rule: the large outer shape and the small inner one change places (the
// big circle around a small square becomes a big square around a small
// circle). c) a big circle around a small triangle. a) is the third drawing
// unchanged, b) changes the outside but leaves the circle inside, d) takes
// the outer square from the second drawing, e) swaps correctly but fills the
// small triangle, while nothing is filled in the first pair.
QImage figure36()
{
    return drawAnalogy(Asset::Figure36, {.termCell = 36, .choiceCell = 34, .lettersAbove = true, .shown = {240, 111}},
                       {nested(Kind::Circle, Kind::Square), nested(Kind::Square, Kind::Circle),
                        nested(Kind::Triangle, Kind::Circle)},
                       {nested(Kind::Triangle, Kind::Circle), nested(Kind::Circle, Kind::Circle),
                        nested(Kind::Circle, Kind::Triangle), nested(Kind::Square, Kind::Triangle),
                        nested(Kind::Circle, Kind::Triangle, Fill::Solid)});
}

// Rule: the drawing is turned upside down (top and bottom swap, left and
// right stay): the pennant moves to the foot of the pole and still points
// right. A half turn would have made it point left, so the first pair rules
// that out. c) the stem stays on the left and the ring goes to the top right.
// a) is the left-right mirror image, b) the half turn, d) the drawing
// unchanged, e) a quarter turn.
QImage figure47()
{
    return drawAnalogy(Asset::Figure47, {.termCell = 30, .choiceCell = 28},
                       {flag(Upright), flag(UpsideDown), stemAndRing(Upright)},
                       {stemAndRing(Mirrored), stemAndRing(HalfTurn), stemAndRing(UpsideDown), stemAndRing(Upright),
                        stemAndRing(Clockwise)});
}

// Rule: two changes at once: the outline shape turns a quarter turn
// clockwise AND becomes solid black. d) the black house with its roof to the
// right and the chimney on the lower slope. a) turns the other way (roof to
// the left), b) turns correctly but stays an outline, c) is filled but not
// turned, e) is filled with the roof to the right but mirrored, so the
// chimney is on the upper slope; the P of the first pair shows it is a turn,
// not a mirror image.
QImage figure84()
{
    return drawAnalogy(Asset::Figure84, {.termCell = 32, .choiceCell = 34, .lettersAbove = true},
                       {polygonDrawing(pShape(), Fill::Outline), polygonDrawing(pShape(), Fill::Solid, Clockwise),
                        polygonDrawing(house(), Fill::Outline)},
                       {polygonDrawing(house(), Fill::Solid, AntiClockwise),
                        polygonDrawing(house(), Fill::Outline, Clockwise),
                        polygonDrawing(house(), Fill::Solid),
                        polygonDrawing(house(), Fill::Solid, Clockwise),
                        polygonDrawing(house(), Fill::Solid, {.quarterTurns = 1, .mirrored = true})});
}

} // namespace

QImage drawFigure(Asset figure)
{
    switch (figure) {
    case Asset::Figure27: return figure27();
    case Asset::Figure32: return figure32();
    case Asset::Figure33: return figure33();
    case Asset::Figure36: return figure36();
    case Asset::Figure47: return figure47();
    case Asset::Figure84: return figure84();
    default: break;
    }
    QImage blank(assetSize(figure), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}


} // namespace qorvanel
