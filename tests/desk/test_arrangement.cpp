// The window arrangement as a rule, without an X server: where the waiting
// windows stand, what stands in front, and that every title stays in reach.

#include <QtTest>

#include "screens/application_setup.h"
#include "desk/arrangement.h"
#include "tests/support/harness.h"

using namespace qorvanel;

namespace {

// A question window with the frame a window manager draws: a title bar of
// `title` pixels and a one-pixel border, its own place at (150, 156).
ArrangedWindow question(int n, int slot = -1, int title = 20)
{
    return {.name = QStringLiteral("Form%1").arg(n), .frame = {319, 268 + title + 1}, .titleHeight = title,
            .home = {150, 156}, .shelfSlot = slot};
}

QList<ArrangedWindow> questions(int count, int title)
{
    QList<ArrangedWindow> windows;
    for (int n = 1; n <= count; ++n)
        windows << question(n, -1, title);
    return windows;
}

// The main screen's clock and "SALIR", and the list of waiting questions
// at the right of the desktop, as the program lays them out.
DesktopRoom roomOf(QSize desktop)
{
    return {.area = QRect(QPoint(0, 0), desktop),
            .keepFree = {QRect(472, 0, 73, 65), QRect(568, 0, 82, 65), QRect(552, 432, 81, 25)},
            .panel = QRect(desktop.width() - 120, 0, 120, desktop.height())};
}

QRect frameAt(const WindowPlace &place, const QList<ArrangedWindow> &windows)
{
    for (const ArrangedWindow &w : windows)
        if (w.name == place.name)
            return {place.position, w.frame};
    return {};
}

// Feeds an arrangement's slots back, as the host keeps them on its windows.
QList<ArrangedWindow> withSlots(QList<ArrangedWindow> windows, const Arrangement &a)
{
    for (ArrangedWindow &w : windows)
        for (const WindowPlace &p : a.places)
            if (p.name == w.name && p.shelfSlot >= 0)
                w.shelfSlot = p.shelfSlot;
    return windows;
}

QPoint placeOf(const Arrangement &a, const QString &name)
{
    for (const WindowPlace &p : a.places)
        if (p.name == name)
            return p.position;
    return {-1, -1};
}

} // namespace

