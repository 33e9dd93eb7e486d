// The screen model on real windows: geometry, clipping, stacking, focus,
// the screen lifecycle and the rejection of unknown names.

#include <QLineEdit>
#include <QRegularExpression>

#include "components/led_display.h"
#include "components/picture_box.h"
#include "components/text_label.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

namespace {

// A small screen that shows each rule of the model.
ScreenDefinition fixture()
{
    // Rectangles are left, top, width and height in twips, 15 to a pixel. Every figure is a
    // multiple of 15, so the pixel sizes expected below come out exact. Front and Back overlap on
    // purpose, and the tab indexes run against the list order for the three controls at its head,
    // so a test can tell the two orders apart.
    return {
        .name = "Fixture", .caption = "Fixture",
        .rect = {1500, 1500, 6000, 4500}, .backColor = LightGrey,
        .borderStyle = BorderStyle::Sizable,
        .controls = {
            button({.name = "Front", .rect = {300, 300, 1500, 375}, .tabIndex = 3, .caption = "Front"}),
            button({.name = "Back", .rect = {900, 450, 1500, 375}, .tabIndex = 2, .caption = "Back"}),
            textBox({.name = "Box", .rect = {3000, 300, 1200, 375}, .tabIndex = 1}),
            pictureBox({.name = "Holder", .rect = {300, -300, 1500, 1800}, .tabIndex = 4,
                        .children = {
                            label({.name = "Inner", .rect = {900, 600, 1500, 255}, .caption = "clipped"}),
                        }}),
            ledDisplay({.name = "Count", .rect = {3000, 1500, 1230, 975}}),
            label({.name = "Wrapped", .rect = {300, 2700, 1500, 1200},
                   .caption = QString("palabra ").repeated(40).trimmed()}),
        },
    };
}

// Puts the fixture ahead of the real screens. Any other name goes on to the real lookup, so an
// unknown name is refused by the same path as in the program.
std::optional<ScreenDefinition> catalog(QStringView name)
{
    if (name == u"Fixture")
        return fixture();
    return screenDefinition(name);
}

} // namespace

// Each test builds its own Harness, so no window or run-time change passes from one test to the
// next. Most look up the fixture through catalog; the maximized test uses the harness's default
// screens.
class TestScreenModel : public QObject {
    Q_OBJECT
private slots:
    void controlsStandAtTheirTwips()
    {
        Harness h(catalog);
        QVERIFY(h.host.ShowScreen("Fixture"));
        QCOMPARE(h.widget("Fixture", "Front")->geometry(), QRect(20, 20, 100, 25));
        // A negative top is kept, not clamped to the window: -300 / 15 = -20.
        QCOMPARE(h.widget("Fixture", "Holder")->geometry(), QRect(20, -20, 100, 120));
        QCOMPARE(h.host.window("Fixture")->windowTitle(), QStringLiteral("Fixture"));
        // The client area is the outer rectangle less the frame.
        QCOMPARE(h.host.window("Fixture")->size(), QSize((6000 - 120) / 15, (4500 - 405) / 15));
    }

    // The first control in the list must be the front one. Qt stacks the other way by default, a
    // later sibling above an earlier one, so the order has to be set deliberately.
    void firstSiblingLiesInFront()
    {
        Harness h(catalog);
        h.host.ShowScreen("Fixture");
        QWidget *window = h.host.window("Fixture");
        // Front (20..120, 20..45) and Back (60..160, 30..55) overlap at 80, 40.
        QCOMPARE(window->childAt(80, 40), h.widget("Fixture", "Front"));
        // This point is right of Front's edge at 120 and below its bottom at 45, so Back must show
        // there.
        QCOMPARE(window->childAt(150, 50), h.widget("Fixture", "Back"));
    }

    void containersClipTheirChildren()
    {
        Harness h(catalog);
        h.host.ShowScreen("Fixture");
        auto *holder = qobject_cast<PictureBox *>(h.widget("Fixture", "Holder"));
        QWidget *inner = h.widget("Fixture", "Inner");
        // Placed from the holder's client area, never moved; clipped by it.
        QCOMPARE(inner->parentWidget(), holder->container());
        QCOMPARE(inner->geometry(), QRect(60, 40, 100, 17));
        QCOMPARE(holder->container()->geometry(), holder->clientArea());
        // Inner runs from 60 to 160 across a holder 100 wide, so at most 40 of its 100 pixels can
        // show. Its geometry stays whole; only the visible part shrinks.
        QVERIFY(inner->visibleRegion().boundingRect().width() < inner->width());
        // The negative top lies above the window's edge: only part shows.
        QVERIFY(holder->visibleRegion().boundingRect().height() < holder->height());
    }

