/*
 * Shows an integer as seven-segment digits, painted in cells of equal width. The setters only
 * store their value and ask for a repaint, so the work is done while painting: the number is split
 * into one digit per cell, each digit becomes a mask of segments, and the segments are drawn as
 * slanted polygons. Nothing derived is kept between paints, so a change of settings or number
 * cannot leave stale digits behind.
 */
#include "components/led_display.h"

#include <QPainter>
#include <QPolygonF>

namespace qorvanel {

LedDisplay::LedDisplay(QWidget *parent) : QWidget(parent) {}

void LedDisplay::setSettings(const Settings &settings)
{
    m_settings = settings;
    update();
}

void LedDisplay::setNumber(int number)
{
    m_number = number;
    // The name is the whole number with its sign, even where the cells are dark or too few to show
    // it.
    setAccessibleName(QString::number(number));
    update();
}

QList<int> LedDisplay::cells() const
{
    // At least one cell, because paintEvent() divides the width by the number of cells.
    const int digits = qMax(1, m_settings.digits);
    QList<int> result(digits, -1);
    int value = qAbs(m_number);
    for (int i = digits - 1; i >= 0; --i) {
        // Digits are taken from the right: 7 in two cells gives -1, 7, and 123 gives 2, 3, the
        // higher digits being dropped.
        if (value == 0 && !m_settings.leadingZeros)
            break;
        result[i] = value % 10;
        value /= 10;
    }
    return result;
}

int LedDisplay::segmentsOf(int digit)
{
    //                               0     1     2     3     4     5     6     7     8     9
    static constexpr int masks[] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    return digit >= 0 && digit <= 9 ? masks[digit] : 0;
}

namespace {

// One segment as a hexagon between two points, in a digit box of unit
// height; the slant is applied afterwards.
QPolygonF segment(QPointF from, QPointF to, double thickness)
{
    // Offsets run inwards, so from must lie left of or above to. With thickness 5 the tips sit 2.5
    // pixels in from each end, which leaves a gap where segments meet at a corner.
    const double h = thickness / 2;
    const bool horizontal = qFuzzyCompare(from.y(), to.y());
    if (horizontal)
        return QPolygonF({from + QPointF(h, 0), from + QPointF(2 * h, -h), to + QPointF(-2 * h, -h),
                          to + QPointF(-h, 0), to + QPointF(-2 * h, h), from + QPointF(2 * h, h)});
    return QPolygonF({from + QPointF(0, h), from + QPointF(h, 2 * h), to + QPointF(h, -2 * h),
                      to + QPointF(0, -h), to + QPointF(-h, -2 * h), from + QPointF(-h, 2 * h)});
}

} // namespace

void LedDisplay::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::black);

    const QList<int> shown = cells();
    const double cellWidth = double(width()) / shown.size();
    const double height = qMin<double>(m_settings.digitHeight, this->height() - 4);
    // Half as wide as high, but at most 70% of the cell so that neighbours stay apart: 45 high in
    // a 30 pixel cell gives 21, not 22.5.
    const double digitWidth = qMin(height * 0.5, cellWidth * 0.7);
    const double thickness = qMax(2.0, height / 9);
    const double top = (this->height() - height) / 2;
    const double slant = m_settings.italic ? 0.12 : 0.0;
    const QColor lit = m_settings.textColor;
    const QColor unlit = QColor::fromRgbF(lit.redF() * 0.22, lit.greenF() * 0.22, lit.blueF() * 0.22);

    for (int cell = 0; cell < shown.size(); ++cell) {
        const double left = cell * cellWidth + (cellWidth - digitWidth) / 2;
        const double w = digitWidth, mid = height / 2;
        // Corners of the digit: a, b, c, d, e, f, g in the usual order.
        const QPointF tl(0, 0), tr(w, 0), ml(0, mid), mr(w, mid), bl(0, height), br(w, height);
        // The order must follow the mask bits of segmentsOf(): entry s is lit by bit s.
        const QPolygonF segments[7] = {segment(tl, tr, thickness), segment(tr, mr, thickness),
                                       segment(mr, br, thickness), segment(bl, br, thickness),
                                       segment(ml, bl, thickness), segment(tl, ml, thickness),
                                       segment(ml, mr, thickness)};
        const int mask = shown[cell] >= 0 ? segmentsOf(shown[cell]) : 0;
        QTransform place;
        // The call made last acts on the points first: x becomes left + x + slant * (height - y).
        // At height 45 the top edge moves 5.4 pixels right and the bottom edge stays.
        place.translate(left, top);
        place.shear(-slant, 0);
        place.translate(slant * height, 0);
        p.setPen(Qt::NoPen);
        for (int s = 0; s < 7; ++s) {
            const bool on = mask & (1 << s);
            if (!on && !m_settings.unlitSegments)
                continue;
            p.setBrush(on ? lit : unlit);
            p.drawPolygon(place.map(segments[s]));
        }
    }
}

} // namespace qorvanel