class TestWindowArrangement : public QObject {
    Q_OBJECT
private slots:
    void everyTitleStaysInReach_data()
    {
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<int>("waiting");
        QTest::addColumn<int>("title");
        for (const QSize desktop : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)})
            for (const int waiting : {1, 2, 10, 45, 89})
                for (const int title : {20, 42})
                    QTest::addRow("%dx%d, %d waiting, %d px titles", desktop.width(), desktop.height(), waiting, title)
                        << desktop << waiting << title;
    }

    void everyTitleStaysInReach()
    {
        QFETCH(QSize, desktop);
        QFETCH(int, waiting);
        QFETCH(int, title);
        const DesktopRoom room = roomOf(desktop);
        // The newest question is in front; all the earlier ones wait.
        const QList<ArrangedWindow> windows = questions(waiting + 1, title);
        const QString front = windows.constLast().name;
        const Arrangement a = arrangeWindows(room, windows, front);

        QCOMPARE(int(a.places.size()), waiting + 1);
        QCOMPARE(a.places.constLast().name, front);
        QCOMPARE(a.places.constLast().shelfSlot, -1);
        const QRect frontFrame = frameAt(a.places.constLast(), windows);
        QCOMPARE(frontFrame.topLeft(), QPoint(150, 156)); // at its own place, where it fits
        QVERIFY(room.area.contains(frontFrame));
        QVERIFY(a.shelfRoom >= 1);

        QSet<int> taken;
        int onShelf = 0;
        for (int i = 0; i < a.places.size(); ++i) {
            const WindowPlace &p = a.places.at(i);
            const QRect frame = frameAt(p, windows);
            QVERIFY2(room.area.contains(frame), qPrintable(p.name));
            // Nothing covers the clock or "SALIR".
            for (const QRect &free : room.keepFree)
                QVERIFY2(!frame.intersects(free), qPrintable(p.name + QStringLiteral(" covers the main screen")));
            if (i + 1 == a.places.size())
                break;
            QVERIFY(p.shelfSlot >= 0);
            taken << p.shelfSlot;
            const QList<WindowPlace> above = a.places.mid(i + 1);
            if (p.behind) {
                // Beyond the shelf: wholly behind one window above it, so
                // that no sliver of a title lies over or under another.
                QVERIFY2(std::any_of(above.begin(), above.end(),
                                     [&](const WindowPlace &q) { return frameAt(q, windows).contains(frame); }),
                         qPrintable(p.name + QStringLiteral(" shows in part")));
                continue;
            }
            ++onShelf;
            // On the shelf: no window above, the one in front included,
            // and not the list, covers any of its title.
            const QRect strip = titleStrip(p.position, title);
            QVERIFY2(!strip.intersects(room.panel), qPrintable(p.name + QStringLiteral(" under the list")));
            for (const WindowPlace &q : above)
                QVERIFY2(!frameAt(q, windows).intersects(strip),
                         qPrintable(p.name + QStringLiteral(" covered by ") + q.name));
        }
        QCOMPARE(int(taken.size()), waiting); // one slot each
        QCOMPARE(onShelf, std::min(waiting, a.shelfRoom));
    }

    void theShelfDoesNotMoveWhenWindowsComeAndGo()
    {
        const DesktopRoom desktop = roomOf({1024, 768});
        // Questions 1 to 4 skipped, 5 in front.
        QList<ArrangedWindow> windows = questions(5, 20);
        const Arrangement before = arrangeWindows(desktop, windows, QStringLiteral("Form5"));
        windows = withSlots(windows, before);

        // Question 2 answered: the others keep their places.
        QList<ArrangedWindow> fewer = windows;
        fewer.removeAt(1);
        const Arrangement after = arrangeWindows(desktop, fewer, QStringLiteral("Form5"));
        for (const QString &name : QStringList{"Form1", "Form3", "Form4"})
            QCOMPARE(placeOf(after, name), placeOf(before, name));

        // Question 1 brought forward: it stands at its own place, in front;
        // question 5 waits at the first free place, the others stay.
        const Arrangement forward = arrangeWindows(desktop, windows, QStringLiteral("Form1"));
        QCOMPARE(forward.places.constLast().name, QStringLiteral("Form1"));
        QCOMPARE(placeOf(forward, QStringLiteral("Form1")), QPoint(150, 156));
        QCOMPARE(placeOf(forward, QStringLiteral("Form5")), placeOf(before, QStringLiteral("Form1")));
        for (const QString &name : QStringList{"Form2", "Form3", "Form4"})
            QCOMPARE(placeOf(forward, name), placeOf(before, name));

        // Answered there, question 1 goes; question 5 comes back in front and
        // the shelf is as it was.
        QList<ArrangedWindow> back = withSlots(windows, forward);
        back.removeFirst();
        const Arrangement again = arrangeWindows(desktop, back, QStringLiteral("Form5"));
        QCOMPARE(placeOf(again, QStringLiteral("Form5")), QPoint(150, 156));
        for (const QString &name : QStringList{"Form2", "Form3", "Form4"})
            QCOMPARE(placeOf(again, name), placeOf(before, name));
    }

    void aWindowOutsideTheDesktopComesBackOntoIt()
    {
        // The age entry's own place on a small desktop, and a question whose
        // place lies beyond the edge: both stand wholly on the desktop.
        const DesktopRoom desktop{.area = QRect(0, 0, 640, 480)};
        QList<ArrangedWindow> windows = {question(1)};
        windows[0].home = {500, 400};
        const Arrangement a = arrangeWindows(desktop, windows, QString());
        QCOMPARE(a.places.size(), 1);
        QVERIFY(desktop.area.contains(QRect(a.places.first().position, windows[0].frame)));
    }

    void theNewestIsInFrontWhenNoneIsNamed()
    {
        const Arrangement a = arrangeWindows(roomOf({1024, 768}), questions(3, 20), QStringLiteral("Form9"));
        QCOMPARE(a.places.constLast().name, QStringLiteral("Form3"));
        QVERIFY(arrangeWindows(roomOf({1024, 768}), {}, QString()).places.isEmpty());
    }

    // The program places its own windows, which a Wayland client cannot:
    // in a Wayland session it asks for XWayland, unless told otherwise.
    void waylandSessionsRunThroughXWayland_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QByteArray>("platform");
        QTest::newRow("X session") << QStringList{"DISPLAY=:0", "XDG_SESSION_TYPE=x11"} << QByteArray();
        QTest::newRow("Wayland with XWayland")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "XDG_SESSION_TYPE=wayland"} << QByteArray("xcb");
        QTest::newRow("Wayland named by the session only") << QStringList{"DISPLAY=:1", "XDG_SESSION_TYPE=wayland"}
                                                           << QByteArray("xcb");
        QTest::newRow("Wayland without XWayland") << QStringList{"WAYLAND_DISPLAY=wayland-0"} << QByteArray();
        QTest::newRow("the person's own choice")
            << QStringList{"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"} << QByteArray();
        QTest::newRow("tests offscreen") << QStringList{"DISPLAY=:0", "QT_QPA_PLATFORM=offscreen"} << QByteArray();
    }

    void waylandSessionsRunThroughXWayland()
    {
        QFETCH(QStringList, environment);
        QFETCH(QByteArray, platform);
        const auto lookUp = [&](const char *name) {
            for (const QString &entry : environment)
                if (entry.section(u'=', 0, 0) == QLatin1String(name))
                    return entry.section(u'=', 1).toUtf8();
            return QByteArray();
        };
        QCOMPARE(preferredPlatform(lookUp), platform);
    }
};

QORVANEL_APPLESS_TEST_MAIN(TestWindowArrangement)
#include "test_arrangement.moc"
