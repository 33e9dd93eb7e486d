#pragma once
// The Qt host: turns screen definitions into top-level windows and widgets,
// and clicks, loads and timer ticks into events for the test's handlers. It
// is the only code that knows about widget geometry, stacking, focus,
// frames, timers and the event queue.

#include <QHash>
#include <QObject>
#include <QTimer>
#include <QPointer>
#include <functional>
#include <optional>

#include "screens/model.h"
#include "screens/control_builder.h"
#include "screens/screen_operations.h"

class QWidget;

namespace qorvanel {

class DeskAdapter;
class ScreenWindow;
class WaitingList;
class WindowFacts;

using ScreenCatalog = std::function<std::optional<ScreenDefinition>(QStringView name)>;

class QtHost : public QObject, public ScreenOperations {
    Q_OBJECT
public:
    QtHost(ScreenCatalog catalog, EventSink &sink, QObject *parent = nullptr);
    ~QtHost() override;

    // Whether EndProgram also leaves the application's event loop (off in
    // tests, which look at hasEnded() instead).
    void setQuitOnEnd(bool quit) { m_quitOnEnd = quit; }
    // Whether timers tick by the clock. Tests turn it off and deliver every
    // tick themselves with fireTick(), so no real second ever counts.
    void setRealTime(bool real) { m_realTime = real; }
    bool realTime() const { return m_realTime; }
    bool hasEnded() const { return m_ended; }
    // Prepares, ahead of need, what the first question screen will use.
    void warmUp();

    bool ShowScreen(const QString &screen) override;
    bool UnloadScreen(const QString &screen) override;
    bool SetVisible(const QString &screen, const QString &control, bool visible) override;
    QString GetText(const QString &screen, const QString &textBox) const override;
    bool SetInterval(const QString &screen, const QString &timer, int milliseconds) override;
    bool SetNumber(const QString &screen, const QString &display, int number) override;
    bool SetCompletedItems(const QString &screen, const QString &meter, int items) override;
    bool SetPanelStyle(const QString &screen, const QString &panel, int style) override;
    bool PrintText(const QString &screen, const QString &target, const QString &text) override;
    void EndProgram() override;
    bool ShowInputError(const QString &screen, const QString &control, const QString &message) override;
    bool IsLoaded(const QString &screen) const override;

    // For tests and tools: the live window of a screen and its controls.
    QWidget *window(const QString &screen) const;
    QWidget *control(const QString &screen, const QString &control) const;
    QStringList loadedScreens() const;
    // The lines printed on a screen's background, first to last.
    QStringList printedLines(const QString &screen) const;
    // What the X server says (tests off it emit the facts themselves).
    WindowFacts &facts() const { return *m_facts; }
    // The desk: what stands where, and who brought it forward.
    const DeskAdapter &desk() const { return *m_desk; }
    // The list of waiting questions, while one waits.
    WaitingList *waitingList() const;
    // Brings a waiting question to the front and makes it active, however
    // the window manager left its window: what a click on its entry in the
    // list does.
    bool bringForward(const QString &screen);
    // Delivers a timer's tick now, as the timer would; tests never wait.
    bool fireTick(const QString &screen, const QString &timer);
    int timerInterval(const QString &screen, const QString &timer) const;

signals:
    void programEnded();

private:
    friend class ScreenWindow;
    friend class ScreenContent;
    void dispatch(ScreenWindow *window, const QString &control, EventType type);
    ScreenWindow *find(const QString &screen, const char *operation) const;
    QWidget *findControl(const QString &screen, const QString &control, const char *operation) const;
    ScreenWindow *create(const ScreenDefinition &definition);
    void applyGeometry(ScreenWindow *window);
    void showWindow(ScreenWindow *window);
    void showPending();
    void prepareNext();
    bool eventFilter(QObject *watched, QEvent *event) override;
    void screenClosedByFrame(ScreenWindow *window);

    void belongToMain(ScreenWindow *window);
    void focusTextBox(ScreenWindow *window);
    QList<QRect> keptFree() const;
    // What the person or the window manager did to a window: the desk's.
    void windowActivated(ScreenWindow *window);
    void windowStateChanged(ScreenWindow *window);
    void windowMoved(ScreenWindow *window);

    ScreenCatalog m_catalog;
    EventSink &m_sink;
    QHash<QString, QPointer<ScreenWindow>> m_screens;
    QList<QPointer<ScreenWindow>> m_showOrder; // the arranged windows, oldest first
    QPointer<ScreenWindow> m_front;            // the arranged window in front
    WindowFacts *m_facts;
    DeskAdapter *m_desk;
    QList<QPointer<ScreenWindow>> m_pendingShows; // shown by the running handler, not yet on the desktop
    QList<QPointer<ScreenWindow>> m_spareWindows; // unloaded by it, their windows still up
    QPointer<ScreenWindow> m_prepared; // the question after the one in front, built ahead
    int m_dispatchDepth = 0;
    bool m_quitOnEnd = true;
    bool m_realTime = true;
    bool m_ended = false;
};

} // namespace qorvanel
