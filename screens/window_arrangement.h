#pragma once
// What stands in front of what. The question windows and the age entry
// stand in front of the main screen, which covers the whole desktop and any
// task bar; so every one of them must stay where the mouse can reach it.
//
// The rule: the window in front (the one shown or brought forward last)
// stands at its own place, above all the others. Every other one waits on
// the shelf, a stack of title bars along the desktop, each bar's left part
// (the title text) clear of every window above it, the oldest first. A
// waiting window keeps its place on the shelf while that place stays clear,
// so a title does not run away from the mouse; a window the person moved,
// minimised or brought forward is put back by the same rule.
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
};

struct Arrangement {
    QList<WindowPlace> places; // bottom to top: the window in front is last
    int shelfRoom = 0;         // places on the shelf whose titles never overlap
};

// The part of a title bar that stays uncovered: the left, where the title
// text and the icon stand whatever the window manager's theme.
constexpr int TitleGrip = 230;
// The shelf starts below the main screen's clock.
constexpr int ShelfTop = 72;

// `windows` in the order they were first shown, oldest first; `front` names
// the one in front (empty or unknown: the newest).
Arrangement arrangeWindows(const QRect &desktop, const QList<ArrangedWindow> &windows, const QString &front);

// The strip of a title bar that must stay clear, for a window whose frame
// stands at `position`.
QRect titleStrip(QPoint position, int titleHeight);

} // namespace qorvanel
