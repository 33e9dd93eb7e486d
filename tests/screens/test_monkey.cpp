// A seeded random walk through the real widgets: clicks anywhere, double
// clicks, typing, Enter, Escape, Tab, Space, windows closed through their
// frame and bursts of clock ticks, over whatever screens are open. After
// every event the rules of a test must still hold. A failure prints the
// seed and the shortest list of events that still breaks a rule.
//
//   test_monkey SEED EVENTS

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <cstdio>
#include <optional>
#include <random>

#include "components/led_display.h"
#include "components/waiting_list.h"
#include "screens/window_facts.h"
#include "content/question_bank.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

namespace {

enum class Kind { Click, ClickControl, DoubleClick, Type, Key, Close, Activate, HandBack, Minimise, Maximise, Ticks };

// The messages a walk that breaks no rule still logs, each seen over forty
// seeds of five thousand events and left out of the log: the offscreen
// platform has no window system, so it cannot raise a window (the host
// raises every screen it shows or brings forward) nor pass size hints on
// (the fixed-size screens set them). No critical message is expected.
bool expectedMessage(QtMsgType type, const QString &message)
{
    return type == QtWarningMsg
        && (message == QLatin1String("This plugin does not support raise()")
            || message == QLatin1String("This plugin does not support propagateSizeHints()"));
}

// The first critical message of a walk: a screen operation that failed (a
// misspelt screen or control) breaks a rule like any other.
std::optional<QString> criticalMessage;

struct Event {
    Kind kind;
    QString window; // the window's title, or its screen name
    QString control;
    QPoint at;
    QString text;
    int key = 0;
    int count = 0;

    QString describe() const
    {
        switch (kind) {
        case Kind::Click: return QStringLiteral("click %1 at %2,%3").arg(window).arg(at.x()).arg(at.y());
        case Kind::ClickControl: return QStringLiteral("click %1/%2").arg(window, control);
        case Kind::DoubleClick: return QStringLiteral("double click %1/%2").arg(window, control);
        case Kind::Type: return QStringLiteral("type \"%1\" on %2").arg(text, window);
        case Kind::Key: return QStringLiteral("key %1 on %2").arg(key, 0, 16).arg(window);
        case Kind::Close: return QStringLiteral("close %1").arg(window);
        case Kind::Activate: return QStringLiteral("activate %1").arg(window);
        case Kind::HandBack: return QStringLiteral("hand back %1").arg(window);
        case Kind::Minimise: return QStringLiteral("minimise %1").arg(window);
        case Kind::Maximise: return QStringLiteral("maximise %1").arg(window);
        case Kind::Ticks: return QStringLiteral("%1 ticks").arg(count);
        }
        return {};
    }
};

// Top-level windows a person could reach: the screens and message boxes.
QList<QWidget *> reachable()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            windows << w;
    std::sort(windows.begin(), windows.end(), [](QWidget *a, QWidget *b) {
        return a->objectName() + a->windowTitle() < b->objectName() + b->windowTitle();
    });
    return windows;
}

QWidget *findWindow(const QString &name)
{
    for (QWidget *w : reachable())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

QList<QWidget *> controlsOf(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *c : window->findChildren<QWidget *>())
        if (!c->objectName().isEmpty() && c->isVisibleTo(window)
            && (c->focusPolicy() != Qt::NoFocus || c->objectName().startsWith(QLatin1String("waiting-"))))
            controls << c;
    std::sort(controls.begin(), controls.end(), [](QWidget *a, QWidget *b) { return a->objectName() < b->objectName(); });
    return controls;
}

QWidget *findControl(QWidget *window, const QString &name)
{
    for (QWidget *c : controlsOf(window))
        if (c->objectName() == name)
            return c;
    return nullptr;
}

