#pragma once
// What stands in front of what. The question windows and the age entry
// stand in front of the main screen, which covers the whole desktop and any
// task bar; so every one of them must stay where the mouse can reach it.
//
// The rule: the window in front (the one shown or brought forward last)
// stands at its own place, above all the others. Every other one waits on
// the shelf, a stack of title bars along the desktop, each bar's left part
// (the title text) clear of every window above it, of the window in front
// and of the list of waiting questions (a panel the window manager keeps
// above every window). No window covers what must stay free of them all
// (the main screen's clock and "SALIR"). A waiting window keeps its place
// on the shelf while that place stays, so a title does not run away from
// the mouse; a window the person moved, minimised or brought forward is put
// back by the same rule. Where the desktop has no room for another title,
// the remaining waiting windows stand behind the ones on the shelf, wholly
// covered, and the list is their way back: titles never lie over titles.
//
// A pure function of the desktop and the windows, tested with tables; the
// host applies its answer to the real windows.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

namespace qorvanel {

struct ArrangedWindow {
    QString name;
    QSize frame;         // the whole window, frame included
    int titleHeight = 0; // the frame's title bar
    QPoint home;         // where its definition puts it (the frame's corner)
    int shelfSlot = -1;  // its place on the shelf now, -1 when not there
};

struct WindowPlace {
    QString name;
    QPoint position;    // the frame's corner
    int shelfSlot = -1; // -1: at its own place (the window in front)
    bool behind = false; // no room on the shelf: wholly covered, reached by the list
};

struct Arrangement {
    QList<WindowPlace> places; // bottom to top: the window in front is last
    int shelfRoom = 0;         // places on the shelf whose titles stay clear
};

// The desktop the windows share.
struct DesktopRoom {
    QRect area;               // the desktop the window manager leaves to windows
    QList<QRect> keepFree;    // no window over these (the clock, "SALIR")
    QRect panel;              // above every window: no title under it
};

// The part of a title bar that stays uncovered: the left, where the title
// text and the icon stand whatever the window manager's theme.
constexpr int TitleGrip = 230;
// The shelf starts below the main screen's clock.
constexpr int ShelfTop = 72;

// `windows` in the order they were first shown, oldest first; `front` names
// the one in front (empty or unknown: the newest).
Arrangement arrangeWindows(const DesktopRoom &desktop, const QList<ArrangedWindow> &windows, const QString &front);

// The strip of a title bar that must stay clear, for a window whose frame
// stands at `position`.
QRect titleStrip(QPoint position, int titleHeight);

} // namespace qorvanel
