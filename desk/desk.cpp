#include "desk/desk.h"

#include <algorithm>

#include "desk/arrangement.h"

namespace qorvanel::desk {

namespace {

// A manager that keeps putting a window at a place of its own wins after
// this many tries since the person's last press: the desk does not fight.
constexpr int MovesBackAtMost = 3;
// Sources of an activation request (_NET_ACTIVE_WINDOW): an application
// (the program itself) asks with 1; 2 is a pager or task bar acting for the
// person; 0 is a client too old to say, taken as the person's.
constexpr int FromApplication = 1;

QString listName()
{
    return QStringLiteral("list");
}
QString mainName()
{
    return QStringLiteral("MENTAL");
}

QRect frameOf(const Window &w)
{
    return w.at == QPoint(-1, -1) ? QRect() : QRect(w.at, w.frame);
}

// The program chose what stands in front: what the person had asked for
// before is spent.
void forgetRequests(State &s)
{
    s.request = {};
    s.pagerAsked.clear();
}

bool personAsked(const State &s, const QString &window)
{
    return s.pagerAsked == window || s.request.kind == Request::Switcher
        || (s.request.kind == Request::Press && s.request.target == window);
}

void stackIfReady(State &s, QList<Action> &out)
{
    if (!s.stackWanted || s.buttonHeld)
        return;
    if (std::any_of(s.windows.begin(), s.windows.end(), [](const Window &w) { return w.asked && !w.minimised; }))
        return;
    s.stackWanted = false;
    // A manager that focuses what is raised (xfwm4) answers this with
    // activations of its own: a switcher's key before it chose nothing of
    // them.
    if (s.request.kind == Request::Switcher)
        s.request = {};
    QStringList order;
    for (const QString &name : std::as_const(s.stacking)) {
        const Window *w = s.find(name);
        if (name == listName() || (w && !w->minimised))
            order << name;
    }
    if (!order.isEmpty())
        out << Stack{order};
}

void ask(Window &w, QList<Action> &out)
{
    w.asked = true;
    w.askedFor = w.place;
    out << Place{w.name, w.place};
}

void updateList(State &s, QList<Action> &out)
{
    QList<ListEntry> entries;
    for (const Window &w : std::as_const(s.windows))
        if (w.name != s.front && w.number > 0)
            entries << ListEntry{w.name, w.number};
    std::stable_sort(entries.begin(), entries.end(),
                     [](const ListEntry &a, const ListEntry &b) { return a.number < b.number; });
    // At the right of the desktop, in the room the main screen's layout
    // leaves free there.
    QRect place;
    if (!entries.isEmpty()) {
        const int width = s.listMetrics.width;
        place = QRect(s.area.right() + 1 - width, s.area.top(), width,
                      s.listMetrics.height(int(entries.size()), s.area.height()));
    }
    if (entries == s.list && place == s.listPlace)
        return;
    s.list = entries;
    s.listPlace = place;
    out << ShowList{entries, place};
}

// The windows at their places by the arrangement's rule, the list filled,
// and the stacking asked for once every window stands where it should.
void arrange(State &s, QList<Action> &out, bool restack)
{
    if (!s.windows.isEmpty() && !s.find(s.front))
        s.front = s.windows.constLast().name;
    updateList(s, out);
    if (s.windows.isEmpty()) {
        s.stacking.clear();
        return;
    }
    QList<ArrangedWindow> input;
    for (const Window &w : std::as_const(s.windows)) {
        const int title = !s.managed ? 0 : w.titleHeight >= 0 ? w.titleHeight : s.frame.top();
        input.append({.name = w.name, .frame = w.frame, .titleHeight = title, .home = w.home, .shelfSlot = w.shelfSlot});
    }
    const DesktopRoom room{.area = s.area, .keepFree = s.keepFree, .panel = s.listPlace};
    const Arrangement arrangement = arrangeWindows(room, input, s.front);
    QStringList order;
    for (const WindowPlace &place : arrangement.places) {
        Window *w = s.find(place.name);
        order << place.name;
        if (place.shelfSlot >= 0)
            w->shelfSlot = place.shelfSlot;
        w->place = place.position;
        if (w->at == w->place)
            w->asked = false;
        else if (!w->minimised && (!w->asked || w->askedFor != w->place))
            ask(*w, out);
    }
    // Without a window manager nothing keeps the list above the windows:
    // the program stacks it on top itself.
    if (!s.managed && !s.list.isEmpty())
        order << listName();
    if (restack || order != s.stacking) {
        s.stacking = order;
        s.stackWanted = true;
    }
    stackIfReady(s, out);
}

void makeFront(State &s, const QString &window, QList<Action> &out)
{
    s.frontBefore.clear();
    s.front = window;
    forgetRequests(s);
    arrange(s, out, false);
}

struct Stepper {
    State &s;
    QList<Action> &out;

