#pragma once
// A static label: its text wrapped inside a fixed rectangle, transparent or
// opaque, with an optional single-line frame. No length limit.

#include <QPointer>
#include <QWidget>

namespace qorvanel {

class TextLabel : public QWidget {
    Q_OBJECT
public:
    explicit TextLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTextColor(const QColor &color);
    void setBackground(const QColor &color); // an invalid colour makes it transparent
    void setFramed(bool framed);
    void setCentred(bool centred);

    // The controls whose values a screen reader reads with the text.
    void setReadWith(const QList<QWidget *> &controls);
    QList<QWidget *> readWith() const;

    // The area the text wraps in: inside the frame, if there is one.
    QRect textArea() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *event) override;
    // A label is part of its screen, not of the background behind it: a
    // click on it stops here and does nothing, so it never reaches the
    // window's background handler.
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_text;
    QList<QPointer<QWidget>> m_readWith;
    QColor m_textColor = Qt::black;
    QColor m_background;
    bool m_framed = false;
    bool m_centred = false;
};

} // namespace qorvanel
