#pragma once
// A seven-segment number display: a fixed number of cells, the number
// right-aligned in them, red slanted digits on black, unlit segments drawn
// dimly if asked. Without leading zeros a 0 lights nothing.

#include <QWidget>

namespace qorvanel {

class LedDisplay : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        QColor textColor = Qt::red;
        int digitHeight = 45; // pixels, at most the display's height
        int digits = 2;
        bool unlitSegments = true;
        bool leadingZeros = false;
        bool italic = true;
    };

    explicit LedDisplay(QWidget *parent = nullptr);

    void setSettings(const Settings &settings);
    void setNumber(int number);
    int number() const { return m_number; }

    // What each cell shows, left to right: a digit 0..9, or -1 for a dark cell.
    QList<int> cells() const;

    // Segments a..g of a digit as a bit mask (bit 0 = a).
    static int segmentsOf(int digit);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Settings m_settings;
    int m_number = 0;
};

} // namespace qorvanel
