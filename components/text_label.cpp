#include "components/text_label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "components/text_wrap.h"

namespace qorvanel {

TextLabel::TextLabel(QWidget *parent) : QWidget(parent) {}

void TextLabel::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    update();
}

void TextLabel::setReadWith(const QList<QWidget *> &controls)
{
    m_readWith = {controls.begin(), controls.end()};
}

QList<QWidget *> TextLabel::readWith() const
{
    QList<QWidget *> controls;
    for (const QPointer<QWidget> &c : m_readWith)
        if (c)
            controls << c.data();
    return controls;
}

void TextLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

void TextLabel::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void TextLabel::setFramed(bool framed)
{
    m_framed = framed;
    update();
}

void TextLabel::setCentred(bool centred)
{
    m_centred = centred;
    update();
}

QRect TextLabel::textArea() const
{
    return m_framed ? rect().adjusted(1, 1, -1, -1) : rect();
}

void TextLabel::changeEvent(QEvent *event)
{
    // Line breaks and line height both depend on the font.
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

void TextLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void TextLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void TextLabel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_background.isValid())
        p.fillRect(rect(), m_background);
    if (m_framed) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    const QRect area = textArea();
    const QFontMetrics metrics(font());
    const WrappedText wrapped = wrapText(m_text, metrics, area.width());
    // Lines below the area are still drawn but cut off by this clip, so overlong text loses its
    // end without a sign.
    p.setClipRect(area);
    p.setPen(m_textColor);
    p.setFont(font());
    int y = area.top() + metrics.ascent();
    for (const QString &line : wrapped.lines) {
        int x = area.left();
        if (m_centred) {
            // Blanks left at the end of a line do not shift it.
            int visible = int(line.size());
            while (visible > 0 && line.at(visible - 1) == QLatin1Char(' '))
                --visible;
            // In a 100 pixel area, a line of 60 visible pixels plus trailing blanks starts 20 in.
            // Blanks at the start still count towards the width.
            x += (area.width() - metrics.horizontalAdvance(line.left(visible))) / 2;
        }
        p.drawText(x, y, line);
        y += metrics.height();
    }
}

} // namespace qorvanel
