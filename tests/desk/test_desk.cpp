// The desk as a rule, without Qt's widgets or an X server: who brings a
// question forward, when windows are restacked, what the list shows, and,
// over random orders of what window managers send and over the traces
// recorded under the five managers, that every waiting question stays in
// reach.

#include <QtTest>
#include <random>

#include "desk/arrangement.h"
#include "desk/desk.h"
#include "desk/trace.h"
#include "screens/window_facts.h"

#include <xcb/xproto.h>

using namespace qorvanel;
using namespace qorvanel::desk;

namespace {

const QSize Client{319, 268};
const QPoint Home{150, 156};
const QMargins OpenboxFrame{1, 20, 1, 1};
// The main screen's clock and "SALIR" as the program lays them out.
const QList<QRect> KeptFree{QRect(472, 0, 73, 65), QRect(568, 0, 82, 65), QRect(552, 432, 81, 25)};

QString form(int n)
{
    return QStringLiteral("Form%1").arg(n);
}

// A desk and the manager that answers it: every place asked for is applied,
// every stacking kept, as a well-behaved window manager would.
struct World {
    State state;
    QList<Action> actions; // of the last step
    QList<Stack> stacks;   // every stacking asked, in order

    explicit World(QSize screen = {1024, 768}, bool managed = true)
    {
        state.listMetrics = {.width = 120, .fixed = 35, .perEntry = 29, .spacing = 4};
        feed(ScreenChanged{QRect(QPoint(), screen), KeptFree, managed});
    }

    void feed(const Input &input)
    {
        Step next = step(state, input);
        state = std::move(next.state);
        actions = next.actions;
        for (const Action &a : std::as_const(actions))
            if (const auto *s = std::get_if<Stack>(&a))
                stacks << *s;
    }

    // The manager puts every window where it was asked.
    void answer()
    {
        for (int round = 0; round < 4; ++round) {
            QList<Place> asked;
            for (const Window &w : std::as_const(state.windows))
                if (w.asked)
                    asked << Place{w.name, w.place};
            if (asked.isEmpty())
                return;
            for (const Place &p : asked)
                feed(Configured{p.window, QRect(p.at, Client.grownBy(frame())), frame()});
        }
    }
    QMargins frame() const { return state.managed ? OpenboxFrame : QMargins(); }

    void open(int n)
    {
        feed(Opened{form(n), n, Client, Home, {}});
        answer();
    }
    // The next question moves into the window of the one answered.
    void answerAndNext(int n)
    {
        feed(Opened{form(n + 1), n + 1, Client, Home, form(n)});
        answer();
    }

    // A click on a window's title: the press, the manager's activation,
    // the release.
    QPoint titleOf(const QString &name) const
    {
        const Window *w = state.find(name);
        return w->at + QPoint(40, 5);
    }
    void clickTitle(const QString &name)
    {
        feed(Press{titleOf(name)});
        feed(Activated{name});
        feed(Release{});
        answer();
    }

