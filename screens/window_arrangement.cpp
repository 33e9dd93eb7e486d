#include "screens/window_arrangement.h"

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

// The places of the shelf, column by column, each one title bar below the
// one before: a window's body covers only the titles above and to the left
// of its own, and each place stands above those, so every title strip stays
// clear. No strip lies under `keepClear` (the windows at their own places).
QList<QPoint> shelfPlaces(const QRect &desktop, QSize window, int titleHeight, const QRect &keepClear)
{
    QList<QPoint> places;
    for (int x = desktop.left(); x + window.width() <= desktop.right() + 1; x += TitleGrip) {
        for (int y = desktop.top() + ShelfTop; y + window.height() <= desktop.bottom() + 1; y += titleHeight) {
            if (!keepClear.intersects(titleStrip({x, y}, titleHeight)))
                places << QPoint(x, y);
        }
    }
    if (places.isEmpty())
        places << clampedTo(desktop, desktop.topLeft() + QPoint(0, ShelfTop), window);
    return places;
}

// More waiting windows than places: they share places, each lap a little
// to the right, so that a sliver of every title shows, never under the
// window in front and never off the desktop.
QPoint lapped(QPoint place, int lap, QSize window, int titleHeight, const QRect &desktop, const QRect &keepClear)
{
    const QPoint shifted = clampedTo(desktop, place + QPoint(6 * lap, 0), window);
    return keepClear.intersects(titleStrip(shifted, titleHeight)) ? place : shifted;
}

} // namespace

QRect titleStrip(QPoint position, int titleHeight)
{
    return {position, QSize(TitleGrip, titleHeight)};
}

Arrangement arrangeWindows(const QRect &desktop, const QList<ArrangedWindow> &windows, const QString &front)
{
    Arrangement result;
    if (windows.isEmpty())
        return result;
    const auto frontIt = std::find_if(windows.begin(), windows.end(), [&](const ArrangedWindow &w) { return w.name == front; });
    const ArrangedWindow &inFront = frontIt != windows.end() ? *frontIt : windows.constLast();

    // The shelf keeps clear of the window in front. Question windows share
    // one place and nearly one size, so the shelf stands still from one
    // question to the next; it is laid out anew when the age entry comes.
    const QPoint frontPosition = clampedTo(desktop, inFront.home, inFront.frame);
    const QRect keepClear(frontPosition, inFront.frame);
    QSize largest;
    int titleHeight = 1;
    for (const ArrangedWindow &w : windows) {
        if (w.name != inFront.name) {
            largest = largest.expandedTo(w.frame);
            titleHeight = std::max(titleHeight, w.titleHeight);
        }
    }
    const QList<QPoint> places = shelfPlaces(desktop, largest, titleHeight, keepClear);
    const int count = int(places.size());
    result.shelfRoom = count;

    // Each waiting window takes back the place it had, if it is free, so a
    // window that went to the front and came back finds its old place;
    // the others take the first free place, oldest first.
    QList<int> taken;
    QList<std::pair<int, const ArrangedWindow *>> waiting;
    for (const ArrangedWindow &w : windows) {
        if (w.name == inFront.name)
            continue;
        const bool keeps = w.shelfSlot >= 0 && !taken.contains(w.shelfSlot);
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
    // Bottom to top in the order of the places: each lies over the ones
    // before it, whose titles it leaves clear.
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[slot, w] : waiting)
        result.places.append(
            {w->name, lapped(places.at(slot % count), slot / count, largest, titleHeight, desktop, keepClear), slot});
    result.places.append({inFront.name, frontPosition, -1});
    return result;
}

} // namespace qorvanel
