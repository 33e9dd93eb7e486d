#include "content/pictures/pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

namespace qorvanel {

namespace {

// The six figure questions are visual analogies: "FIRST es a SECOND como
// THIRD es a ?" on the top row and five candidates a) to e) below. Every
// drawing is pure black on white, without antialiasing and on whole pixels,
// because the picture is reduced to one bit afterwards.

// Outline: a black line round white. Solid: black. Hole: white, its line
// included, cut out of the black drawn before it (a white dot on a black
// shape covers the same pixels as a black dot on a white one).
enum class Fill { Outline, Solid, Hole };

// How a drawing is turned before it is placed in its cell: mirrored left to
// right first, then turned clockwise in quarter turns. Upside down is the
// mirror image turned half round.
struct Orientation {
    int quarterTurns = 0;
    bool mirrored = false;
};

constexpr Orientation Upright{};
constexpr Orientation Clockwise{.quarterTurns = 1};
constexpr Orientation HalfTurn{.quarterTurns = 2};
constexpr Orientation AntiClockwise{.quarterTurns = 3};
constexpr Orientation Mirrored{.mirrored = true};
constexpr Orientation UpsideDown{.quarterTurns = 2, .mirrored = true};

// The orientation of a drawing turned by `first` and then by `second`, so a
// candidate can be written as "the third drawing, then the change": a mirror
// reverses the direction of the turns made before it.
constexpr Orientation then(Orientation first, Orientation second)
{
    return {.quarterTurns = second.quarterTurns + (second.mirrored ? -first.quarterTurns : first.quarterTurns),
            .mirrored = first.mirrored != second.mirrored};
}

constexpr int OutlineWidth = 2;

// The figures are laid out in the pixels of their 1x pictures; a finer
// variant draws the same layout with `ratio` device pixels a pixel. A box
// of the layout on the device: its edges rounded, so neighbouring boxes
// still meet. At ratio 1 it is the box itself.
QRect onDevice(const QRect &box, qreal ratio)
{
    const auto device = [ratio](int pixels) { return int(std::lround(pixels * ratio)); };
    return QRect(QPoint(device(box.left()), device(box.top())),
                 QPoint(device(box.left() + box.width()) - 1, device(box.top() + box.height()) - 1));
}

// A square cell of the picture with its own coordinates: the unit square
// [-1, 1] x [-1, 1], y pointing down, fills the cell less a margin for the
// outline pen. Points are rounded to whole pixels after turning, so a shape
// and its turned copies have the same pixels. The box is given in layout
// pixels; at a finer ratio the shapes, the pen and the margin are drawn at
// the device's pixels, not enlarged.
class Cell
{
public:
    Cell(QPainter &painter, const QRect &box, qreal ratio, Orientation orientation = Upright)
        : m_painter(painter), m_box(onDevice(box, ratio)), m_orientation(orientation),
          m_pen(std::max(1, int(std::lround(OutlineWidth * ratio)))),
          m_scale((m_box.width() - m_pen - int(std::lround(2 * ratio))) / 2.0)
    {
    }