    void operator()(const Press &p)
    {
        ++s.inputs;
        s.closedSinceInput = false;
        s.buttonHeld = true;
        s.request = {Request::Press, windowAt(s, p.at)};
        for (Window &w : s.windows)
            w.movesBack = 0;
    }

    void operator()(const Release &)
    {
        s.buttonHeld = false;
        // A window dragged by its frame is let go: back to its place, and
        // the stacking as the desk has it (a manager may restack the
        // windows when a drag begins).
        if (std::exchange(s.draggedWhileHeld, false))
            arrange(s, out, true);
        stackIfReady(s, out);
    }

    void operator()(const Key &k)
    {
        ++s.inputs;
        // Typing an answer asks for no window; the manager's switcher,
        // under Alt or Super, may ask for any.
        if (k.command)
            s.request = {Request::Switcher, {}};
    }

    void operator()(const Activated &a)
    {
        if (a.window == mainName()) {
            // The main screen came forward, by a click on its background or
            // on "SALIR": whatever belongs in front of it goes back over it,
            // once the button is up. The focus stays where the click put it
            // (taken while the button is held, it would cancel the click).
            if (!s.windows.isEmpty()) {
                s.stackWanted = true;
                stackIfReady(s, out);
                // After the program closed a window, with no press since,
                // this is the manager's own fallback: the question in front
                // takes the keys again.
                if (s.closedSinceInput)
                    out << Activate{s.front};
            }
            return;
        }
        if (a.window == s.front && std::exchange(s.stackWhenFrontActive, false)) {
            // A manager that restacks a window's group as it gives it back
            // from minimised (KWin) is done by the time it activates it:
            // the desk's stacking is asked again after its own.
            s.stackWanted = true;
            stackIfReady(s, out);
            return;
        }
        if (!s.find(a.window) || a.window == s.front)
            return;
        if (personAsked(s, a.window)) {
            // Remembered for a minimise in the same gesture (a key binding
            // that minimises and hands the front on).
            const QString before = s.front;
            makeFront(s, a.window, out);
            s.frontBefore = before;
            s.frontChangedAt = s.inputs;
            return;
        }
        // The manager handing the focus about: only the focus goes back (a
        // restack here would have a manager that focuses what is raised
        // hand it on again).
        out << Activate{s.front};
    }

    void operator()(const ActivationAsked &a)
    {
        if (a.source != FromApplication && s.find(a.window))
            s.pagerAsked = a.window;
    }

    void operator()(const Minimised &m)
    {
        Window *w = s.find(m.window);
        if (!w)
            return;
        w->minimised = true;
        w->asked = false;
        // A key that minimised asked for no other window: what the manager
        // activates next is its own choice.
        forgetRequests(s);
        // The question in front minimised is no skip, even where the
        // manager handed the front on in the same gesture (a key binding).
        if (m.window == s.frontBefore && s.front != m.window && s.frontChangedAt == s.inputs) {
            s.front = m.window;
            arrange(s, out, false);
        }
        out << Unminimise{m.window};
    }

    void operator()(const Restored &r)
    {
        Window *w = s.find(r.window);
        if (!w)
            return;
        if (!w->minimised) {
            // Mapped anew: it may stand over the others.
            s.stackWanted = true;
            stackIfReady(s, out);
            return;
        }
        w->minimised = false;
        s.stackWhenFrontActive = true;
        arrange(s, out, true);
        if (r.window == s.front)
            out << Activate{s.front};
    }

    void operator()(const Shaded &sh)
    {
        if (s.find(sh.window) || sh.window == mainName())
            out << Unshade{sh.window};
    }

    void operator()(const LeftWorkspaces &l)
    {
        // A manager may take the main screen along with its dialogs.
        if (s.find(l.window) || l.window == mainName())
            out << Stick{l.window};
    }

    void operator()(const DesktopShown &d)
    {
        s.desktopShown = d.shown;
        if (d.shown) {
            forgetRequests(s); // the key showed the desktop, it chose no window
            out << StopShowingDesktop{};
        }
    }

