#include "components/label_3d.h"

#include <QPainter>

#include "components/bevel.h"

namespace qorvanel {

Label3D::Label3D(QWidget *parent) : QWidget(parent) {}

void Label3D::setCaption(const QString &caption)
{
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void Label3D::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void Label3D::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void Label3D::setStyleValue(int style)
{
    m_style = style;
    update();
}

void Label3D::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_background);
    const bool raised = m_style == 3;
    const bool sunken = m_style == 4;
    const QColor light = m_background.lightness() < 60 ? QColor(96, 96, 96) : QColor(Qt::white);
    const QColor dark = m_background.lightness() < 60 ? QColor(24, 24, 24) : QColor(96, 96, 96);

    if (raised || sunken) {
        // Two pixels of bevel: light on top and left for a raised panel,
        // the other way round for a sunken one.
        drawBevel(p, rect(), 2, raised ? light : dark, raised ? dark : light);
    }
    if (m_caption.isEmpty())
        return;
    p.setFont(font());
    const QRect area = rect().adjusted(2, 2, -2, -2);
    if (raised || sunken) {
        // A raised caption has its highlight above-left and its shadow
        // below-right; an engraved one the reverse.
        const int d = raised ? 1 : -1;
        p.setPen(raised ? light : dark);
        p.drawText(area.translated(-d, -d), Qt::AlignCenter, m_caption);
        p.setPen(raised ? dark : light);
        p.drawText(area.translated(2 * d, 2 * d), Qt::AlignCenter, m_caption);
    }
    p.setPen(m_textColor);
    p.drawText(area, Qt::AlignCenter, m_caption);
}

} // namespace qorvanel
