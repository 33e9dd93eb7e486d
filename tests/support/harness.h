#pragma once
// A program and its Qt host wired as in the real application, for tests
// that drive the real widgets the way a person would.

#include <QPushButton>
#include <QTest>

#include "engine/program.h"
#include "screens/catalog.h"
#include "screens/qt_host.h"

namespace qorvanel::testing {

// The set-up every widget test starts with (fonts, style, palette).
void setUpOnce();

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
    void clickBackground(const QString &screen, QPoint at = {5, 5});
    void type(const QString &screen, const QString &control, const QString &text);
    void settle();

    bool isShown(const QString &screen) const;
};

} // namespace qorvanel::testing

// QTEST_MAIN with the program's application set-up.
#define QORVANEL_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char **argv)                                                                           \
    {                                                                                                         \
        QApplication app(argc, argv);                                                                         \
        qorvanel::testing::setUpOnce();                                                                       \
        TestClass tc;                                                                                         \
        return QTest::qExec(&tc, argc, argv);                                                                 \
    }
