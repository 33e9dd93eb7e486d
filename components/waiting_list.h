#pragma once
// The list of waiting questions: one button a question the person skipped
// and has not answered, by number and in order ("PREGUNTA 7"), on a panel
// of its own beside the main screen. One click brings that question to the
// front, wherever the window manager has left its window. It knows the
// questions only by their screens' names and numbers.

#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace qorvanel {

struct WaitingEntry {
    QString screen;
    int number = 0;
};

class WaitingList : public QWidget {
    Q_OBJECT
public:
    explicit WaitingList(QWidget *parent = nullptr);

    // Sorted by number on the way in; the buttons are made anew only for
    // questions that came, kept for those that stay.
    void setEntries(QList<WaitingEntry> entries);
    QStringList screens() const;
    QPushButton *entry(const QString &screen) const;
    // The height that shows every entry, at most `limit`.
    int heightFor(int limit) const;

    static constexpr int PanelWidth = 120;
    static constexpr int Spacing = 4;
    static constexpr int EntryHeight = 25; // the main screen's buttons are 25 pixels high
    static constexpr int EntryStep = EntryHeight + Spacing;
    // The height of the margins, the title and the space under it.
    static int fixedHeight();

signals:
    void chosen(const QString &screen);

protected:
    // The way back to the waiting questions stays: it is not closed,
    // minimised or maximised, whatever asks.
    void closeEvent(QCloseEvent *event) override;
    // The second click of a double click lands on the entry that moved up
    // under the pointer when the first one's question went: it is dropped.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QScrollArea *m_scroll;
    QWidget *m_entriesBox;
    QVBoxLayout *m_entriesLayout;
    QList<std::pair<WaitingEntry, QPushButton *>> m_entries;
    bool m_swallowRelease = false;
};

} // namespace qorvanel
