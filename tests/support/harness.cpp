#include "tests/support/harness.h"

#include <QApplication>
#include <QLineEdit>

#include "screens/application_setup.h"

namespace qorvanel::testing {

void setUpOnce()
{
    if (!setUpApplication())
        qFatal("the embedded fonts could not be loaded");
}

Harness::Harness(ScreenCatalog catalog) : host(std::move(catalog), program)
{
    program.attach(host);
    host.setQuitOnEnd(false);
    host.setRealTime(false);
}

QWidget *Harness::widget(const QString &screen, const QString &control) const
{
    QWidget *w = host.control(screen, control);
    if (!w)
        qWarning("no control %s on %s", qPrintable(control), qPrintable(screen));
    return w;
}

void Harness::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Harness::click(const QString &screen, const QString &control)
{
    QWidget *w = widget(screen, control);
    QVERIFY2(w, qPrintable(screen + QLatin1Char('/') + control));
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

void Harness::clickBackground(const QString &screen, QPoint at)
{
    QWidget *w = host.window(screen);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    settle();
}

void Harness::type(const QString &screen, const QString &control, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(widget(screen, control));
    QVERIFY(edit);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

bool Harness::isShown(const QString &screen) const
{
    QWidget *w = host.window(screen);
    return w && w->isVisible();
}

} // namespace qorvanel::testing
