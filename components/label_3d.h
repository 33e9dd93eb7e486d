#pragma once
// A bevelled panel with an optional raised caption; it can hold other
// controls. StyleValue picks the look: 3 raised, 4 sunken (engraved), any
// other value flat.

#include <QWidget>

namespace qorvanel {

class Label3D : public QWidget {
    Q_OBJECT
public:
    explicit Label3D(QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return m_caption; }
    void setTextColor(const QColor &color);
    void setBackground(const QColor &color);
    void setStyleValue(int style);
    int styleValue() const { return m_style; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_caption;
    QColor m_textColor = Qt::black;
    QColor m_background = QColor(192, 192, 192);
    int m_style = 0;
};

} // namespace qorvanel
