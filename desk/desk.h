#pragma once
// The desk: what stands where on the desktop, and who brought what forward,
// as plain data and one function. The state is the desktop as the program
// knows it (the free area, the manager's frames, the question windows, the
// one in front, the waiting ones, their places, the list of waiting
// questions); `step` takes one fact, a thing the person, the window manager
// or the program did, to the new state and the requests to make. Nothing
// here knows Qt's widgets, X or a clock: the adapter (screens/desk_adapter)
// turns the X server's and the toolkit's events into these facts and
// carries the requests out.
//
// The rules, each checked against what a person sees:
// - The window in front is the question shown or brought forward last; it
//   stands at its own place, above the others. Every other open question
//   waits on the shelf, its title clear (desk/arrangement.h), and in the
//   list, by number.
// - The front changes only when the program shows or closes a question,
//   or when the person asks for another: a press on it (where the press
//   landed, at the press), a pager's or task bar's request for it, the
//   manager's switcher (a key with Alt or Super held), or its entry in the
//   list. Any other activation is the manager handing the focus about after
//   what the program or the person did (a window closed, raised, mapped or
//   minimised), and the question in front gets the focus back.
// - Nothing goes out of reach: a question minimised comes back (in front if
//   it was, a minimise is no skip), a shaded one is unshaded, one sent to
//   one workspace is put back on all of them, the desktop shown is given
//   back, a window dragged away goes back when the button comes up.
// - Windows are restacked only once the manager has put them where they
//   were asked to go, and never while a mouse button is held (a window
//   raised under a held button can take the click away from it).

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <variant>

namespace qorvanel::desk {

// ---- What the desk hears -------------------------------------------------

// A mouse button (1 to 3) went down at this point of the desktop: where it
// landed at the press, whenever the program reads it.
struct Press {
    QPoint at;
};
// A mouse button came up.
struct Release {};
// A key went down; `command` when Alt or Super was held with it (the
// window manager's switcher and its other bindings).
struct Key {
    bool command = false;
};
// The window manager made a window active: a question's, or "MENTAL" (the
// main screen, brought forward by a click on it).
struct Activated {
    QString window;
};
// Somebody asked the window manager to activate a window of ours: source 2
// is a pager, a task bar or an overview acting for the person.
struct ActivationAsked {
    QString window;
    int source = 0;
};
struct Minimised {
    QString window;
};
// Mapped again after a minimise: on the desktop, where it can be stacked.
struct Restored {
    QString window;
};
struct Shaded {
    QString window;
};
struct LeftWorkspaces {
    QString window;
};
// The manager shows the desktop (Super+D), its windows hidden, or no more.
struct DesktopShown {
    bool shown = true;
};
// The manager said where a window's frame stands, and how thick the frame
// is (the title bar is its top).
struct Configured {
    QString window;
    QRect frame;
    QMargins extents;
};
// The screen the main screen stands on: its free area, what must stay free
// of windows (the clock, "SALIR"), and whether a window manager runs.
struct ScreenChanged {
    QRect area;
    QList<QRect> keepFree;
    bool managed = true;
};
// The program showed a question (or the age entry): in a window of its
// own, or in the window of the one it follows (`inWindowOf`).
struct Opened {
    QString window;
    int number = 0; // the question's number; 0 for a screen not in the list
    QSize client;
    QPoint home; // where its definition puts its frame
    QString inWindowOf;
};
// The program closed a question (answered, or the test over).
struct Closed {
    QString window;
};
// The person chose a question in the list of waiting questions.
struct ListChosen {
    QString window;
};

using Input = std::variant<Press, Release, Key, Activated, ActivationAsked, Minimised, Restored, Shaded,
                           LeftWorkspaces, DesktopShown, Configured, ScreenChanged, Opened, Closed, ListChosen>;

// ---- What the desk asks for ----------------------------------------------

struct Place {
    QString window;
    QPoint at; // the frame's corner
};
// Bottom to top, over every other window of theirs; "list" names the list
// of waiting questions where no window manager keeps it above.
struct Stack {
    QStringList bottomToTop;
};
struct Activate {
    QString window;
};
struct Unminimise {
    QString window;
};
struct Unshade {
    QString window;
};
struct Stick {
    QString window;
};
struct StopShowingDesktop {};
struct ListEntry {
    QString window;
    int number = 0;
    bool operator==(const ListEntry &) const = default;
};
// The list of waiting questions: its entries by number, and its place
// (empty entries: hidden).
struct ShowList {
    QList<ListEntry> entries;
    QRect place;
};
// No window manager: the main screen is put over the whole screen.
struct CoverScreen {
    QRect area;
};

using Action = std::variant<Place, Stack, Activate, Unminimise, Unshade, Stick, StopShowingDesktop, ShowList,
                            CoverScreen>;

// ---- The desk -------------------------------------------------------------

// The list's size: a fixed width, and a height for n entries.
struct ListMetrics {
    int width = 120;
    int fixed = 0;    // margins, title and the space under it
    int perEntry = 0; // an entry and the space after it
    int spacing = 0;  // the space after the last entry, not drawn
    int height(int entries, int limit) const;
};

struct Window {
    QString name;
    int number = 0;
    QSize frame;         // frame included
    int titleHeight = -1; // -1 while the manager has not said
    QPoint home;
    QPoint at{-1, -1};    // where the manager last said the frame is
    QPoint place{-1, -1}; // where the desk wants it
    bool asked = false;   // a place asked for, not yet applied
    QPoint askedFor{-1, -1}; // ... this one
    int movesBack = 0;    // put back since the person's last press
    int shelfSlot = -1;
    bool minimised = false;
};

// What the person last did that may bring a window forward.
struct Request {
    enum Kind { Nothing, Press, Switcher } kind = Nothing;
    QString target; // the window a press landed on ("" off our windows, "MENTAL", "list")
};

struct State {
    QRect area;
    QList<QRect> keepFree;
    bool managed = true;
    QMargins frame;       // the manager's frame, as the windows have it
    ListMetrics listMetrics;
    QList<Window> windows; // oldest first
    QString front;
    Request request;
    QString pagerAsked;   // a pager asked for this window
    int inputs = 0;       // the person's presses and keys so far
    QString frontBefore;  // the front before the person's last change of it
    int frontChangedAt = -1; // ... at this input
    bool desktopShown = false;
    bool buttonHeld = false;
    bool draggedWhileHeld = false;
    bool stackWanted = false;
    bool closedSinceInput = false; // the program closed a window since the person's last press
    bool stackWhenFrontActive = false; // a window came back from minimised: restack once the front is active
    QStringList stacking; // as last asked
    QList<ListEntry> list;
    QRect listPlace;

    const Window *find(const QString &name) const;
    Window *find(const QString &name);
    QStringList waiting() const; // every open window but the front, oldest first
};

struct Step {
    State state;
    QList<Action> actions;
};

// The new state after one fact, and what to ask of the windows.
Step step(State state, const Input &input);

// Which of the desk's windows a press at `at` lands on: a question's name,
// "list", or "MENTAL" (the main screen under them all).
QString windowAt(const State &state, QPoint at);

} // namespace qorvanel::desk
