#pragma once
// A picture box: a single-line frame, a picture drawn unscaled from the
// top-left of the client area and clipped to it, children clipped to it too,
// clicks, and text printed into it line by line.
//
// A picture given by its file is shown in the variant drawn for the device
// pixel ratio it is painted at: pictures for finer screens lie beside the 1x
// file, named the way Qt names them, <name>@2x.<extension>, and also
// <name>@1.5x.<extension>, each that many times the 1x size in pixels.

#include <QPixmap>
#include <QWidget>

namespace qorvanel {

struct PictureVariant {
    QString file;
    qreal ratio = 1; // its pixels per pixel of the 1x picture
};

// The variant to show at a device pixel ratio: the coarsest drawn at that
// ratio or finer, else the finest there is; the file itself at ratio 1 or
// when it has no variants.
PictureVariant pictureVariant(const QString &file, qreal devicePixelRatio);

// That variant, decoded once (kept in QPixmapCache) and marked with its
// ratio, so that it paints at the size of the 1x picture.
QPixmap loadPicture(const QString &file, qreal devicePixelRatio);

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // Shown as it is, at its own device pixel ratio.
    void setPicture(const QPixmap &picture);
    // Shown in the variant for the ratio it is painted at, loaded when it is
    // first painted and again if the ratio changes: only that one is read.
    void setPictureFile(const QString &file);
    QString pictureFile() const { return m_pictureFile; }
    // What was painted last (for a picture file: the variant chosen).
    QPixmap picture() const { return m_picture; }
    void setBackground(const QColor &color);
    void setPrintColor(const QColor &color);

    // Draws one line at the print position, one line lower each time. The
    // lines are kept and redrawn with every repaint.
    void printLine(const QString &text);
    QStringList printedLines() const { return m_printed; }

    QRect clientArea() const { return rect().adjusted(1, 1, -1, -1); }
    // What a click on it does, for those who cannot click (a screen
    // reader's "press").
    void click() { emit clicked(); }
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
    QString m_pictureFile;
    qreal m_pictureLoadedFor = 0; // the device pixel ratio m_picture was chosen for
    QColor m_background;
    QColor m_printColor = Qt::black;
    QStringList m_printed;
    bool m_pressed = false;
};

} // namespace qorvanel