    QPoint map(QPointF unit) const
    {
        if (m_orientation.mirrored)
            unit.rx() = -unit.x();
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
        const QColor ink = fill == Fill::Hole ? Qt::white : Qt::black;
        m_painter.setPen(QPen(ink, m_pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter.setBrush(fill == Fill::Outline ? QBrush(Qt::NoBrush) : QBrush(ink));
    }

    QPainter &m_painter;
    QRect m_box;
    Orientation m_orientation;
    int m_pen; // the outline's width in device pixels
    double m_scale;
};

// Draws into a box of the layout, at `ratio` device pixels a pixel.
using Drawing = std::function<void(QPainter &, const QRect &, qreal ratio)>;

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

// A house: walls and a pointed roof whose ridge stands well to the right,
// a long slope on the left and a short steep one on the right. The whole
// outline is lopsided, so its turns and mirror images are told apart at a
// glance, where a small chimney had to be looked for.
QList<QPointF> house()
{
    return {{-0.8, 0.95}, {-0.8, 0.1}, {0.35, -0.9}, {0.8, -0.35}, {0.8, 0.95}};
}

// An arrow pointing up: a broad head on a shaft.
QList<QPointF> arrow()
{
    return {{-0.35, 1}, {-0.35, -0.1}, {-0.9, -0.1}, {0, -1}, {0.9, -0.1}, {0.35, -0.1}, {0.35, 1}};
}

// A gable: the house without its chimney, pointing up and the same on both
// sides, so only the way its point faces tells its turns apart.
QList<QPointF> gable()
{
    return {{-0.8, 1}, {-0.8, -0.1}, {0, -1}, {0.8, -0.1}, {0.8, 1}};
}

// A square with a small tab standing on its top side, nearer the right
// corner: the tab's side and end tell all eight turns and mirror images
// apart. The square is centred, the tab sticks out above it.
QList<QPointF> tabbedSquare()
{
    return {{-0.77, -0.77}, {0.1, -0.77}, {0.1, -1}, {0.58, -1}, {0.58, -0.77},
            {0.77, -0.77}, {0.77, 0.77}, {-0.77, 0.77}};
}

// A banner on a pole: the pole on the left, its full height, and a wide
// rectangle from its top to just below the middle on the right.
QList<QPointF> bannerPole() { return {{-0.95, -1}, {-0.6, -1}, {-0.6, 1}, {-0.95, 1}}; }
QList<QPointF> banner() { return {{-0.6, -1}, {0.95, -1}, {0.95, 0.15}, {-0.6, 0.15}}; }

// A pennant flag: a thick pole on the left with a triangle at its top
// pointing right. No turn or mirror image of it looks like another.
QList<QPointF> flagPole() { return {{-0.7, -1}, {-0.3, -1}, {-0.3, 1}, {-0.7, 1}}; }
QList<QPointF> pennant() { return {{-0.3, -1}, {0.7, -0.55}, {-0.3, -0.1}}; }

// Dots in the banner, side by side in its middle.
QList<QPointF> bannerDots(int count)
{
    QList<QPointF> dots;
    for (int i = 0; i < count; ++i)
        dots << QPointF(0.175 + 0.75 * (i - (count - 1) / 2.0), -0.425);
    return dots;
}

// Dots in the house: two side by side low in the walls, the third above
// them under the roof.
QList<QPointF> houseDots(int count)
{
    const QList<QPointF> places{{-0.4, 0.5}, {0.4, 0.5}, {0.3, -0.2}};
    return places.mid(0, count);
}

constexpr double DotRadius = 0.14; // with the outline pen, about 6 pixels across
// The dots that are counted (the banner's and the house's) are larger, so
// that a count going from two to one is seen at a glance: about 10 pixels
// across in a 40-pixel cell, 8 in a 34-pixel one.
constexpr double CountedDotRadius = 0.22;
// The dot in a corner of the cell, whose place tells the answer: about 10
// pixels across in a 44-pixel cell, 8 in a 40-pixel one, where a larger one
// would touch the drawing.
constexpr double CornerDotRadius = 0.19;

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
    return [=](QPainter &painter, const QRect &box, qreal ratio) {
        Cell(painter, box, ratio, orientation).polygon(points, fill);
    };
}

// Several drawings in one cell, in order: later ones go over earlier ones.
Drawing layered(std::initializer_list<Drawing> parts)
{
    return [list = std::vector<Drawing>(parts)](QPainter &painter, const QRect &box, qreal ratio) {
        for (const Drawing &part : list)
            part(painter, box, ratio);
    };
}

Drawing dotsDrawing(QList<QPointF> centres, Fill fill, Orientation orientation = Upright, double radius = DotRadius)
{
    return [=](QPainter &painter, const QRect &box, qreal ratio) {
        Cell cell(painter, box, ratio, orientation);
        for (const QPointF &c : centres)
            cell.circle(c, radius, fill);
    };
}

// A large outline shape with small shapes at its middle. For a triangle the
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

// A large shape with `count` (one or two) small ones side by side at its
// middle, small enough that two fit in a triangle.
Drawing nestedRow(Kind outer, Kind inner, int count, Fill innerFill, Fill outerFill = Fill::Outline)
{
    return [=](QPainter &painter, const QRect &box, qreal ratio) {
        Cell cell(painter, box, ratio);
        drawKind(cell, outer, 1.0, {0, 0}, outerFill);
        // The small shapes' own middles go on the big one's middle; a small
        // triangle's middle is below the centre of its box, so its box goes up.
        QPointF at = middleOf(outer);
        if (inner == Kind::Triangle)
            at -= middleOf(Kind::Triangle) * 0.26;
        for (int i = 0; i < count; ++i)
            drawKind(cell, inner, 0.26, at + QPointF(0.34 * (2 * i - (count - 1)), 0), innerFill);
    };
}

// A banner on a pole with `dots` dots in the banner. Light: an outline
// banner on an outline pole with black dots; dark: black and white swapped,
// a black banner on a black pole with white dots, as the house goes.
enum class Shade { Light, Dark };

Drawing bannerDrawing(int dots, Orientation orientation, Shade shade = Shade::Light)
{
    const bool dark = shade == Shade::Dark;
    return layered({polygonDrawing(banner(), dark ? Fill::Solid : Fill::Outline, orientation),
                    polygonDrawing(bannerPole(), dark ? Fill::Solid : Fill::Outline, orientation),
                    dotsDrawing(bannerDots(dots), dark ? Fill::Hole : Fill::Solid, orientation, CountedDotRadius)});
}

// A house with `dots` dots inside. Light: outline with black dots; dark: a
// black house with white dots.
Drawing houseDrawing(int dots, Orientation orientation, Shade shade = Shade::Light)
{
    const bool dark = shade == Shade::Dark;
    return layered({polygonDrawing(house(), dark ? Fill::Solid : Fill::Outline, orientation),
                    dotsDrawing(houseDots(dots), dark ? Fill::Hole : Fill::Solid, orientation, CountedDotRadius)});
}

// A polygon of `sides` sides with `dots` dots side by side across its
// middle, not turned. Light: outline with black dots; dark: black with
// white dots.
Drawing dottedPolygon(int sides, int dots, Shade shade)
{
    QList<QPointF> row;
    for (int i = 0; i < dots; ++i)
        row << QPointF(0.52 * (i - (dots - 1) / 2.0), sides == 3 ? middleOf(Kind::Triangle).y() : 0.0);
    const bool dark = shade == Shade::Dark;
    return layered({polygonDrawing(regularPolygon(sides), dark ? Fill::Solid : Fill::Outline),
                    dotsDrawing(row, dark ? Fill::Hole : Fill::Solid)});
}

// A drawing shrunk round the middle of its cell with one dot, never turned,
// in a corner of the cell: (-1, -1) is the top left, (1, 1) the bottom right.
Drawing withCornerDot(QList<QPointF> points, Fill fill, Orientation orientation, QPointF corner)
{
    return layered({polygonDrawing(scaled(points, 0.52, {0, 0}), fill, orientation),
                    dotsDrawing({corner * 0.74}, Fill::Solid, Upright, CornerDotRadius)});
}

// A tabbed square with a pennant flag at half size inside it, each turned
// its own way. Light: an outline square round a black flag; dark: a black
// square with the flag cut out in white.

Drawing flagInFrame(Orientation frame, Orientation flag, Shade shade)
{
    return [=](QPainter &painter, const QRect &box, qreal ratio) {
        Cell outer(painter, box, ratio, frame);
        outer.polygon(tabbedSquare(), shade == Shade::Dark ? Fill::Solid : Fill::Outline);
        Cell inner(painter, box, ratio, flag);
        const Fill ink = shade == Shade::Dark ? Fill::Hole : Fill::Solid;
        inner.polygon(scaled(flagPole(), 0.5, {0, 0}), ink);
        inner.polygon(scaled(pennant(), 0.5, {0, 0}), ink);
    };
}

// Layout ----------------------------------------------------------------

struct Layout {
    int termCell;    // the three drawings of the analogy
    int choiceCell;  // the five candidates
    bool lettersAbove = false; // letters over the candidates instead of at their left
    // A thin frame round every drawing, where a drawing has a part apart from
    // it (a loose dot) that could otherwise be taken for its neighbour's.
    bool framed = false;
    // The part of the picture, from its top-left corner, that the question
    // screen's box shows; the box clips the rest, so everything is laid out
    // inside it. Empty: the whole picture shows.
    QSize shown = {};
};

constexpr int LetterGap = 4; // between a letter and its candidate

// A one-pixel frame round a cell (as many device pixels as the ratio), drawn
// inside it.
void frameCell(QPainter &painter, const QRect &box, qreal ratio)
{
    const QRect device = onDevice(box, ratio);
    const int width = std::max(1, int(std::lround(ratio)));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRect(QRect(device.left(), device.top(), device.width(), width));
    painter.drawRect(QRect(device.left(), device.bottom() - width + 1, device.width(), width));
    painter.drawRect(QRect(device.left(), device.top(), width, device.height()));
    painter.drawRect(QRect(device.right() - width + 1, device.top(), width, device.height()));
    painter.restore();
}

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
// part of the picture that shows. The layout is made in the pixels of the
// 1x picture, its metrics included; at a finer ratio the same layout is
// drawn at that many device pixels a pixel, the words set at the finer size.
QImage drawAnalogy(Asset asset, qreal ratio, const Layout &layout, const std::array<Drawing, 3> &terms,
                   const std::array<Drawing, 5> &choices)
{
    QImage image(assetSize(asset, ratio), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QFont words = wordFont();
    const QFont question = wordFont(16);
    const QFontMetrics wordMetrics(words);
    const QFont deviceWords = wordFont(qRound(12 * ratio));
    const QFont deviceQuestion = wordFont(qRound(16 * ratio));
    const QSize area = layout.shown.isEmpty() ? assetSize(asset) : layout.shown.boundedTo(assetSize(asset));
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
        QFont font; // on the device
    };
    const QString esA = QStringLiteral("es a");
    const QString como = QStringLiteral("como");
    const QString mark = QStringLiteral("?");
    const QFontMetrics questionMetrics(question);
    const std::array<Item, 7> items{{
        {layout.termCell, terms[0], {}, deviceWords},
        {wordMetrics.horizontalAdvance(esA), {}, esA, deviceWords},
        {layout.termCell, terms[1], {}, deviceWords},
        {wordMetrics.horizontalAdvance(como), {}, como, deviceWords},
        {layout.termCell, terms[2], {}, deviceWords},
        {wordMetrics.horizontalAdvance(esA), {}, esA, deviceWords},
        {questionMetrics.horizontalAdvance(mark), {}, mark, deviceQuestion},
    }};
    int itemsWidth = 0;
    for (const Item &item : items)
        itemsWidth += item.width;
    const int gap = std::clamp((width - 8 - itemsWidth) / int(items.size() - 1), 3, 9);
    int x = (width - itemsWidth - gap * int(items.size() - 1)) / 2;
    for (const Item &item : items) {
        const QRect box(x, termTop, item.width, layout.termCell);
        if (item.drawing) {
            item.drawing(painter, box, ratio);
            if (layout.framed)
                frameCell(painter, box, ratio);
        } else {
            painter.setPen(Qt::black);
            painter.setFont(item.font);
            painter.drawText(onDevice(box, ratio), Qt::AlignCenter, item.text);
        }
        x += item.width + gap;
    }

    // Bottom row: five equal groups with equal space around them.
    painter.setFont(deviceWords);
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
        painter.drawText(onDevice(letterBox, ratio), Qt::AlignCenter, letters[i]);
        choices[i](painter, cellBox, ratio);
        if (layout.framed)
            frameCell(painter, cellBox, ratio);
    }
    return image;
}

// The figures -----------------------------------------------------------
//
// Every figure changes two or three things at once, and every wrong
// candidate is the right one with exactly one of those changes missed or
// made wrongly, so a person who overlooks one rule finds a candidate that
// fits what they saw. The first pair shows each change on a drawing that
// allows no other reading: an asymmetric drawing tells a turn from a mirror
// image, and where a rule could also be read as "ends up like the second
// drawing" the third drawing starts like the first, or the candidate that
// reading gives is not offered. Level: the mental age at which half the
// people answer correctly; the seconds are an average adult's.

// Rules, three at once: the large drawing turns a quarter turn clockwise, it
// becomes solid black, and the small dot in the corner turns with it, from
// the top left corner to the top right one. The arrow is the same on both
// sides, so its turn could also be read as a mirror that points it right;
// the dot tells the two apart (a mirror along the diagonal would put it at
// the bottom right), and a mirror of the dot alone, left to right, puts it
// where the turn does. The gable and its dot start where the arrow and its
// dot start, so every reading of the pair gives the same answer.
// c) the black gable pointing right with the dot at the top right. a) turns
// and moves the dot but stays an outline, b) turns and blackens but leaves
// the dot at the top left, d) turns the gable the other way (points left,
// the dot with it to the bottom left), e) turns and blackens but drops the
// dot down its side (bottom left) instead of turning it. The three drawings
// of the analogy are drawn larger than the candidates, so the dot by the
// black arrow, the one that shows where the dot goes, is seen at a glance.
// Level 12.2 years; about 15 seconds.
QImage figure27(qreal ratio)
{
    const QPointF topLeft(-1, -1), bottomLeft(-1, 1), topRight(1, -1);
    return drawAnalogy(Asset::Figure27, ratio, {.termCell = 44, .choiceCell = 40, .framed = true, .shown = {301, 100}},
                       {withCornerDot(arrow(), Fill::Outline, Upright, topLeft),
                        withCornerDot(arrow(), Fill::Solid, Clockwise, topRight),
                        withCornerDot(gable(), Fill::Outline, Upright, topLeft)},
                       {withCornerDot(gable(), Fill::Outline, Clockwise, topRight),
                        withCornerDot(gable(), Fill::Solid, Clockwise, topLeft),
                        withCornerDot(gable(), Fill::Solid, Clockwise, topRight),
                        withCornerDot(gable(), Fill::Solid, AntiClockwise, bottomLeft),
                        withCornerDot(gable(), Fill::Solid, Clockwise, bottomLeft)});
}

// Rules, three at once: the shape gains one side, it gains one dot, and
// black and white swap (the outline shape becomes black, its black dots
// white). The third drawing starts with other counts than the first, so
// nothing can be copied: "always four sides" would give a square and
// "always three dots" three dots, and neither is offered; "one side more,
// one dot more" gives a hexagon with two dots.
// c) the black hexagon with two white dots. a) adds the side and the dot
// but keeps the colours, b) swaps and adds the dot but keeps five sides, d)
// swaps and adds the side but keeps one dot, e) adds two sides (a
// heptagon) instead of one.
// Level 13.1 years; about 22 seconds.
QImage figure32(qreal ratio)
{
    return drawAnalogy(Asset::Figure32, ratio, {.termCell = 36, .choiceCell = 36, .lettersAbove = true},
                       {dottedPolygon(3, 2, Shade::Light), dottedPolygon(4, 3, Shade::Dark),
                        dottedPolygon(5, 1, Shade::Light)},
                       {dottedPolygon(6, 2, Shade::Light), dottedPolygon(5, 2, Shade::Dark),
                        dottedPolygon(6, 2, Shade::Dark), dottedPolygon(6, 1, Shade::Dark),
                        dottedPolygon(7, 2, Shade::Dark)});
}

// Rules, two at once: the shape turns a quarter turn clockwise and the
// outline becomes solid black. The P has no symmetry, so the pair shows a
// turn (not a mirror image) and which way; nothing changes size, so no
// option rests on a difference of size alone (a shrink stood here before,
// and the large and the small L differed in nothing else).
// d) the black L turned clockwise: its bar lies along the top, its foot
// hangs down on the left. a) is black but the mirror image (bar standing on
// the right, foot to the left), b) black but turned the other way (bar along
// the bottom, foot rising on the right), c) black but turned half round (bar
// standing on the right, foot at the top to the left), e) turned right but
// still an outline.
// Level: the row's until the fresh panel rates it; about 18 seconds.
QImage figure33(qreal ratio)
{
    return drawAnalogy(Asset::Figure33, ratio, {.termCell = 34, .choiceCell = 34},
                       {polygonDrawing(pShape(), Fill::Outline),
                        polygonDrawing(pShape(), Fill::Solid, Clockwise),
                        polygonDrawing(lShape(), Fill::Outline)},
                       {polygonDrawing(lShape(), Fill::Solid, Mirrored),
                        polygonDrawing(lShape(), Fill::Solid, AntiClockwise),
                        polygonDrawing(lShape(), Fill::Solid, HalfTurn),
                        polygonDrawing(lShape(), Fill::Solid, Clockwise),
                        polygonDrawing(lShape(), Fill::Outline, Clockwise)});
}

// Rules, three at once: the large outer shape and the small inner one
// change kinds (the big circle round a small square becomes a big square
// round small circles), the small shape doubles into two side by side, and
// the small shapes become black. The third drawing starts with one small
// shape like the first, so "one more", "twice as many" and "always two"
// all give two.
// c) a big circle round two small black triangles. a) doubles and fills
// the small circles but swaps nothing, b) swaps and fills but keeps one
// small triangle, d) swaps and doubles but leaves the small triangles
// outlines, e) swaps and doubles but blackens the big circle instead (the
// small triangles show white in it).
// Level 13.8 years; about 25 seconds.
QImage figure36(qreal ratio)
{
    return drawAnalogy(Asset::Figure36, ratio, {.termCell = 36, .choiceCell = 38, .lettersAbove = true, .shown = {240, 111}},
                       {nestedRow(Kind::Circle, Kind::Square, 1, Fill::Outline),
                        nestedRow(Kind::Square, Kind::Circle, 2, Fill::Solid),
                        nestedRow(Kind::Triangle, Kind::Circle, 1, Fill::Outline)},
                       {nestedRow(Kind::Triangle, Kind::Circle, 2, Fill::Solid),
                        nestedRow(Kind::Circle, Kind::Triangle, 1, Fill::Solid),
                        nestedRow(Kind::Circle, Kind::Triangle, 2, Fill::Solid),
                        nestedRow(Kind::Circle, Kind::Triangle, 2, Fill::Outline),
                        nestedRow(Kind::Circle, Kind::Triangle, 2, Fill::Hole, Fill::Solid)});
}

// Rules, three at once: the drawing is mirrored left to right (the banner
// stays at the top of the pole, so it is not a half turn), it loses one
// dot, and black and white swap (the outline banner and pole become black,
// the black dots white; the outline house becomes black the same way). Two dots becoming one could also mean "half" or "always
// one"; from three dots neither gives a candidate, "one fewer" gives two.
// c) the black house, still standing, with its ridge on the left and two
// white dots. a) swaps and loses the dot but is not mirrored (ridge on the
// right), b) is turned half round instead (roof down), d)
// is mirrored and swapped but keeps three dots, e) is mirrored and loses
// the dot but keeps the colours (an outline house with black dots). The
// three drawings of the analogy are drawn larger than the candidates, so
// the two dots becoming one are seen at a glance.
// Level 15.8 years; about 35 seconds.
QImage figure47(qreal ratio)
{
    return drawAnalogy(Asset::Figure47, ratio, {.termCell = 44, .choiceCell = 34},
                       {bannerDrawing(2, Upright), bannerDrawing(1, Mirrored, Shade::Dark), houseDrawing(3, Upright)},
                       {houseDrawing(2, Upright, Shade::Dark), houseDrawing(2, HalfTurn, Shade::Dark),
                        houseDrawing(2, Mirrored, Shade::Dark), houseDrawing(3, Mirrored, Shade::Dark),
                        houseDrawing(2, Mirrored)});
}

// Rules, three at once: the tabbed square turns a quarter turn clockwise,
// the flag inside it turns half round (it does not follow the square), and
// black and white swap (the square becomes black, the flag white). Neither
// drawing has any symmetry, so the pair fixes each turn. The third drawing
// starts in other orientations than the first (its square a quarter turn
// anticlockwise, its flag a quarter turn clockwise), so nothing can be
// copied from the second drawing. Every change is a turn and turns do not
// depend on their order, so every reading gives the same candidate: A to B
// applied to C, A to C applied to B, or the flag's turn counted against the
// square's.
// Each rule has one tempting wrong form: the square mirrored instead of
// turned, the flag turned with the square (a quarter clockwise) instead of
// half round, the colours kept. The wrong options take them so that every
// wrong form appears three times and every right one twice: picking the
// look most options share gives b), wrong on all three, and only working
// out each rule finds d).
// d) a black square with its tab on top nearer the right corner and a white
// flag whose pole lies along the bottom with the pennant rising at its
// left end. a) mirrors the square and turns the flag with it, but swaps the
// colours; b) mirrors the square, turns the flag with it and keeps the
// colours; c) turns the square rightly but the flag with it, and keeps the
// colours; e) mirrors the square, turns the flag rightly and keeps the
// colours.
// The table credits 22.3 years at its place; the raters put it near 17.
// About 60 seconds.
QImage figure84(qreal ratio)
{
    const Orientation square = AntiClockwise; // of the third drawing
    const Orientation flag = Clockwise;
    const Orientation squareTurned = then(square, Clockwise);
    const Orientation squareMirrored = then(square, Mirrored);
    const Orientation flagTurned = then(flag, HalfTurn);
    const Orientation flagWithSquare = then(flag, Clockwise);
    return drawAnalogy(Asset::Figure84, ratio, {.termCell = 36, .choiceCell = 40, .lettersAbove = true},
                       {flagInFrame(Upright, Upright, Shade::Light), flagInFrame(Clockwise, HalfTurn, Shade::Dark),
                        flagInFrame(square, flag, Shade::Light)},
                       {flagInFrame(squareMirrored, flagWithSquare, Shade::Dark),
                        flagInFrame(squareMirrored, flagWithSquare, Shade::Light),
                        flagInFrame(squareTurned, flagWithSquare, Shade::Light),
                        flagInFrame(squareTurned, flagTurned, Shade::Dark),
                        flagInFrame(squareMirrored, flagTurned, Shade::Light)});
}

} // namespace

QImage drawFigure(Asset figure, qreal ratio)
{
    switch (figure) {
    case Asset::Figure27: return figure27(ratio);
    case Asset::Figure32: return figure32(ratio);
    case Asset::Figure33: return figure33(ratio);
    case Asset::Figure36: return figure36(ratio);
    case Asset::Figure47: return figure47(ratio);
    case Asset::Figure84: return figure84(ratio);
    default: break;
    }
    QImage blank(assetSize(figure, ratio), QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}


} // namespace qorvanel
