/*
 * Draws a framed picture with printed lines over it and turns mouse presses into clicks. For a
 * picture given by file, the box stores only the name; painting finds the device's pixel ratio,
 * picks the matching file and fetches the pixmap through the shared cache. A separate child widget
 * follows the client area and holds any children.
 */
#include "components/picture_box.h"

#include <QFile>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmapCache>

#include <array>

namespace qorvanel {

namespace {

// The finer ratios a picture may be drawn at, coarsest first.
constexpr std::array<qreal, 2> FinerRatios = {1.5, 2.0};

QString variantFile(const QString &file, qreal ratio)
{
    const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
    qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash)
        dot = file.size();
    return file.left(dot) + QLatin1Char('@') + QString::number(ratio) + QLatin1Char('x') + file.mid(dot);
}

} // namespace

PictureVariant pictureVariant(const QString &file, qreal devicePixelRatio)
{
    PictureVariant chosen{file, 1};
    if (devicePixelRatio <= 1)
        return chosen;
    // With both variants present, 1.25 stops at 1.5 and 3 ends with 2. A variant that is too
    // coarse is still kept in case no finer one exists.
    for (qreal ratio : FinerRatios) {
        const QString candidate = variantFile(file, ratio);
        if (!QFile::exists(candidate))
            continue;
        chosen = {candidate, ratio};
        if (ratio >= devicePixelRatio)
            break;
    }
    return chosen;
}

QPixmap loadPicture(const QString &file, qreal devicePixelRatio)
{
    const PictureVariant variant = pictureVariant(file, devicePixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(variant.file, &pixmap)) {
        pixmap = QPixmap(variant.file);
        // Marked before it is inserted, so a cache hit already carries its ratio.
        pixmap.setDevicePixelRatio(variant.ratio);
        QPixmapCache::insert(variant.file, pixmap);
    }
    return pixmap;
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent), m_client(new QWidget(this))
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    // No layout manages the container, so it has to be resized by hand here.
    m_client->setGeometry(clientArea());
    QWidget::resizeEvent(event);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    // With a file name left in place, paintEvent() could load that file over this pixmap.
    m_pictureFile.clear();
    update();
}

void PictureBox::setPictureFile(const QString &file)
{
    m_pictureFile = file;
    m_picture = QPixmap();
    // No device has ratio 0, so the next paint is sure to load; until then picture() is null.
    m_pictureLoadedFor = 0;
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
    // The ratio of the device really painted on: the window's backing store,
    // or the image of a grab.
    const qreal ratio = p.paintEngine()->paintDevice()->devicePixelRatioF();
    if (!m_pictureFile.isEmpty() && ratio != m_pictureLoadedFor) {
        m_picture = loadPicture(m_pictureFile, ratio);
        m_pictureLoadedFor = ratio;
    }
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
        // drawText() takes the baseline, not the top: with ascent 12 and line height 15 the
        // baselines are 13, 28 and so on.
        int y = client.top() + metrics.ascent();
        for (const QString &line : m_printed) {
            p.drawText(client.left(), y, line);
            y += metrics.height();
        }
    }
    // The frame lies just outside the client area, so the clip would hide it.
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
    // A click needs a left press and a left release inside the box; dragging out before letting go
    // cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace qorvanel