    bool has(const Action &wanted) const
    {
        for (const Action &a : actions)
            if (a.index() == wanted.index()) {
                if (const auto *w = std::get_if<Activate>(&wanted))
                    return std::get<Activate>(a).window == w->window;
                return true;
            }
        return false;
    }
    QStringList listed() const
    {
        QStringList names;
        for (const ListEntry &e : state.list)
            names << e.window;
        return names;
    }
};

// What a person sees, checked on any state the desk reaches once the
// manager has applied every place: one question in front; every waiting
// one in the list, in order; no title on the shelf covered by a window
// above it or by the list; no window over the clock or "SALIR".
QString broken(const State &s)
{
    if (s.windows.isEmpty())
        return s.list.isEmpty() ? QString() : QStringLiteral("a list with no question open");
    if (!s.find(s.front))
        return QStringLiteral("no question in front");
    QList<ListEntry> expected;
    for (const Window &w : s.windows)
        if (w.name != s.front && w.number > 0)
            expected << ListEntry{w.name, w.number};
    std::sort(expected.begin(), expected.end(), [](auto &a, auto &b) { return a.number < b.number; });
    if (expected != s.list)
        return QStringLiteral("the list is not the waiting questions in order");
    if (!s.list.isEmpty() && !s.area.contains(s.listPlace))
        return QStringLiteral("the list stands off the screen");
    if (std::any_of(s.windows.begin(), s.windows.end(), [](const Window &w) { return w.asked; }))
        return {}; // on its way: judged once the manager has answered
    for (const Window &w : s.windows) {
        const QRect frame(w.place, w.frame);
        for (const QRect &free : s.keepFree)
            if (frame.intersects(free))
                return QStringLiteral("%1 covers the clock or SALIR").arg(w.name);
    }
    const int above = int(s.stacking.size());
    for (int i = 0; i < above; ++i) {
        const Window *w = s.find(s.stacking.at(i));
        if (!w || w->name == s.front || w->shelfSlot < 0 || w->titleHeight <= 0)
            continue;
        const QRect strip = titleStrip(w->place, w->titleHeight);
        // Behind the shelf, wholly covered: reached by the list alone.
        bool covered = false;
        for (int j = i + 1; j < above; ++j)
            if (const Window *o = s.find(s.stacking.at(j)); o && QRect(o->place, o->frame).contains(QRect(w->place, w->frame)))
                covered = true;
        if (covered)
            continue;
        if (!s.area.contains(strip))
            return QStringLiteral("the title of %1 is off the screen").arg(w->name);
        if (strip.intersects(s.listPlace))
            return QStringLiteral("the list covers the title of %1").arg(w->name);
        for (int j = i + 1; j < above; ++j)
            if (const Window *o = s.find(s.stacking.at(j)); o && QRect(o->place, o->frame).intersects(strip))
                return QStringLiteral("%1 (slot %3 at %4,%5) covers the title of %2 (slot %6 at %7,%8)")
                    .arg(o->name, w->name).arg(o->shelfSlot).arg(o->place.x()).arg(o->place.y())
                    .arg(w->shelfSlot).arg(w->place.x()).arg(w->place.y());
    }
    return {};
}

} // namespace

class TestDesk : public QObject {
    Q_OBJECT

private slots:
    void whoBringsAQuestionForward_data()
    {
        // Question 1 skipped, question 2 in front; then what the person did
        // before the manager activated question 1.
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("comesForward");
        QTest::newRow("a press on its title") << "title" << true;
        QTest::newRow("a press on the main screen's background") << "background" << false;
        QTest::newRow("a press on the question in front") << "front" << false;
        QTest::newRow("a pager's request") << "pager" << true;
        QTest::newRow("the program's own request") << "application" << false;
        QTest::newRow("typing an answer") << "typing" << false;
        QTest::newRow("the manager's switcher (Alt+Tab)") << "switcher" << true;
        QTest::newRow("nothing: the manager's own hand-back") << "" << false;
    }

    void whoBringsAQuestionForward()
    {
        QFETCH(QString, before);
        QFETCH(bool, comesForward);
        World w;
        w.open(1);
        w.open(2);
        QCOMPARE(w.state.front, form(2));
        if (before == u"title")
            w.feed(Press{w.titleOf(form(1))});
        else if (before == u"background")
            w.feed(Press{QPoint(5, 700)});
        else if (before == u"front")
            w.feed(Press{w.titleOf(form(2))});
        else if (before == u"pager")
            w.feed(ActivationAsked{form(1), 2});
        else if (before == u"application")
            w.feed(ActivationAsked{form(1), 1});
        else if (before == u"typing")
            w.feed(Key{false});
        else if (before == u"switcher")
            w.feed(Key{true});
        w.feed(Activated{form(1)});
        QCOMPARE(w.state.front, comesForward ? form(1) : form(2));
        // A hand-back is undone: the focus goes back to the front.
        QCOMPARE(w.has(Activate{form(2)}), !comesForward);
        w.feed(Release{});
        w.answer();
        QCOMPARE(broken(w.state), QString());
        QCOMPARE(w.listed(), QStringList({comesForward ? form(2) : form(1)}));
    }

    void aRequestIsSpentOnceTheProgramChoseTheFront()
    {
        // The press that brought question 1 forward does not bring it
        // forward again after the program put another question in front.
        World w;
        w.open(1);
        w.open(2);
        w.clickTitle(form(1));
        QCOMPARE(w.state.front, form(1));
        w.open(3); // question 1 skipped again
        w.feed(Activated{form(1)});
        QCOMPARE(w.state.front, form(3));
    }

