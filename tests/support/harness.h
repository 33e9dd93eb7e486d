#pragma once
// A program and its Qt host wired as in the real application, for tests
// that drive the real widgets the way a person would.

#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "engine/program.h"
#include "screens/catalog.h"
#include "screens/qt_host.h"

namespace qorvanel::testing {

// The set-up every widget test starts with (fonts, style, palette).
void setUpOnce();

// Runs a suite as QTest::qExec does, except that every critical message
// fails the test function that was running: a screen operation on a
// misspelt screen or control only logs one, and Qt Test alone would just
// print it. A critical message outside any test function fails the suite.
int runFailingOnCriticals(QObject *suite, int argc, char **argv);
// A critical message the running test function provokes on purpose: it
// must come (Qt Test checks that) and does not fail the test. Qt Test's own
// ignoreMessage does not stop the failure.
void expectCritical(const QRegularExpression &pattern);

class Harness {
public:
    explicit Harness(ScreenCatalog catalog = screenDefinition);

    Program program;
    QtHost host;

    TestState &test() { return program.test(); }
    QWidget *widget(const QString &screen, const QString &control) const;

    // A real click: press and release on the control, then the event loop
    // and any deferred deletions, as after a person's click.
    void click(const QString &screen, const QString &control);
    // Two clicks delivered in one turn of the event loop: what a fast
    // double click looks like to the program.
    void doubleClick(const QString &screen, const QString &control);
    // A click on a point of a screen's client area, delivered through its
    // window as the window system delivers a person's click: whatever lies
    // on top there receives it.
    void clickAt(const QString &screen, QPoint at);
    // The same on the middle of a control, which must be what lies on top
    // there.
    void clickOver(const QString &screen, const QString &control);
    // A click on the screen's background: the point must lie inside the
    // client area and on no control.
    void clickBackground(const QString &screen, QPoint at = {5, 5});
    void type(const QString &screen, const QString &control, const QString &text);
    void settle();
    // The person's press on a window's title bar (where the manager draws
    // it: the top left of the frame), and the button's release, as the
    // X server would report them.
    void press(QWidget *window);
    void release();

    bool isShown(const QString &screen) const;

    // Answers question `number` on its screen, rightly or wrongly, as the
    // tests' own answer key (answer_key.h) says, never the bank.
    void answer(int number, bool right);
    void skip(int number);
};

} // namespace qorvanel::testing

// QTEST_MAIN with the program's application set-up.
#define QORVANEL_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char **argv)                                                                           \
    {                                                                                                         \
        QApplication app(argc, argv);                                                                         \
        qorvanel::testing::setUpOnce();                                                                       \
        TestClass tc;                                                                                         \
        return qorvanel::testing::runFailingOnCriticals(&tc, argc, argv);                                     \
    }

// QTEST_APPLESS_MAIN, failing on critical messages as above.
#define QORVANEL_APPLESS_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char **argv)                                                                           \
    {                                                                                                         \
        TestClass tc;                                                                                         \
        return qorvanel::testing::runFailingOnCriticals(&tc, argc, argv);                                     \
    }
