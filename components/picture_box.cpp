#include "components/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace qorvanel {

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), m_client(new QWidget(this))
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    m_client->setGeometry(clientArea());
    QWidget::resizeEvent(event);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureBox::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void PictureBox::setPrintColor(const QColor &color)
{
    m_printColor = color;
    update();
}

void PictureBox::printLine(const QString &text)
{
    m_printed << text;
    setAccessibleName(m_printed.join(QLatin1Char(' ')).trimmed());
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect client = clientArea();
    if (m_background.isValid())
        p.fillRect(client, m_background);
    p.setClipRect(client);
    if (!m_picture.isNull())
        p.drawPixmap(client.topLeft(), m_picture);
    if (!m_printed.isEmpty()) {
        p.setFont(font());
        p.setPen(m_printColor);
        const QFontMetrics metrics(font());
        int y = client.top() + metrics.ascent();
        for (const QString &line : m_printed) {
            p.drawText(client.left(), y, line);
            y += metrics.height();
        }
    }
    p.setClipping(false);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace qorvanel