    void focusStartsOnTheLowestTabIndexAndFollowsIt()
    {
        Harness h(catalog);
        h.host.ShowScreen("Fixture");
        QWidget *box = h.widget("Fixture", "Box");
        // Asks the window for its own focus child, which does not depend on the window being the
        // active one.
        QCOMPARE(h.host.window("Fixture")->focusWidget(), box);
        // Qt's chain also holds widgets that refuse focus, so these equalities mean that nothing
        // at all stands between neighbouring tab indexes.
        QCOMPARE(box->nextInFocusChain(), h.widget("Fixture", "Back"));
        QCOMPARE(h.widget("Fixture", "Back")->nextInFocusChain(), h.widget("Fixture", "Front"));
        QCOMPARE(h.widget("Fixture", "Count")->focusPolicy(), Qt::NoFocus);
        QCOMPARE(h.widget("Fixture", "Wrapped")->focusPolicy(), Qt::NoFocus);
    }

    void unloadForgetsEveryRunTimeChange()
    {
        Harness h(catalog);
        h.host.ShowScreen("Fixture");
        // Four kinds of change: visibility, a number, printed text and typed text. Each is checked
        // after the reload against what the fixture defines.
        h.host.SetVisible("Fixture", "Front", false);
        h.host.SetNumber("Fixture", "Count", 42);
        h.host.PrintText("Fixture", "Holder", " 7");
        h.type("Fixture", "Box", "hola");
        QVERIFY(h.host.UnloadScreen("Fixture"));
        QVERIFY(!h.host.IsLoaded("Fixture"));
        h.settle();
        QVERIFY(h.host.ShowScreen("Fixture"));
        QVERIFY(h.widget("Fixture", "Front")->isVisible());
        QCOMPARE(qobject_cast<LedDisplay *>(h.widget("Fixture", "Count"))->number(), 0);
        QVERIFY(qobject_cast<PictureBox *>(h.widget("Fixture", "Holder"))->printedLines().isEmpty());
        QCOMPARE(h.host.GetText("Fixture", "Box"), QString());
    }

    void showingAShownScreenBringsItForward()
    {
        Harness h(catalog);
        h.host.ShowScreen("Fixture");
        QWidget *first = h.host.window("Fixture");
        QVERIFY(h.host.ShowScreen("Fixture"));
        // The same pointer shows that the second call reused the window and did not build another.
        QCOMPARE(h.host.window("Fixture"), first);
    }

    void unknownNamesAreRejectedLoudly()
    {
        Harness h(catalog);
        // Each expected message is announced before the call that logs it.
        expectCritical(QRegularExpression("ShowScreen: there is no screen named \"Nada\""));
        QVERIFY(!h.host.ShowScreen("Nada"));
        expectCritical(QRegularExpression("UnloadScreen: the screen \"Fixture\" is not loaded"));
        QVERIFY(!h.host.UnloadScreen("Fixture"));
        // Loaded now, so the next two calls fail on the control name and not on the screen.
        h.host.ShowScreen("Fixture");
        expectCritical(QRegularExpression("SetVisible: the screen \"Fixture\" has no control"));
        QVERIFY(!h.host.SetVisible("Fixture", "Nothing", false));
        expectCritical(QRegularExpression("SetNumber: the screen \"Fixture\" has no control"));
        QVERIFY(!h.host.SetNumber("Fixture", "Missing", 1));
    }

    void maximizedScreenKeepsStoredCoordinates()
    {
        Harness h;
        h.host.ShowScreen("MENTAL");
        QWidget *main = h.host.window("MENTAL");
        QVERIFY(main->isMaximized());
        QVERIFY(main->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(h.widget("MENTAL", "LedDisplay2")->geometry(), QRect(568, 0, 82, 65));
        QCOMPARE(h.widget("MENTAL", "Picture1")->geometry(), QRect(160, -80, 505, 577));
        // The clock separator, inside the picture, stands between the displays.
        QWidget *colon = h.widget("MENTAL", "Label1");
        // The separator's own position counts from the picture's container, so it is mapped to the
        // window before comparing.
        const QPoint onScreen = colon->mapTo(main, QPoint(0, 0));
        QCOMPARE(onScreen, QPoint(544 + 1, 8 + 1)); // the picture's frame is one pixel
        // The displays lie in front of the separator where they overlap.
        QCOMPARE(main->childAt(569, 30), h.widget("MENTAL", "LedDisplay2"));
        // Left of the display's edge at 568, so the separator is uncovered here.
        QCOMPARE(main->childAt(550, 30), colon);
    }

    void longLabelsWrapWhole()
    {
        Harness h(catalog);
        h.host.ShowScreen("Fixture");
        auto *l = qobject_cast<TextLabel *>(h.widget("Fixture", "Wrapped"));
        // Forty words of 8 characters with their blank, less the last blank trimmed off, make 319.
        QCOMPARE(l->text().size(), 40 * 8 - 1); // no cut at 255 characters
    }
};

QORVANEL_TEST_MAIN(TestScreenModel)
#include "test_screen_model.moc"