    void operator()(const Configured &c)
    {
        Window *w = s.find(c.window);
        if (!w)
            return;
        if (!c.extents.isNull())
            s.frame = c.extents;
        const bool titleChanged = s.managed && c.extents.top() != w->titleHeight;
        w->titleHeight = c.extents.top();
        w->frame = c.frame.size();
        const QPoint before = w->at;
        w->at = c.frame.topLeft();
        if (w->minimised || w->place == QPoint(-1, -1)) {
            // Not yet placed: nothing to answer.
        } else if (w->at == w->place) {
            w->asked = false; // the place asked for, applied
        } else if (s.buttonHeld) {
            // Held by its frame and moved: it goes back when the button
            // comes up.
            s.draggedWhileHeld = true;
            w->asked = false;
        } else if (!w->asked || w->at != before) {
            // Moved by the manager, or put somewhere else than asked: back
            // to its place, a few times at most.
            if (++w->movesBack <= MovesBackAtMost)
                ask(*w, out);
            else
                w->asked = false;
        }
        if (titleChanged)
            arrange(s, out, false);
        else
            stackIfReady(s, out);
    }

    void operator()(const ScreenChanged &c)
    {
        s.area = c.area;
        s.keepFree = c.keepFree;
        s.managed = c.managed;
        if (!s.managed)
            out << CoverScreen{c.area};
        arrange(s, out, true);
    }

    void operator()(const Opened &o)
    {
        const QSize frame = o.client.grownBy(s.managed ? s.frame : QMargins());
        Window w{.name = o.window, .number = o.number, .frame = frame,
                 .titleHeight = s.managed && !s.frame.isNull() ? s.frame.top() : -1, .home = o.home};
        const auto old = std::find_if(s.windows.begin(), s.windows.end(),
                                      [&](const Window &x) { return !o.inWindowOf.isEmpty() && x.name == o.inWindowOf; });
        if (old != s.windows.end()) {
            // The window stays on the desktop with the new screen in it.
            *old = Window{.name = o.window, .number = o.number, .frame = frame,
                          .titleHeight = old->titleHeight, .home = o.home, .at = old->at, .place = old->place,
                          .asked = old->asked, .shelfSlot = old->shelfSlot, .minimised = old->minimised};
            makeFront(s, o.window, out);
            return;
        }
        s.windows.append(w);
        makeFront(s, o.window, out);
        out << Activate{o.window};
    }

    void operator()(const Closed &c)
    {
        const auto it = std::find_if(s.windows.begin(), s.windows.end(), [&](const Window &w) { return w.name == c.window; });
        if (it == s.windows.end())
            return;
        s.windows.erase(it);
        s.stacking.removeAll(c.window);
        s.closedSinceInput = true;
        forgetRequests(s);
        if (s.front != c.window) {
            arrange(s, out, false);
            return;
        }
        // The question in front answered: the newest open one comes
        // forward, active, so that typing goes on.
        s.front.clear();
        arrange(s, out, false);
        if (!s.front.isEmpty())
            out << Activate{s.front};
    }

    void operator()(const ListChosen &l)
    {
        Window *w = s.find(l.window);
        if (!w)
            return;
        // Whatever the manager did to it: minimised, shaded, on one
        // workspace.
        if (s.desktopShown)
            out << StopShowingDesktop{};
        if (w->minimised)
            out << Unminimise{l.window};
        out << Unshade{l.window} << Stick{l.window};
        makeFront(s, l.window, out);
        s.stackWanted = true;
        stackIfReady(s, out);
        out << Activate{l.window};
    }
};

} // namespace

int ListMetrics::height(int entries, int limit) const
{
    return std::min(limit, fixed + entries * perEntry - (entries > 0 ? spacing : 0));
}

const Window *State::find(const QString &name) const
{
    for (const Window &w : windows)
        if (w.name == name)
            return &w;
    return nullptr;
}

Window *State::find(const QString &name)
{
    for (Window &w : windows)
        if (w.name == name)
            return &w;
    return nullptr;
}

QStringList State::waiting() const
{
    QStringList names;
    for (const Window &w : windows)
        if (w.name != front)
            names << w.name;
    return names;
}

QString windowAt(const State &state, QPoint at)
{
    if (state.listPlace.contains(at))
        return listName();
    // Top down: the desk's own stacking first, any window it has not yet
    // stacked above it.
    QStringList order = state.stacking;
    for (const Window &w : state.windows)
        if (!order.contains(w.name))
            order << w.name;
    for (auto it = order.crbegin(); it != order.crend(); ++it) {
        const Window *w = state.find(*it);
        if (w && !w->minimised && frameOf(*w).contains(at))
            return w->name;
    }
    return mainName();
}

Step step(State state, const Input &input)
{
    Step result{std::move(state), {}};
    std::visit(Stepper{result.state, result.actions}, input);
    return result;
}

} // namespace qorvanel::desk
