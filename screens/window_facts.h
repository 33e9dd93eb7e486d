#pragma once
// What the X server tells about the program's windows and the person at
// the keyboard and mouse: facts, read from events and properties, never
// guessed from timing. The desk (desk/desk.h) decides what they mean.
//
// - The person's presses and releases, and keys, anywhere on the display,
//   frames and menus of the window manager included, each with where it
//   landed at the press: the RECORD extension, which reports every device
//   event with its own coordinates and modifiers as the server processes
//   it. Read on a connection of its own, and read up before any window
//   fact is handled (drain()): an activation the person's press caused is
//   then never seen before the press. Where RECORD is missing, XInput 2
//   raw events stand in, the pointer's place read when they are handled.
// - A pager's or task bar's request to activate one of our windows
//   (_NET_ACTIVE_WINDOW sent to the root window, with its source).
// - A window's frame (_NET_FRAME_EXTENTS), where the manager put it
//   (ConfigureNotify), mapped again, shaded (_NET_WM_STATE), sent to one
//   workspace (_NET_WM_DESKTOP); the desktop shown (_NET_SHOWING_DESKTOP);
//   whether a window manager runs at all (the WM_S0 selection).
//
// Off an X server (the offscreen platform of the tests) nothing is read and
// every request does nothing; tests emit the signals themselves.

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <QWidget>
#include <optional>

#include "desk/desk.h"

namespace qorvanel {

class WindowFacts : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit WindowFacts(QObject *parent = nullptr);
    ~WindowFacts() override;

    // Whether the facts come from an X server.
    bool live() const { return m_connection != nullptr; }

    // Starts hearing the person's presses and keys and the pagers'
    // requests (once; later calls do nothing).
    void listen();
    // Whether a window manager runs (off an X server: taken as yes).
    bool managed() const;
    // Reads up what the person did and what pagers asked that the server
    // has already sent, so that it is heard before the window facts it
    // caused.
    void drain();

    // The height of the title bar the window manager drew for the window;
    // -1 while it has drawn none that it said.
    int titleHeight(const QWidget *window) const;
    // Off an X server, the title height the tests say a manager draws.
    void assumeTitleHeight(int height) { m_assumedTitle = height; }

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
    // What the person did: a press, a release, a key (the desk's inputs).
    void person(const qorvanel::desk::Input &input);
    // Somebody asked the manager to activate one of our windows.
    void activationAsked(QWidget *window, int source);
    // The manager says one of our windows is the active one
    // (_NET_ACTIVE_WINDOW on the root window).
    void managerActivated(QWidget *window);
    void frameChanged(QWidget *window);
    // The window manager has configured the window (moved it, or said
    // where it keeps it).
    void configured(QWidget *window);
    void mapped(QWidget *window);
    void shaded(QWidget *window);
    void leftOtherWorkspaces(QWidget *window); // now on one workspace only
    void desktopShown(bool shown);

private:
    struct Atoms;
    void startRecording();
    void readRecorded();
    void readWatched();
    void pointerFallback(bool press);
    void readFrame(QWidget *window, unsigned int id);
    void readState(QWidget *window, unsigned int id);
    void readDesktop(QWidget *window, unsigned int id);
    void sendToManager(unsigned int window, unsigned int type, const unsigned int (&data)[5]);

    void *m_connection = nullptr; // xcb_connection_t, the toolkit's
    void *m_watch = nullptr;      // our own: the root window's requests, and RECORD's control
    void *m_record = nullptr;     // RECORD's data
    unsigned int m_recordSequence = 0;
    unsigned int m_recordContext = 0;
    unsigned int m_root = 0;
    int m_inputOpcode = -1;
    bool m_listening = false;
    Atoms *m_atoms = nullptr;
    QHash<unsigned int, int> m_titleHeights; // by X window id
    int m_assumedTitle = -1;
};

// A device event as RECORD reports it (the 32 bytes of a core event) as the
// desk's input: a press of buttons 1 to 3 with where it landed, in logical
// pixels; a release; a key, with whether Alt or Super was held. Nothing for
// the wheel (buttons 4 to 7) or a key's release.
std::optional<desk::Input> deviceInput(const unsigned char *event, qreal devicePixelRatio);

} // namespace qorvanel