// Key events carrying the text, as a keyboard with any layout sends them
// (QTest::keyClicks knows only ASCII).
void typeText(QWidget *target, const QString &text)
{
    QPointer<QWidget> guard(target);
    for (QChar c : text) {
        if (!guard)
            return;
        QKeyEvent press(QEvent::KeyPress, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(guard, &press);
        if (!guard)
            return;
        QKeyEvent release(QEvent::KeyRelease, c == QLatin1Char(' ') ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(guard, &release);
    }
}

class Walk {
public:
    explicit Walk(std::uint32_t seed) : m_random(seed) { restart(); }

    // Makes the next event from what is on screen now.
    Event next()
    {
        const QList<QWidget *> windows = reachable();
        const int roll = pick(100);
        if (windows.isEmpty() || roll < 6)
            return {.kind = Kind::Ticks, .count = 1 + pick(roll < 2 ? 900 : 60)};
        // Mostly the newest question, as a person works on the front window.
        QWidget *window = windows.at(pick(int(windows.size())));
        if (pick(2) == 0) {
            int newest = 0;
            for (QWidget *w : windows)
                if (const QuestionScreen *q = findQuestion(w->objectName()); q && q->number > newest) {
                    newest = q->number;
                    window = w;
                }
        }
        const QString name = window->objectName();
        const QList<QWidget *> controls = controlsOf(window);
        auto pickControl = [&] {
            // Leaving the program is a click like any other, but a rare one,
            // so that walks get deep into the test.
            QString control = controls.at(pick(int(controls.size())))->objectName();
            for (int tries = 0; isExit(name, control) && tries < 5 && pick(50) != 0; ++tries)
                control = controls.at(pick(int(controls.size())))->objectName();
            return control;
        };
        if (roll < 50 && !controls.isEmpty())
            return {.kind = Kind::ClickControl, .window = name, .control = pickControl()};
        if (roll < 60 && !controls.isEmpty())
            return {.kind = Kind::DoubleClick, .window = name, .control = pickControl()};
        if (roll < 75)
            return {.kind = Kind::Click, .window = name, .at = {pick(qMax(1, window->width())), pick(qMax(1, window->height()))}};
        if (roll < 85) {
            static const QStringList texts = {"27", "j", "SRQ", "8,5", "2/5", "400", "0", "-3", "ñ", " ", "abc",
                                              "186", "41262102", "1140", "9 ", "x"};
            return {.kind = Kind::Type, .window = name, .text = texts.at(pick(int(texts.size())))};
        }
        if (roll < 93) {
            static const int keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space};
            return {.kind = Kind::Key, .window = name, .key = keys[pick(5)]};
        }
        // What a window manager does to a window: bring it forward (a click
        // on its title, Alt+Tab), hand it the focus of its own accord,
        // minimise or maximise it (a button, a key).
        if (roll < 95)
            return {.kind = Kind::Activate, .window = name};
        if (roll < 96)
            return {.kind = Kind::HandBack, .window = name};
        if (roll < 97)
            return {.kind = Kind::Minimise, .window = name};
        if (roll < 98)
            return {.kind = Kind::Maximise, .window = name};
        return {.kind = Kind::Close, .window = name};
    }

    // Plays one event and checks the rules; the broken rule, if any.
    std::optional<QString> play(const Event &e)
    {
        const QSet<QString> before = questionsOpen();
        m_lastKind = e.kind == Kind::Ticks ? QStringLiteral("clock ticks") : e.describe().section(QLatin1Char(' '), 0, 1);
        const int countBefore = m_h->test().CorrectAnswers;
        bool mayEnd = false;
        QWidget *window = e.kind == Kind::Ticks ? nullptr : findWindow(e.window);
        if (e.kind != Kind::Ticks && !window)
            return std::nullopt; // that window is gone in this replay
        switch (e.kind) {
        case Kind::Ticks:
            for (int i = 0; i < e.count && !m_h->host.hasEnded(); ++i) {
                if (m_h->host.timerInterval("MENTAL", "Timer1") > 0) {
                    ++m_ticks;
                    m_h->host.fireTick("MENTAL", "Timer1");
                    mayEnd |= m_ticks >= 2700;
                    if (m_ticks == 2700 && !m_h->host.hasEnded())
                        return QStringLiteral("the 2700th tick did not end the program");
                }
            }
            break;
        case Kind::ClickControl:
        case Kind::DoubleClick: {
            QPointer<QWidget> c = findControl(window, e.control);
            if (!c)
                return std::nullopt;
            mayEnd = isExit(e.window, e.control) || m_h->host.loadedScreens().size() <= 1;
            QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
            if (e.kind == Kind::DoubleClick && c)
                QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
            break;
        }
        case Kind::Click: {
            QWidget *target = window->childAt(e.at);
            const QPoint at = target ? target->mapFrom(window, e.at) : e.at;
            if (target)
                mayEnd = isExit(e.window, target->objectName());
            QTest::mouseClick(target ? target : window, Qt::LeftButton, {}, at);
            break;
        }
        case Kind::Type: {
            QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
            // A blank typed on a focused button presses it, as Space does.
            mayEnd = e.text.contains(QLatin1Char(' ')) && isExit(e.window, focus->objectName());
            typeText(focus, e.text);
            break;
        }
        case Kind::Key: {
            QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
            mayEnd = isExit(e.window, focus->objectName());
            QTest::keyClick(focus, Qt::Key(e.key));
            break;
        }
        case Kind::Close:
            mayEnd = m_h->host.loadedScreens().size() <= 1;
            window->close();
            break;
        case Kind::Activate:
        case Kind::HandBack:
            // A click on its title (the press comes first), or the window
            // manager's own hand-back. The list of waiting questions takes
            // no focus.
            if (window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
                break;
            if (e.kind == Kind::Activate)
                m_h->press(window);
            window->activateWindow();
            if (e.kind == Kind::Activate)
                m_h->release();
            break;
        case Kind::Minimise:
            window->showMinimized();
            break;
        case Kind::Maximise:
            window->showMaximized();
            break;
        }
        m_h->settle();
        return check(before, countBefore, mayEnd);
    }

    bool ended() const { return m_h->host.hasEnded(); }
    int deepest() const { return m_deepest; }
    QMap<QString, int> endings;
    void restart()
    {
        m_h = std::make_unique<Harness>();
        m_h->host.ShowScreen("MENTAL");
        m_opened.clear();
        m_ticks = 0;
        m_mainWindow = m_h->host.window("MENTAL");
    }

private:
    int pick(int n) { return int(m_random() % std::uint32_t(n)); }

    static bool isExit(const QString &window, const QString &control)
    {
        return (control == QLatin1String("Command4") && window == QLatin1String("MENTAL"))
            || (control == QLatin1String("Command1") && window == QLatin1String("FORM94"));
    }

    QSet<QString> questionsOpen() const
    {
        QSet<QString> open;
        for (const QString &s : m_h->host.loadedScreens())
            if (findQuestion(s))
                open.insert(s);
        return open;
    }

    std::optional<QString> check(const QSet<QString> &before, int countBefore, bool mayEnd)
    {
        if (criticalMessage)
            return QStringLiteral("a critical message: ") + *criticalMessage;
        const TestState &t = m_h->test();
        if (m_h->host.hasEnded()) {
            ++endings[m_lastKind];
            return mayEnd ? std::nullopt : std::optional<QString>(QStringLiteral("the program ended by itself"));
        }
        // A main screen opened afresh starts a new test: its questions may open again.
        if (m_h->host.window("MENTAL") && m_h->host.window("MENTAL") != m_mainWindow) {
            m_mainWindow = m_h->host.window("MENTAL");
            m_opened.clear();
            m_ticks = 0;
        }
        const QSet<QString> now = questionsOpen();
        // No question, nor the age entry, nor the main screen, stays
        // minimised (with the main screen over any task bar it would be out
        // of reach), and no question nor the age entry stays maximised
        // (it would cover the waiting titles).
        for (QWidget *w : QApplication::topLevelWidgets()) {
            const QString screen = w->property("screen").toString();
            const bool front = findQuestion(screen) || screen == u"Form91";
            if (!w->isVisible() || !(front || screen == u"MENTAL"))
                continue;
            if (w->isMinimized())
                return QStringLiteral("%1 stays minimised").arg(screen);
            if (front && (w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
                return QStringLiteral("%1 stays maximised").arg(screen);
        }
        // Every open question has a way back: it is the one in front, or
        // it has its entry in the list of waiting questions, in order.
        const WaitingList *list = m_h->host.waitingList();
        const QStringList listed = list ? list->screens() : QStringList();
        for (int i = 1; i < listed.size(); ++i)
            if (findQuestion(listed.at(i - 1))->number >= findQuestion(listed.at(i))->number)
                return QStringLiteral("the list is out of order: %1").arg(listed.join(u' '));
        QStringList unlisted;
        for (const QString &s : now)
            if (!listed.contains(s))
                unlisted << s;
        if (unlisted.size() > 1 || (unlisted.size() == 1 && m_h->host.IsLoaded(QStringLiteral("Form91"))
                                    && m_h->host.window(QStringLiteral("Form91"))->pos() == QPoint(5, 24)))
            return QStringLiteral("no way back to %1").arg(unlisted.join(u' '));
        for (const QString &s : listed)
            if (!now.contains(s))
                return QStringLiteral("the list names %1, which is not open").arg(s);
        for (const QString &s : now - before) {
            if (m_opened.contains(s))
                return QStringLiteral("%1 opened twice").arg(s);
            m_opened.insert(s);
            m_deepest = qMax(m_deepest, findQuestion(s)->number);
        }
        const int answered = int((before - now).size());
        if (t.CorrectAnswers < 0 || t.CorrectAnswers > 90)
            return QStringLiteral("CorrectAnswers is %1").arg(t.CorrectAnswers);
        if (t.CorrectAnswers - countBefore > answered || t.CorrectAnswers < countBefore)
            return QStringLiteral("CorrectAnswers went from %1 to %2 with %3 answered")
                .arg(countBefore).arg(t.CorrectAnswers).arg(answered);
        if (auto *seconds = qobject_cast<LedDisplay *>(m_h->host.control("MENTAL", "LedDisplay2"))) {
            auto *minutes = qobject_cast<LedDisplay *>(m_h->host.control("MENTAL", "LedDisplay1"));
            if (seconds->number() < 0 || seconds->number() > 60 || minutes->number() < 0 || minutes->number() > 44)
                return QStringLiteral("the clock reads %1:%2").arg(minutes->number()).arg(seconds->number());
            // After t ticks the seconds read (t - 1) % 60 + 1 and the minutes t / 60.
            const bool right = m_ticks == 0 ? seconds->number() == 0 && minutes->number() == 0
                                            : seconds->number() == (m_ticks - 1) % 60 + 1 && minutes->number() == m_ticks / 60;
            if (!right)
                return QStringLiteral("the clock reads %1:%2 after %3 ticks").arg(minutes->number()).arg(seconds->number()).arg(m_ticks);
        }
        return std::nullopt;
    }

    std::mt19937 m_random;
    std::unique_ptr<Harness> m_h;
    QSet<QString> m_opened;
    QWidget *m_mainWindow = nullptr;
    int m_ticks = 0;
    int m_deepest = 0;
    QString m_lastKind;
};

// Replays a list of events from a fresh program; the first broken rule.
std::optional<QString> replay(const std::vector<Event> &events)
{
    criticalMessage.reset();
    Walk walk(0);
    for (const Event &e : events) {
        if (walk.ended())
            walk.restart();
        if (auto failure = walk.play(e))
            return failure;
    }
    return std::nullopt;
}

// Delta debugging: drop chunks of events while the failure remains.
std::vector<Event> shrink(std::vector<Event> events)
{
    for (size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (size_t start = 0; start < events.size();) {
            std::vector<Event> fewer = events;
            fewer.erase(fewer.begin() + qsizetype(start), fewer.begin() + qsizetype(qMin(events.size(), start + chunk)));
            if (replay(fewer))
                events = fewer;
            else
                start += chunk;
        }
        if (chunk == 1)
            break;
    }
    return events;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpOnce();
    QtMessageHandler loud = [](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtDebugMsg || type == QtInfoMsg || expectedMessage(type, message))
            return;
        std::fprintf(stderr, "%s\n", qPrintable(message));
        if ((type == QtCriticalMsg || type == QtFatalMsg) && !criticalMessage)
            criticalMessage = message;
    };
    qInstallMessageHandler(loud);
    const std::uint32_t seed = argc > 1 ? std::uint32_t(std::strtoul(argv[1], nullptr, 10)) : 1;
    const int count = argc > 2 ? std::atoi(argv[2]) : 5000;

    Walk walk(seed);
    std::vector<Event> events;
    int runs = 1;
    for (int i = 0; i < count; ++i) {
        if (walk.ended()) {
            walk.restart();
            ++runs;
            events.clear(); // a replay starts from a fresh program too
        }
        const Event e = walk.next();
        events.push_back(e);
        if (auto failure = walk.play(e)) {
            std::printf("FAIL seed %u after %d events: %s\n", seed, i + 1, qPrintable(*failure));
            const std::vector<Event> shortest = shrink(events);
            std::printf("shortest list that breaks it (%zu events):\n", shortest.size());
            for (const Event &s : shortest)
                std::printf("  %s\n", qPrintable(s.describe()));
            std::printf("0 passed, 1 failed\n");
            return 1;
        }
    }
    std::printf("seed %u: %d events over %d runs of the program (deepest question %d), every rule held\n", seed,
                count, runs, walk.deepest());
    for (auto it = walk.endings.cbegin(); it != walk.endings.cend(); ++it)
        std::printf("  ended after \"%s\": %d\n", qPrintable(it.key()), it.value());
    std::printf("1 passed, 0 failed\n");
    return 0;
}
