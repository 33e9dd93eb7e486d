#include "tests/support/harness.h"

#include "screens/window_facts.h"

#include <QApplication>
#include <QLineEdit>
#include <QWindow>
#include <cstdio>

#include "screens/application_setup.h"
#include "screens/screen_window.h"
#include "tests/support/answer_key.h"

namespace qorvanel::testing {

void setUpOnce()
{
    if (!setUpApplication())
        qFatal("the embedded fonts could not be loaded");
}

namespace {

// Tying an expectation to its function and data row keeps one that was never met from excusing a
// message in a later test.
struct ExpectedCritical {
    QRegularExpression pattern;
    QByteArray function; // the test function and data row that expect it
    QByteArray dataTag;
};

QtMessageHandler qtTestHandler = nullptr;
QList<ExpectedCritical> expectedCriticals;
bool criticalOutsideTests = false;

void failOnCritical(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Qt Test logs every message (and swallows the ones it was told to ignore).
    qtTestHandler(type, context, message);
    if (type != QtCriticalMsg)
        return;
    const QByteArray function = QTest::currentTestFunction();
    const QByteArray dataTag = QTest::currentDataTag();
    for (qsizetype i = 0; i < expectedCriticals.size(); ++i) {
        const ExpectedCritical &e = expectedCriticals.at(i);
        if (e.function == function && e.dataTag == dataTag && message.contains(e.pattern)) {
            // One expectation excuses one message: logging the same critical twice needs two
            // expectCritical calls.
            expectedCriticals.removeAt(i);
            return;
        }
    }
    // Qt Test has no current function here, so there is no test to fail; the flag carries the
    // failure to the end of the run.
    if (function.isEmpty()) {
        criticalOutsideTests = true;
        return;
    }
    QTest::qFail(qPrintable(QStringLiteral("critical message: ") + message), context.file, context.line);
}

} // namespace

int runFailingOnCriticals(QObject *suite, int argc, char **argv)
{
    QTest::qInit(suite, argc, argv);
    // Qt Test installs its handler in qInit; ours goes in front of it.
    qtTestHandler = qInstallMessageHandler(failOnCritical);
    int result = QTest::qRun();
    QTest::qCleanup(); // puts back the handler from before qInit
    if (criticalOutsideTests) {
        std::fprintf(stderr, "FAIL: a critical message was logged outside the test functions\n");
        // The result is the number of failures, so 0 becomes 1 while 3 stays 3.
        result = qMax(result, 1);
    }
    return result;
}

void expectCritical(const QRegularExpression &pattern)
{
    // Both registrations are needed, before the message is logged: this one fails the test if it
    // never comes, the list entry stops failOnCritical from failing it when it does.
    QTest::ignoreMessage(QtCriticalMsg, pattern);
    expectedCriticals.append({pattern, QTest::currentTestFunction(), QTest::currentDataTag()});
}

Harness::Harness(ScreenCatalog catalog) : host(std::move(catalog), program)
{
    program.attach(host);
    host.setQuitOnEnd(false);
    host.setRealTime(false);
    // The title bars a window manager would draw (openbox's), as its
    // frame facts would say.
    host.facts().assumeTitleHeight(20);
}

QWidget *Harness::widget(const QString &screen, const QString &control) const
{
    QWidget *w = host.control(screen, control);
    if (!w)
        qWarning("no control %s on %s", qPrintable(control), qPrintable(screen));
    return w;
}

void Harness::press(QWidget *window)
{
    host.facts().person(desk::Press{window->frameGeometry().topLeft() + QPoint(10, 2)});
}

void Harness::release()
{
    host.facts().person(desk::Release{});
}

void Harness::settle()
{
    QCoreApplication::processEvents();
    // processEvents leaves deleteLater requests pending, so they are delivered explicitly, after
    // the events that may have made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Harness::click(const QString &screen, const QString &control)
{
    QWidget *w = widget(screen, control);
    QVERIFY2(w, qPrintable(screen + QLatin1Char('/') + control));
    // The click goes straight to the widget, even if another one covers it; clickOver checks for
    // that.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    settle();
}

void Harness::doubleClick(const QString &screen, const QString &control)
{
    QWidget *w = widget(screen, control);
    QVERIFY(w);
    // Both clicks reach the widget before deferred deletions run.
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    settle();
}

void Harness::clickAt(const QString &screen, QPoint at)
{
    QWidget *w = host.window(screen);
    QVERIFY2(w && w->isVisible() && w->windowHandle(), qPrintable(screen));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, at);
    settle();
}

void Harness::clickOver(const QString &screen, const QString &control)
{
    QWidget *c = widget(screen, control);
    QVERIFY2(c && c->isVisible(), qPrintable(screen + QLatin1Char('/') + control));
    QWidget *window = c->window();
    // A direct child at (40, 30) sized 100 x 20 has its centre at (49, 9), which gives (89, 39) in
    // the window.
    const QPoint at = c->mapTo(window, c->rect().center());
    QWidget *onTop = window->childAt(at);
    // A child of the control, such as a label inside it, may be what lies there.
    QVERIFY2(onTop == c || c->isAncestorOf(onTop), qPrintable(control + QStringLiteral(" is not what lies at its middle")));
    clickAt(screen, at);
}

void Harness::clickBackground(const QString &screen, QPoint at)
{
    QWidget *w = host.window(screen);
    QVERIFY(w);
    // A point outside the client area, or on a control, is no background.
    const QString where = QStringLiteral("%1,%2 on %3").arg(at.x()).arg(at.y()).arg(screen);
    // A 300 x 200 window accepts x from 0 to 299 and y from 0 to 199.
    QVERIFY2(w->rect().contains(at),
             qPrintable(where + QStringLiteral(" lies outside its %1 x %2").arg(w->width()).arg(w->height())));
    const QWidget *onTop = w->childAt(at);
    // The screen's content fills its window: its own background is the
    // screen's background.
    if (onTop && onTop == static_cast<const ScreenWindow *>(w)->content())
        onTop = nullptr;
    QVERIFY2(!onTop, qPrintable(where + QStringLiteral(" lies on ") + (onTop ? onTop->objectName() : QString())));
    clickAt(screen, at);
}

void Harness::type(const QString &screen, const QString &control, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(widget(screen, control));
    QVERIFY(edit);
    edit->setFocus();
    // Text already in the field is not cleared first.
    QTest::keyClicks(edit, text);
}

bool Harness::isShown(const QString &screen) const
{
    QWidget *w = host.window(screen);
    return w && w->isVisible();
}

void Harness::answer(int number, bool right)
{
    const KeyRow &r = keyRow(number);
    if (r.typed()) {
        // A typed answer takes effect in two steps, entry and then the accept button; other
        // questions need one click on an option.
        type(r.screen, QStringLiteral("numero"), right ? r.rightEntry() : QStringLiteral("zz"));
        click(r.screen, r.acceptButton());
        return;
    }
    click(r.screen, right ? r.counted : r.wrongOption());
}

void Harness::skip(int number)
{
    click(keyRow(number).screen, keyRow(number).skipPicture);
}

} // namespace qorvanel::testing
