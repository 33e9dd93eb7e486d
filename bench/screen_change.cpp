// Measures, on a real X server, the change from one question to the next:
// from the click on an answer to the next question's window shown and
// painted, over all ninety; then the memory with 89 skipped screens open.
// Prints one JSON object.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "content/question_bank.h"
#include "engine/program.h"
#include "screens/application_setup.h"
#include "screens/catalog.h"
#include "screens/qt_host.h"

using namespace qorvanel;

namespace {

// Notes the first paint of each top-level window after it is shown.
class PaintWatch : public QObject {
public:
    QWidget *target = nullptr;
    bool painted = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && target && object->isWidgetType()
            && static_cast<QWidget *>(object)->window() == target)
            painted = true;
        return false;
    }
};

long peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void drain()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Clicks a control and waits until the screen it opens is shown and painted.
double changeTo(QtHost &host, PaintWatch &watch, const QString &screen, const QString &control,
                const QString &next)
{
    QWidget *w = host.control(screen, control);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    watch.target = host.window(next);
    watch.painted = false;
    while (!(watch.target && watch.target->windowHandle() && watch.target->windowHandle()->isExposed()
             && watch.painted)) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        watch.target = host.window(next);
        if (timer.elapsed() > 5000)
            break;
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    drain();
    return ms;
}

// The baseline: a bare top-level window of a question's size, shown and
// painted, the same way; what the window system itself takes.
QJsonArray bareWindows(PaintWatch &watch)
{
    QJsonArray times;
    for (int i = 0; i < 30; ++i) {
        auto *w = new QWidget;
        w->resize(309, 241);
        w->move(150, 156);
        QElapsedTimer timer;
        timer.start();
        w->show();
        watch.target = w;
        watch.painted = false;
        while (!(w->windowHandle() && w->windowHandle()->isExposed() && watch.painted) && timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        times.append(timer.nsecsElapsed() / 1e6);
        delete w;
        drain();
    }
    return times;
}

// Creation of every screen from its definition, Load included, until it is
// shown: the host's own work, without waiting for the window manager.
int createEveryScreen()
{
    Program program;
    QtHost host(screenDefinition, program);
    program.attach(host);
    host.setQuitOnEnd(false);
    host.ShowScreen(QStringLiteral("MENTAL")); // the results screen closes it; keep one for it to close
    host.warmUp(); // as the program does once the main screen is up
    drain();
    QJsonObject times;
    for (const QString &name : allScreenNames()) {
        if (name == QLatin1String("MENTAL"))
            continue;
        QElapsedTimer timer;
        timer.start();
        host.ShowScreen(name);
        times.insert(name, timer.nsecsElapsed() / 1e6);
        if (host.IsLoaded(name))
            host.UnloadScreen(name);
        if (!host.IsLoaded(QStringLiteral("MENTAL")))
            host.ShowScreen(QStringLiteral("MENTAL"));
        drain();
    }
    host.UnloadScreen(QStringLiteral("MENTAL"));
    drain();
    QElapsedTimer timer;
    timer.start();
    host.ShowScreen(QStringLiteral("MENTAL"));
    times.insert(QStringLiteral("MENTAL"), timer.nsecsElapsed() / 1e6);
    std::fputs(QJsonDocument(QJsonObject{{"create_ms", times}}).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication();
    const bool skipAll = app.arguments().contains(QStringLiteral("--skip-all"));
    if (app.arguments().contains(QStringLiteral("--create-all")))
        return createEveryScreen();

    Program program;
    QtHost host(screenDefinition, program);
    program.attach(host);
    host.setQuitOnEnd(false);
    PaintWatch watch;
    app.installEventFilter(&watch);

    host.ShowScreen(QStringLiteral("MENTAL"));
    host.warmUp();
    if (!QTest::qWaitForWindowExposed(host.window(QStringLiteral("MENTAL"))))
        return 1;
    drain();
    const long before = peakKib();

    QElapsedTimer whole;
    whole.start();
    QJsonArray changes;
    changes.append(changeTo(host, watch, QStringLiteral("MENTAL"), QStringLiteral("Command1"), QStringLiteral("Form1")));
    for (const QuestionScreen &q : questionBank()) {
        if (q.number == 90)
            break;
        const QString control = skipAll ? q.skipPicture
            : q.kind == QuestionKind::TypedEntry ? q.acceptButton : q.countedOption;
        changes.append(changeTo(host, watch, q.screenName, control, q.nextScreen));
    }
    // The last question, the age and the results, to the credits.
    if (!skipAll) {
        changes.append(changeTo(host, watch, QStringLiteral("Form90"), QStringLiteral("Command1"), QStringLiteral("Form91")));
        QTest::keyClicks(host.control(QStringLiteral("Form91"), QStringLiteral("tezlo")), QStringLiteral("240"));
        changeTo(host, watch, QStringLiteral("Form91"), QStringLiteral("Command1"), QStringLiteral("Form92"));
        changeTo(host, watch, QStringLiteral("Form92"), QStringLiteral("Command1"), QStringLiteral("FORM94"));
    }
    const double wholeMs = whole.nsecsElapsed() / 1e6;
    QCoreApplication::processEvents();
    const QJsonArray bare = skipAll ? QJsonArray() : bareWindows(watch);
    const QJsonObject result{{"changes_ms", changes}, {"bare_window_ms", bare}, {"whole_run_ms", wholeMs},
                             {"peak_kib_before", qint64(before)},
                             {"peak_kib", qint64(peakKib())},
                             {"open_screens", int(host.loadedScreens().size())}};
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
