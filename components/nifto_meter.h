#pragma once
// A progress meter: CompletedItems of TotalItems filled from the left, the
// truncated percentage "%d%%" centred on the whole meter, drawn in the
// background colour over the filled part and in the bar colour elsewhere.

#include <QWidget>

namespace qorvanel {

class NiftoMeter : public QWidget {
    Q_OBJECT
public:
    struct Settings {
        int totalItems = 90;
        QColor background = Qt::white;
        QColor bar = Qt::red;
        bool bevelInnerRaised = true;
        bool bevelOuterRaised = true;
        int bevelWidth = 1;
        int borderWidth = 1;
    };

    explicit NiftoMeter(QWidget *parent = nullptr);

    void setSettings(const Settings &settings);
    void setCompletedItems(int items);
    int completedItems() const { return m_completed; }
    int totalItems() const { return m_settings.totalItems; }
    // The items the bar shows filled: CompletedItems within 0 to TotalItems.
    int shownItems() const;

    int percent() const;
    QString text() const { return QStringLiteral("%1%").arg(percent()); }
    QRect innerArea() const; // inside the bevels and the border
    int filledWidth() const; // pixels of innerArea() filled from the left

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Settings m_settings;
    int m_completed = 0;
};

} // namespace qorvanel