    void theMainScreenComingForwardRestacksOnceTheButtonIsUp()
    {
        World w;
        w.open(1);
        w.open(2);
        w.stacks.clear();
        w.feed(Press{QPoint(5, 700)});
        w.feed(Activated{QStringLiteral("MENTAL")});
        QVERIFY(w.stacks.isEmpty()); // a held button keeps its click
        QVERIFY(!w.has(Activate{form(2)}));
        w.feed(Release{});
        QCOMPARE(w.stacks.size(), 1);
        QCOMPARE(w.stacks.last().bottomToTop.constLast(), form(2));
        w.feed(Activated{QStringLiteral("MENTAL")});
        QVERIFY(!w.has(Activate{form(2)}));
        // Brought forward by the manager after the program closed a window
        // (its fallback), the front takes the keys back.
        w.open(3);
        w.feed(Closed{form(3)});
        w.feed(Activated{QStringLiteral("MENTAL")});
        QVERIFY(w.has(Activate{form(2)}));
    }

    void windowsAreRestackedOnlyOnceTheManagerHasPlacedThem()
    {
        World w;
        w.open(1);
        w.stacks.clear();
        w.feed(Opened{form(2), 2, Client, Home, {}});
        // Question 1 goes to the shelf: asked, not yet there.
        const Window *first = w.state.find(form(1));
        QVERIFY(first->asked);
        const QPoint shelf = first->place;
        // A ConfigureNotify that is not the answer (the old place, a restack)
        // holds the stacking back.
        w.feed(Configured{form(1), QRect(Home, Client.grownBy(OpenboxFrame)), OpenboxFrame});
        w.feed(Configured{form(2), QRect(Home, Client.grownBy(OpenboxFrame)), OpenboxFrame});
        QVERIFY(w.stacks.isEmpty());
        w.feed(Configured{form(1), QRect(shelf, Client.grownBy(OpenboxFrame)), OpenboxFrame});
        QCOMPARE(w.stacks.size(), 1);
        QCOMPARE(w.stacks.last().bottomToTop, QStringList({form(1), form(2)}));
    }

    void aWindowDraggedAwayGoesBackWhenTheButtonComesUp()
    {
        World w;
        w.open(1);
        w.open(2);
        const QPoint shelf = w.state.find(form(1))->place;
        w.feed(Press{w.titleOf(form(1))});
        w.feed(Configured{form(1), QRect(shelf + QPoint(200, 150), Client.grownBy(OpenboxFrame)), OpenboxFrame});
        QVERIFY(!std::any_of(w.actions.begin(), w.actions.end(), [](const Action &a) { return std::holds_alternative<Place>(a); }));
        w.feed(Release{});
        QVERIFY(std::any_of(w.actions.begin(), w.actions.end(), [&](const Action &a) {
            const auto *p = std::get_if<Place>(&a);
            return p && p->window == form(1) && p->at == shelf;
        }));
    }

    void minimisingTheQuestionInFrontIsNoSkip_data()
    {
        QTest::addColumn<bool>("handedOnFirst");
        QTest::addColumn<bool>("byKey");
        QTest::newRow("minimised, then handed on") << false << false;
        QTest::newRow("handed on, then minimised") << true << false;
        QTest::newRow("by a key binding, handed on first") << true << true;
    }

    void minimisingTheQuestionInFrontIsNoSkip()
    {
        QFETCH(bool, handedOnFirst);
        QFETCH(bool, byKey);
        World w;
        w.open(1);
        w.open(2);
        // On its frame's minimise control, or a key.
        if (byKey)
            w.feed(Key{true});
        else
            w.feed(Press{w.titleOf(form(2)) + QPoint(250, 0)});
        if (handedOnFirst)
            w.feed(Activated{form(1)});
        w.feed(Minimised{form(2)});
        QVERIFY(w.has(Unminimise{form(2)}));
        if (!handedOnFirst)
            w.feed(Activated{form(1)});
        w.feed(Release{});
        w.feed(Restored{form(2)});
        w.answer();
        // A manager that restacks the group as it gives the window back
        // (KWin) has done so by the time it activates it: the desk's own
        // stacking is asked once more then.
        w.stacks.clear();
        w.feed(Activated{form(2)});
        QCOMPARE(w.stacks.size(), 1);
        QCOMPARE(w.stacks.last().bottomToTop, QStringList({form(1), form(2)}));
        QCOMPARE(w.state.front, form(2));
        QCOMPARE(w.listed(), QStringList({form(1)}));
        QCOMPARE(broken(w.state), QString());
    }

