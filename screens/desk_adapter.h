#pragma once
// The desk's adapter: turns what the toolkit and the X server say of the
// windows (screens/window_facts.h) and what the host does (a question
// shown, closed, chosen in the list) into the desk's facts, and carries
// out what the desk asks for on the real windows. It holds no rule of its
// own: every decision is desk::step's (desk/desk.h).
//
// With QORVANEL_DESK_TRACE naming a file, every fact the desk is given is
// written there, one JSON line each (desk/trace.h): traces that the tests
// replay through the desk.

#include <QFile>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "desk/desk.h"

class QScreen;

namespace qorvanel {

class ScreenWindow;
class WaitingList;
class WindowFacts;

class DeskAdapter : public QObject {
    Q_OBJECT
public:
    struct Windows {
        std::function<ScreenWindow *(const QString &name)> find; // a loaded screen's window
        std::function<QList<QRect>()> keptFree;                  // the clock and "SALIR", on the desktop
        std::function<void(ScreenWindow *)> focusTextBox;
    };
    DeskAdapter(WindowFacts &facts, Windows windows, QObject *parent = nullptr);
    ~DeskAdapter() override;

    // What the host did.
    void opened(ScreenWindow *window, const QString &inWindowOf = {});
    void closed(const QString &name);
    void chosen(const QString &name); // its entry in the list
    void mainShown(ScreenWindow *main);
    void ended();

    // What the toolkit said of a window (ScreenWindow's events).
    void activated(ScreenWindow *window);
    void stateChanged(ScreenWindow *window);
    void moved(ScreenWindow *window);

    const desk::State &state() const { return m_state; }
    QString front() const { return m_state.front; }
    WaitingList *list() const;

signals:
    void frontChanged(const QString &front);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void feed(const desk::Input &input);
    void apply(const desk::Action &action);
    void configured(QWidget *window);
    void configuredLater(QWidget *window);
    void screenChanged();
    void showList(const desk::ShowList &list);
    std::optional<QString> nameOf(QWidget *window) const;

    WindowFacts &m_facts;
    Windows m_windows;
    desk::State m_state;
    QPointer<QWidget> m_main; // the main screen (a plain widget pointer: compared while it is destroyed)
    QPointer<QScreen> m_screen;
    QPointer<WaitingList> m_list;
    std::unique_ptr<QFile> m_trace;
    bool m_ended = false;
    bool m_questionsCame = false;
    QString m_active; // the window last told active
};

} // namespace qorvanel
