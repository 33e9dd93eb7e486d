#pragma once
// What the X server tells about the program's windows and the person at
// the keyboard and mouse: facts, read from properties and events, never
// guessed from timing. The host decides what to do with them.
//
// - A person's press: a mouse button (1 to 3) or a key went down anywhere
//   on the display, frames and menus of the window manager included
//   (XInput 2 raw events on the root window). The window manager's own
//   moves of the focus come with no press before them.
// - A button released: a drag of a window by its frame is over.
// - A window's frame: the title bar's height (_NET_FRAME_EXTENTS), and
//   that the manager has applied a place asked for (ConfigureNotify).
// - A window shaded (_NET_WM_STATE), or sent to one workspace
//   (_NET_WM_DESKTOP).
//
// Off an X server (the offscreen platform of the tests) nothing is read and
// every request does nothing; tests emit the signals themselves.

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <QWidget>
#include <optional>

namespace qorvanel {

class WindowFacts : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit WindowFacts(QObject *parent = nullptr);
    ~WindowFacts() override;

    // Whether the facts come from an X server.
    bool live() const { return m_connection != nullptr; }

    // Whether a mouse button (1 to 3) is down now, asked of the server.
    bool buttonDown() const;
    // Where the pointer is now, in the desktop's logical pixels; nothing
    // off an X server.
    std::optional<QPoint> pointerPosition() const;

    // The height of the title bar the window manager drew for the window;
    // -1 while it has drawn none that it said.
    int titleHeight(const QWidget *window) const;

    // Requests to the window manager, for a window already on the desktop.
    void unshade(QWidget *window);
    // Whether the window manager is showing the desktop (Super+D), its
    // windows hidden; and the request to stop, which gives them all back.
    bool showingDesktop() const;
    void stopShowingDesktop();
    // Stacks the windows in this order, bottom to top, over every other
    // window of their layer. Asked twice over: raised one after the other
    // as an application asks (xfwm4 honours only that), then each put just
    // under the one above it as a pager asks (KWin keeps an application's
    // raised dialog just over its main window, but honours a pager).
    void stack(const QList<QWidget *> &bottomToTop);
    void keepOnEveryWorkspace(QWidget *window);
    // Before the window is shown: a panel of the desktop (a dock), which
    // the window manager keeps above the other windows and on every
    // workspace, with no frame and no place in the task switcher.
    void makePanel(QWidget *window);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void personPressed(bool pointer); // pointer: a mouse button, else a key
    void personReleased();            // a mouse button came up
    // The pointer entered or left one of the program's windows, as it
    // does when a window manager lets go of it after a drag (some, xfwm4,
    // hold the button's release for themselves).
    void pointerCrossed();
    void frameChanged(QWidget *window);
    // The window manager has configured the window (moved it where it was
    // asked, or said where it keeps it): what it does to a window before
    // this is not yet on the screen.
    void placeApplied(QWidget *window);
    void shaded(QWidget *window);
    void leftOtherWorkspaces(QWidget *window); // now on one workspace only

private:
    struct Atoms;
    void readFrame(QWidget *window, unsigned int id);
    void readState(QWidget *window, unsigned int id);
    void readDesktop(QWidget *window, unsigned int id);
    void sendToManager(unsigned int window, unsigned int type, const unsigned int (&data)[5]);

    void *m_connection = nullptr; // xcb_connection_t
    unsigned int m_root = 0;
    int m_inputOpcode = -1;
    Atoms *m_atoms = nullptr;
    QHash<unsigned int, int> m_titleHeights; // by X window id
};

} // namespace qorvanel