    void theListIsTheWaitingQuestionsByNumber()
    {
        World w;
        for (int n : {1, 2, 3, 4, 5})
            w.open(n);
        w.clickTitle(form(3));
        QCOMPARE(w.listed(), QStringList({form(1), form(2), form(4), form(5)}));
        w.feed(ListChosen{form(1)});
        QCOMPARE(w.state.front, form(1));
        QCOMPARE(w.listed(), QStringList({form(2), form(3), form(4), form(5)}));
        // Answered, it goes; the newest comes forward, active.
        w.feed(Closed{form(1)});
        QCOMPARE(w.state.front, form(5));
        QVERIFY(w.has(Activate{form(5)}));
        QCOMPARE(broken(w.state), QString());
    }

    void aNewScreenSizeLaysTheShelfAndTheListOutAgain()
    {
        World w;
        for (int n = 1; n <= 9; ++n)
            w.open(n);
        QCOMPARE(w.listed().size(), 8);
        for (QSize size : {QSize(800, 600), QSize(1024, 768), QSize(640, 480)}) {
            w.feed(ScreenChanged{QRect(QPoint(), size), KeptFree, true});
            w.answer();
            QCOMPARE(broken(w.state), QString());
            QCOMPARE(w.state.listPlace.right(), size.width() - 1);
        }
    }

    void withoutAWindowManagerTheListIsTheWayBack()
    {
        World w({1024, 768}, false);
        QVERIFY(w.has(CoverScreen{}));
        for (int n = 1; n <= 12; ++n)
            w.open(n);
        // No title bars: no shelf; the list above every window.
        for (const Window &win : std::as_const(w.state.windows))
            QCOMPARE(win.place, Home);
        QCOMPARE(w.stacks.last().bottomToTop.constLast(), QStringLiteral("list"));
        QCOMPARE(w.listed().size(), 11);
        w.feed(ListChosen{form(4)});
        QCOMPARE(w.state.front, form(4));
        QCOMPARE(w.stacks.last().bottomToTop.mid(w.stacks.last().bottomToTop.size() - 2),
                 QStringList({form(4), QStringLiteral("list")}));
    }

