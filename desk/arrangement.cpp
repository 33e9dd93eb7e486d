#include "desk/arrangement.h"

#include <algorithm>

namespace qorvanel {

namespace {

// A window wholly on the desktop where it fits, its title bar on it always.
QPoint clampedTo(const QRect &desktop, QPoint position, QSize frame)
{
    const int right = std::max(desktop.left(), desktop.right() + 1 - frame.width());
    const int bottom = std::max(desktop.top(), desktop.bottom() + 1 - frame.height());
    return {std::clamp(position.x(), desktop.left(), right), std::clamp(position.y(), desktop.top(), bottom)};
}

// The places of the shelf, in the order they are given out: column by
// column from the right (the side the window in front leaves free), each
// place one title bar below the one before. Stacked from the left column
// to the right and from the top down, a window's body covers only titles
// to its right (the next column starts a title's width further on) or
// above it, so every title strip on the shelf stays clear. No strip lies
// under the window in front or under the panel, and no window covers what
// must stay free.
QList<QPoint> shelfPlaces(const DesktopRoom &room, QSize window, int titleHeight, const QRect &front)
{
    const QRect &area = room.area;
    int firstColumn = area.right() + 1 - window.width();
    if (!room.panel.isNull() && room.panel.left() > area.left() + TitleGrip)
        firstColumn = std::min(firstColumn, room.panel.left() - TitleGrip);
    const auto fits = [&](QPoint at) {
        const QRect strip = titleStrip(at, titleHeight);
        const QRect body(at, window);
        return !strip.intersects(front) && !strip.intersects(room.panel)
            && std::none_of(room.keepFree.begin(), room.keepFree.end(), [&](const QRect &r) { return body.intersects(r); });
    };
    QList<QPoint> places;
    if (titleHeight <= 0)
        return places; // no title bars to click: the list is the only way back
    for (int x = firstColumn; x >= area.left(); x -= TitleGrip)
        for (int y = area.top() + ShelfTop; y + window.height() <= area.bottom() + 1; y += titleHeight)
            if (fits({x, y}))
                places << QPoint(x, y);
    return places;
}

// Bottom to top among the places on the shelf: see shelfPlaces().
bool stacksBelow(QPoint a, QPoint b)
{
    return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
}

} // namespace

QRect titleStrip(QPoint position, int titleHeight)
{
    return {position, QSize(TitleGrip, titleHeight)};
}

Arrangement arrangeWindows(const DesktopRoom &desktop, const QList<ArrangedWindow> &windows, const QString &front)
{
    Arrangement result;
    if (windows.isEmpty())
        return result;
    const auto frontIt = std::find_if(windows.begin(), windows.end(), [&](const ArrangedWindow &w) { return w.name == front; });
    const ArrangedWindow &inFront = frontIt != windows.end() ? *frontIt : windows.constLast();

    // The shelf keeps clear of the window in front. Question windows share
    // one place and nearly one size, so the shelf stands still from one
    // question to the next; it is laid out anew when the age entry comes.
    const QPoint frontPosition = clampedTo(desktop.area, inFront.home, inFront.frame);
    const QRect frontFrame(frontPosition, inFront.frame);
    QSize largest;
    int titleHeight = 0;
    for (const ArrangedWindow &w : windows) {
        if (w.name != inFront.name) {
            largest = largest.expandedTo(w.frame);
            titleHeight = std::max(titleHeight, w.titleHeight);
        }
    }
    const QList<QPoint> places = shelfPlaces(desktop, largest, titleHeight, frontFrame);
    const int room = int(places.size());
    result.shelfRoom = room;

    // Each waiting window takes back the place it had, if it is free, so a
    // window that went to the front and came back finds its old place;
    // the others take the first free place, oldest first.
    QList<int> taken;
    QList<std::pair<int, const ArrangedWindow *>> waiting;
    for (const ArrangedWindow &w : windows) {
        if (w.name == inFront.name)
            continue;
        // A place behind the shelf is no place to keep: a window there
        // takes a place on the shelf as soon as one is free.
        const bool keeps = w.shelfSlot >= 0 && w.shelfSlot < room && !taken.contains(w.shelfSlot);
        waiting.append({keeps ? w.shelfSlot : -1, &w});
        if (keeps)
            taken << w.shelfSlot;
    }
    for (auto &[slot, w] : waiting) {
        if (slot >= 0)
            continue;
        slot = 0;
        while (taken.contains(slot))
            ++slot;
        taken << slot;
    }
    // Those beyond the shelf first, each behind a window of the shelf (or
    // behind the window in front, when the shelf has no place at all);
    // then the shelf, bottom to top; the window in front last.
    QList<WindowPlace> shelf;
    for (const auto &[slot, w] : waiting) {
        if (slot < room)
            shelf.append({w->name, places.at(slot), slot});
        else
            result.places.append({w->name, room > 0 ? places.at(slot % room) : frontPosition, slot, true});
    }
    std::stable_sort(result.places.begin(), result.places.end(),
                     [](const WindowPlace &a, const WindowPlace &b) { return a.shelfSlot < b.shelfSlot; });
    std::stable_sort(shelf.begin(), shelf.end(),
                     [](const WindowPlace &a, const WindowPlace &b) { return stacksBelow(a.position, b.position); });
    result.places.append(shelf);
    result.places.append({inFront.name, frontPosition, -1});
    return result;
}

} // namespace qorvanel
