/*
 * Paints a count as a bar with its percentage on top. The count is stored as given and limited to
 * the valid range on reading, so the bar, the percentage and the accessible value all agree.
 * Geometry is derived from the settings and the current size at each paint, and a new count
 * repaints immediately.
 */
#include "components/nifto_meter.h"

#include <QAccessible>
#include <QPainter>

#include "components/bevel.h"

namespace qorvanel {

NiftoMeter::NiftoMeter(QWidget *parent) : QWidget(parent) {}

void NiftoMeter::setSettings(const Settings &settings)
{
    m_settings = settings;
    update();
}

void NiftoMeter::setCompletedItems(int items)
{
    const bool changed = items != m_completed;
    m_completed = items;
    // Renamed before the event goes out, so a listener that reads the name in response gets the
    // new percentage.
    setAccessibleName(text());
    if (changed) {
        // A screen reader following the meter hears it fill.
        QAccessibleValueChangeEvent event(this, shownItems());
        QAccessible::updateAccessibility(&event);
    }
    // Shown at once, as each step of an animation would be.
    repaint();
}

int NiftoMeter::shownItems() const
{
    return m_settings.totalItems <= 0 ? 0 : qBound(0, m_completed, m_settings.totalItems);
}

int NiftoMeter::percent() const
{
    if (m_settings.totalItems <= 0)
        return 0;
    // Truncation means 100 appears only when all items are done: 89 of 90 gives 98.
    return shownItems() * 100 / m_settings.totalItems;
}

QRect NiftoMeter::innerArea() const
{
    // Two bevels with the border between them, 3 pixels a side by default. paintEvent() steps
    // inwards by the same amounts, so change both together.
    const int edge = 2 * m_settings.bevelWidth + m_settings.borderWidth;
    return rect().adjusted(edge, edge, -edge, -edge);
}

int NiftoMeter::filledWidth() const
{
    if (m_settings.totalItems <= 0)
        return 0;
    // Multiplied before dividing, or the integer fraction would be lost: 30 of 90 in 200 pixels
    // gives 66.
    return shownItems() * innerArea().width() / m_settings.totalItems;
}

namespace {

void bevel(QPainter &p, QRect r, int width, bool raised)
{
    const QColor light(Qt::white), dark(128, 128, 128);
    drawBevel(p, r, width, raised ? light : dark, raised ? dark : light);
}

} // namespace

void NiftoMeter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const Settings &s = m_settings;
    p.fillRect(rect(), QColor(192, 192, 192));
    bevel(p, rect(), s.bevelWidth, s.bevelOuterRaised);
    const int b = s.bevelWidth;
    const QRect border = rect().adjusted(b, b, -b, -b);
    p.fillRect(border, QColor(192, 192, 192));
    const QRect innerBevel = border.adjusted(s.borderWidth, s.borderWidth, -s.borderWidth, -s.borderWidth);
    bevel(p, innerBevel, b, s.bevelInnerRaised);

    const QRect inner = innerArea();
    const QRect filled(inner.left(), inner.top(), filledWidth(), inner.height());
    // QRect::right() is left + width - 1, so this starts just after the bar, and with no bar it
    // covers the whole inner area.
    const QRect empty(filled.right() + 1, inner.top(), inner.width() - filled.width(), inner.height());
    p.fillRect(inner, s.background);
    p.fillRect(filled, s.bar);

    p.setFont(font());
    // The same text is drawn twice at the same place under complementary clips, so a character
    // crossed by the bar's end changes colour partway.
    p.setClipRect(filled);
    p.setPen(s.background);
    p.drawText(rect(), Qt::AlignCenter, text());
    p.setClipRect(empty);
    p.setPen(s.bar);
    p.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace qorvanel