    void theWheelAndReleasesAreNoPress_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("detail");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("heard");
        QTest::newRow("button 1") << int(XCB_BUTTON_PRESS) << 1 << 0 << "press";
        QTest::newRow("button 3") << int(XCB_BUTTON_PRESS) << 3 << 0 << "press";
        QTest::newRow("wheel up") << int(XCB_BUTTON_PRESS) << 4 << 0 << "";
        QTest::newRow("wheel right") << int(XCB_BUTTON_PRESS) << 7 << 0 << "";
        QTest::newRow("button 1 up") << int(XCB_BUTTON_RELEASE) << 1 << 0 << "release";
        QTest::newRow("wheel up, up") << int(XCB_BUTTON_RELEASE) << 4 << 0 << "";
        QTest::newRow("a letter") << int(XCB_KEY_PRESS) << 38 << 0 << "key";
        QTest::newRow("Tab with Alt") << int(XCB_KEY_PRESS) << 23 << int(XCB_MOD_MASK_1) << "command";
        QTest::newRow("a key let go") << int(XCB_KEY_RELEASE) << 38 << 0 << "";
    }

    void theWheelAndReleasesAreNoPress()
    {
        QFETCH(int, type);
        QFETCH(int, detail);
        QFETCH(int, state);
        QFETCH(QString, heard);
        xcb_button_press_event_t event{};
        event.response_type = uint8_t(type);
        event.detail = uint8_t(detail);
        event.root_x = 300;
        event.root_y = 90;
        event.state = uint16_t(state);
        // At twice the pixels, where the press landed in logical pixels.
        const auto input = deviceInput(reinterpret_cast<const unsigned char *>(&event), 2.0);
        QString got;
        if (input)
            std::visit([&](const auto &i) {
                using T = std::decay_t<decltype(i)>;
                if constexpr (std::is_same_v<T, Press>) {
                    got = QStringLiteral("press");
                    QCOMPARE(i.at, QPoint(150, 45));
                } else if constexpr (std::is_same_v<T, Release>) {
                    got = QStringLiteral("release");
                } else if constexpr (std::is_same_v<T, Key>) {
                    got = i.command ? QStringLiteral("command") : QStringLiteral("key");
                }
            }, *input);
        QCOMPARE(got, heard);
    }

    void aTraceLineReadsBackAsTheSameFact()
    {
        const QList<Input> facts{Press{{3, 4}}, Release{}, Key{true}, Activated{form(2)}, ActivationAsked{form(1), 2},
                                 Minimised{form(1)}, Restored{form(1)}, Shaded{form(1)}, LeftWorkspaces{form(1)},
                                 DesktopShown{false}, Configured{form(1), QRect(1, 2, 3, 4), QMargins(1, 20, 1, 1)},
                                 ScreenChanged{QRect(0, 0, 800, 600), KeptFree, false},
                                 Opened{form(2), 2, Client, Home, form(1)}, Closed{form(2)}, ListChosen{form(1)}};
        for (const Input &fact : facts) {
            const QByteArray line = QJsonDocument(toJson(fact)).toJson(QJsonDocument::Compact);
            const std::optional<Input> back = parseLine(line);
            QVERIFY2(back, line.constData());
            QCOMPARE(QJsonDocument(toJson(*back)).toJson(QJsonDocument::Compact), line);
        }
        QVERIFY(!parseLine("{\"fact\": \"nonsense\"}"));
        QVERIFY(!parseLine("not json"));
    }

    // Random walks of what a person and five kinds of window manager may do,
    // in any of the orders the managers were seen to send it. The walk knows
    // what the person asked for; the desk must agree on what stands in front.
    void randomOrdersKeepEveryQuestionInReach_data()
    {
        QTest::addColumn<int>("seed");
        QTest::addColumn<bool>("managed");
        for (int seed = 1; seed <= 12; ++seed)
            QTest::addRow("seed %d%s", seed, seed % 4 == 0 ? " without a manager" : "") << seed << (seed % 4 != 0);
    }

    void randomOrdersKeepEveryQuestionInReach()
    {
        QFETCH(int, seed);
        QFETCH(bool, managed);
        std::mt19937 random{uint32_t(seed)};
        const auto pick = [&](int n) { return int(random() % uint32_t(n)); };
        World w({1024, 768}, managed);
        int next = 1;
        QString expected;
        QStringList log, open; // the open questions, oldest first
        const auto skipTo = [&] {
            w.open(next);
            open << form(next);
            expected = form(next++);
        };
        skipTo();
        for (int i = 0; i < 400; ++i) {
            const QStringList waiting = w.state.waiting();
            const QString other = waiting.isEmpty() ? QString() : waiting.at(pick(int(waiting.size())));
            switch (pick(11)) {
            case 0: // skip: the next question opens in a window of its own
                if (next <= 90) {
                    log << "skip";
                    skipTo();
                }
                break;
            case 1: // answer the question in front
                log << "answer " + w.state.front;
                if (next <= 90 && random() % 2) {
                    // The next question moves into its window.
                    open.replace(open.indexOf(w.state.front), form(next));
                    w.feed(Opened{form(next), next, Client, Home, w.state.front});
                    w.answer();
                    expected = form(next++);
                } else {
                    open.removeAll(w.state.front);
                    w.feed(Closed{w.state.front});
                    w.answer();
                    // The newest open question comes forward.
                    expected = open.isEmpty() ? QString() : open.constLast();
                }
                break;
            case 2: // a click on a waiting title; the release before or after the activation
                if (!other.isEmpty() && managed && w.state.find(other)->shelfSlot >= 0 &&
                    broken(w.state).isEmpty() && !w.state.find(other)->asked) {
                    const Window *o = w.state.find(other);
                    // Only a title the person can see: not behind the shelf.
                    const QPoint at = o->place + QPoint(40, 5);
                    if (windowAt(w.state, at) != other)
                        break;
                    log << "title " + other;
                    w.feed(Press{at});
                    if (random() % 2) {
                        w.feed(Release{});
                        w.feed(Activated{other});
                    } else {
                        w.feed(Activated{other});
                        w.feed(Release{});
                    }
                    w.answer();
                    expected = other;
                }
                break;
            case 3: // a pager or task bar
                if (!other.isEmpty()) {
                    log << "pager " + other;
                    w.feed(ActivationAsked{other, 2});
                    w.feed(Activated{other});
                    w.answer();
                    expected = other;
                }
                break;
            case 4: // the manager hands the focus about, after the program showed a question
                if (next <= 90 && !other.isEmpty()) {
                    log << "skip, hand-back " + other;
                    skipTo();
                    w.feed(Activated{other});
                    w.answer();
                }
                break;
            case 5: { // the front minimised by its frame, the focus handed on in either order
                const QString front = w.state.front;
                log << "minimise " + front;
                w.feed(Press{w.titleOf(front) + QPoint(200, 0)});
                const bool first = random() % 2;
                if (first && !other.isEmpty())
                    w.feed(Activated{other});
                w.feed(Minimised{front});
                if (!first && !other.isEmpty())
                    w.feed(Activated{other});
                w.feed(Release{});
                w.feed(Restored{front});
                w.answer();
                break;
            }
            case 6: // the list
                if (!other.isEmpty()) {
                    log << "list " + other;
                    w.feed(ListChosen{other});
                    w.answer();
                    expected = other;
                }
                break;
            case 7: // a background click, then typing
                log << "background";
                w.feed(Press{QPoint(5, 740)});
                w.feed(Activated{QStringLiteral("MENTAL")});
                w.feed(Release{});
                w.feed(Key{false});
                if (!other.isEmpty())
                    w.feed(Activated{other}); // the manager's hand-back after the restack
                w.answer();
                break;
            case 8: // a waiting window dragged by its title: the manager activates it at the press
                if (!other.isEmpty() && windowAt(w.state, w.titleOf(other)) == other) {
                    log << "drag " + other;
                    w.feed(Press{w.titleOf(other)});
                    w.feed(Activated{other});
                    w.feed(Configured{other, QRect(QPoint(20, 300), Client.grownBy(w.frame())), w.frame()});
                    w.feed(Release{});
                    w.answer();
                    expected = other;
                    QCOMPARE(w.state.find(other)->at, w.state.find(other)->place);
                }
                break;
            case 10: // the desktop shown (Super+D): every window minimised, then given back
                log << "show the desktop";
                w.feed(Key{true});
                w.feed(DesktopShown{true});
                for (const QString &name : QStringList(open))
                    w.feed(Minimised{name});
                w.feed(DesktopShown{false});
                for (const QString &name : QStringList(open))
                    w.feed(Restored{name});
                if (!other.isEmpty())
                    w.feed(Activated{other}); // the manager's choice of what to focus
                w.answer();
                break;
            case 9: { // the screen changed
                const QList<QSize> sizes{{800, 600}, {1024, 768}, {1366, 768}, {1920, 1080}};
                const QSize size = sizes.at(pick(4));
                log << QStringLiteral("screen %1x%2").arg(size.width()).arg(size.height());
                w.feed(ScreenChanged{QRect(QPoint(), size), KeptFree, managed});
                w.answer();
                break;
            }
            }
            if (w.state.windows.isEmpty()) {
                if (next > 90)
                    break;
                skipTo();
            }
            const QString fault = broken(w.state);
            QVERIFY2(fault.isEmpty(), qPrintable(fault + " after: " + log.join(", ")));
            QVERIFY2(w.state.front == expected,
                     qPrintable(QStringLiteral("%1 in front, %2 asked for, after: %3").arg(w.state.front, expected, log.join(", "))));
            if (!managed && !w.state.list.isEmpty() && !w.stacks.isEmpty())
                QCOMPARE(w.stacks.last().bottomToTop.constLast(), QStringLiteral("list"));
        }
    }

    // The facts the program heard under each window manager in the
    // end-to-end runs, replayed: what a person sees holds after every one.
    void recordedTracesKeepEveryQuestionInReach_data()
    {
        QTest::addColumn<QString>("path");
        const QDir dir(QStringLiteral(QORVANEL_TRACES_DIR));
        const QStringList traces = dir.entryList({QStringLiteral("*.jsonl")}, QDir::Files, QDir::Name);
        QVERIFY(!traces.isEmpty());
        for (const QString &t : traces)
            QTest::newRow(qPrintable(t)) << dir.filePath(t);
    }

    void recordedTracesKeepEveryQuestionInReach()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        State state;
        state.listMetrics = {.width = 120, .fixed = 35, .perEntry = 29, .spacing = 4};
        int line = 0, facts = 0;
        while (!file.atEnd()) {
            ++line;
            const std::optional<Input> fact = parseLine(file.readLine());
            if (!fact)
                continue;
            ++facts;
            state = step(state, *fact).state;
            // Between facts a place may be on its way: judged as the manager
            // left it at the end, and on the way for what can be judged.
            if (!state.windows.isEmpty() && !state.find(state.front))
                QFAIL(qPrintable(QStringLiteral("line %1: no question in front").arg(line)));
        }
        QVERIFY(facts > 0);
        // Every place asked for, applied: what the person saw at the end.
        for (Window &w : state.windows)
            w.asked = false;
        const QString fault = broken(state);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
};

QTEST_APPLESS_MAIN(TestDesk)
#include "test_desk.moc"
