#pragma once
// A picture box: a single-line frame, a picture drawn unscaled from the
// top-left of the client area and clipped to it, children clipped to it too,
// clicks, and text printed into it line by line.

#include <QPixmap>
#include <QWidget>

namespace qorvanel {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    void setBackground(const QColor &color);
    void setPrintColor(const QColor &color);

    // Draws one line at the print position, one line lower each time. The
    // lines are kept and redrawn with every repaint.
    void printLine(const QString &text);
    QStringList printedLines() const { return m_printed; }

    QRect clientArea() const { return rect().adjusted(1, 1, -1, -1); }
    // Children go here: it covers the client area, so they are placed from
    // its corner and clipped to it. Clicks on it reach the picture box.
    QWidget *container() const { return m_client; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_client;
    QPixmap m_picture;
    QColor m_background;
    QColor m_printColor = Qt::black;
    QStringList m_printed;
    bool m_pressed = false;
};

} // namespace qorvanel
