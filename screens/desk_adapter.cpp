#include "screens/desk_adapter.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "components/waiting_list.h"
#include "content/question_bank.h"
#include "desk/trace.h"
#include "screens/screen_window.h"
#include "screens/units.h"
#include "screens/window_facts.h"

namespace qorvanel {

namespace {

const QString ListName = QStringLiteral("list");
const QString MainName = QStringLiteral("MENTAL");

} // namespace

DeskAdapter::DeskAdapter(WindowFacts &facts, Windows windows, QObject *parent)
    : QObject(parent), m_facts(facts), m_windows(std::move(windows))
{
    if (const QByteArray path = qgetenv("QORVANEL_DESK_TRACE"); !path.isEmpty()) {
        m_trace = std::make_unique<QFile>(QString::fromLocal8Bit(path));
        if (!m_trace->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            m_trace.reset();
    }
    connect(&m_facts, &WindowFacts::person, this, [this](const desk::Input &input) { feed(input); });
    connect(&m_facts, &WindowFacts::activationAsked, this, [this](QWidget *w, int source) {
        if (const auto name = nameOf(w))
            feed(desk::ActivationAsked{*name, source});
    });
    connect(&m_facts, &WindowFacts::configured, this, &DeskAdapter::configuredLater);
    connect(&m_facts, &WindowFacts::frameChanged, this, &DeskAdapter::configuredLater);
    connect(&m_facts, &WindowFacts::mapped, this, [this](QWidget *w) {
        if (const auto name = nameOf(w))
            feed(desk::Restored{*name});
        configuredLater(w);
    });
    connect(&m_facts, &WindowFacts::shaded, this, [this](QWidget *w) {
        if (const auto name = nameOf(w))
            feed(desk::Shaded{*name});
    });
    connect(&m_facts, &WindowFacts::leftOtherWorkspaces, this, [this](QWidget *w) {
        if (const auto name = nameOf(w))
            feed(desk::LeftWorkspaces{*name});
    });
    // What the manager says is active, beside what the toolkit hears: a
    // manager may move the focus on with the toolkit none the wiser.
    connect(&m_facts, &WindowFacts::managerActivated, this, [this](QWidget *w) {
        if (auto *window = dynamic_cast<ScreenWindow *>(w); window && !window->unloading)
            activated(window);
    });
    connect(&m_facts, &WindowFacts::desktopShown, this, [this](bool shown) { feed(desk::DesktopShown{shown}); });
}

DeskAdapter::~DeskAdapter()
{
    delete m_list.data();
}

WaitingList *DeskAdapter::list() const
{
    return m_list && m_list->isVisible() ? m_list.data() : nullptr;
}

std::optional<QString> DeskAdapter::nameOf(QWidget *window) const
{
    auto *w = dynamic_cast<ScreenWindow *>(window);
    if (!w || w->unloading || (!m_state.find(w->name()) && w != m_main))
        return std::nullopt;
    return w->name();
}

void DeskAdapter::feed(const desk::Input &input)
{
    if (m_ended)
        return;
    if (m_trace) {
        m_trace->write(QJsonDocument(desk::toJson(input)).toJson(QJsonDocument::Compact) + '\n');
        m_trace->flush();
    }
    const QString frontBefore = m_state.front;
    desk::Step next = desk::step(std::move(m_state), input);
    m_state = std::move(next.state);
    // What the actions make the toolkit say comes back as new facts, each
    // stepped from the state this one left.
    for (const desk::Action &action : std::as_const(next.actions))
        apply(action);
    if (m_state.front != frontBefore)
        emit frontChanged(m_state.front);
}

void DeskAdapter::apply(const desk::Action &action)
{
    if (const auto *place = std::get_if<desk::Place>(&action)) {
        ScreenWindow *w = m_windows.find(place->window);
        if (!w || w->windowState() != Qt::WindowNoState)
            return;
        // Where no manager will answer (off an X server, a window not yet
        // on the desktop, a place it already has), the window is where it
        // was asked to be as soon as it is moved.
        const bool answered = !m_facts.live() || !w->isVisible() || w->pos() == place->at;
        w->move(place->at);
        if (answered)
            configuredLater(w);
    } else if (const auto *stack = std::get_if<desk::Stack>(&action)) {
        QList<QWidget *> order;
        for (const QString &name : stack->bottomToTop) {
            QWidget *w = name == ListName ? static_cast<QWidget *>(m_list.data()) : m_windows.find(name);
            if (w && w->isVisible())
                order << w;
        }
        m_facts.stack(order);
    } else if (const auto *activate = std::get_if<desk::Activate>(&action)) {
        // Once the event that led here is over: asked for while the
        // manager is still handing the focus about, it would be undone.
        QTimer::singleShot(0, this, [this, name = activate->window] {
            ScreenWindow *w = m_windows.find(name);
            if (m_ended || !w || w->unloading || name != m_state.front)
                return;
            if (!w->isVisible())
                return;
            if (!w->isActiveWindow())
                w->activateWindow();
            m_windows.focusTextBox(w);
        });
    } else if (const auto *unminimise = std::get_if<desk::Unminimise>(&action)) {
        QTimer::singleShot(0, this, [this, name = unminimise->window] {
            ScreenWindow *w = m_windows.find(name);
            if (m_ended || !w || w->unloading || !w->isMinimized())
                return;
            w->setWindowState(Qt::WindowNoState);
            w->show();
            // Off an X server nothing maps it again but this.
            if (!m_facts.live())
                feed(desk::Restored{name});
        });
    } else if (const auto *unshade = std::get_if<desk::Unshade>(&action)) {
        m_facts.unshade(m_windows.find(unshade->window));
    } else if (const auto *stick = std::get_if<desk::Stick>(&action)) {
        m_facts.keepOnEveryWorkspace(m_windows.find(stick->window));
    } else if (std::holds_alternative<desk::StopShowingDesktop>(action)) {
        m_facts.stopShowingDesktop();
    } else if (const auto *list = std::get_if<desk::ShowList>(&action)) {
        showList(*list);
    } else if (const auto *cover = std::get_if<desk::CoverScreen>(&action)) {
        if (m_main && m_main->geometry() != cover->area)
            m_main->setGeometry(cover->area);
    }
}

void DeskAdapter::showList(const desk::ShowList &list)
{
    if (list.entries.isEmpty()) {
        if (m_list)
            m_list->hide();
        return;
    }
    if (!m_list) {
        // A panel of the desktop beside the main screen, which the window
        // manager keeps above every window: no question covers it.
        m_list = new WaitingList;
        m_list->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                               | Qt::WindowDoesNotAcceptFocus);
        m_list->setAttribute(Qt::WA_ShowWithoutActivating);
        m_list->setAttribute(Qt::WA_X11DoNotAcceptFocus);
        m_list->winId();
        m_facts.makePanel(m_list);
        connect(m_list, &WaitingList::chosen, this, &DeskAdapter::chosen);
    }
    QList<WaitingEntry> entries;
    for (const desk::ListEntry &e : list.entries)
        entries.append({e.window, e.number});
    m_list->setEntries(entries);
    if (m_list->geometry() != list.place)
        m_list->setGeometry(list.place);
    if (!m_list->isVisible())
        m_list->show();
    // Without a manager nothing keeps it above: a list shown anew goes on top.
    if (!m_state.managed)
        m_list->raise();
}

void DeskAdapter::configuredLater(QWidget *window)
{
    // Where the manager put a window is read once the toolkit has taken the
    // event in.
    QTimer::singleShot(0, this, [this, guard = QPointer<QWidget>(window)] {
        if (guard)
            configured(guard);
    });
}

void DeskAdapter::configured(QWidget *window)
{
    const auto name = nameOf(window);
    if (!name)
        return;
    const QRect frame = window->frameGeometry(), client = window->geometry();
    QMargins extents(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                     frame.bottom() - client.bottom());
    if (const int title = m_facts.titleHeight(window); title >= 0)
        extents.setTop(title);
    feed(desk::Configured{*name, frame, extents});
}

void DeskAdapter::screenChanged()
{
    if (!m_main || m_ended)
        return;
    QScreen *screen = m_main->screen() ? m_main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const bool managed = m_facts.managed();
    // Without a manager nothing keeps windows off a task bar: the whole
    // screen is the desktop.
    const QRect area = managed ? screen->availableGeometry() : screen->geometry();
    const QList<QRect> free = m_windows.keptFree();
    if (area == m_state.area && free == m_state.keepFree && managed == m_state.managed && !m_state.area.isNull())
        return;
    feed(desk::ScreenChanged{area, free, managed});
}

void DeskAdapter::mainShown(ScreenWindow *main)
{
    m_main = main;
    main->installEventFilter(this);
    const auto follow = [this] {
        QScreen *screen = m_main ? m_main->screen() : nullptr;
        if (screen == m_screen)
            return;
        if (m_screen)
            disconnect(m_screen, nullptr, this, nullptr);
        m_screen = screen;
        if (screen) {
            connect(screen, &QScreen::availableGeometryChanged, this, &DeskAdapter::screenChanged);
            connect(screen, &QScreen::geometryChanged, this, &DeskAdapter::screenChanged);
        }
    };
    follow();
    if (QWindow *handle = main->windowHandle())
        connect(handle, &QWindow::screenChanged, this, [this, follow] {
            follow();
            screenChanged();
        });
    screenChanged();
}

bool DeskAdapter::eventFilter(QObject *watched, QEvent *event)
{
    // The clock and "SALIR" go where the main screen goes.
    if (watched == m_main && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        QTimer::singleShot(0, this, &DeskAdapter::screenChanged);
    return false;
}

void DeskAdapter::opened(ScreenWindow *window, const QString &inWindowOf)
{
    if (!m_main)
        return;
    if (!std::exchange(m_questionsCame, true)) {
        // Asked for with the first question, not at start-up: the main
        // screen alone needs neither the list's metrics nor the presses.
        m_state.listMetrics = {.width = WaitingList::PanelWidth, .fixed = WaitingList::fixedHeight(),
                               .perEntry = WaitingList::EntryStep, .spacing = WaitingList::Spacing};
        m_facts.listen();
    }
    screenChanged();
    const QuestionScreen *question = findQuestion(window->name());
    feed(desk::Opened{.window = window->name(), .number = question ? question->number : 0, .client = window->size(),
                      .home = pixels(window->definition().rect).topLeft(), .inWindowOf = inWindowOf});
}

void DeskAdapter::closed(const QString &name)
{
    feed(desk::Closed{name});
}

void DeskAdapter::chosen(const QString &name)
{
    feed(desk::ListChosen{name});
}

void DeskAdapter::ended()
{
    m_ended = true;
    if (m_list) {
        m_list->hide();
        m_list->deleteLater();
    }
}

void DeskAdapter::activated(ScreenWindow *window)
{
    // The person's presses and the pagers' requests that led here are
    // heard first.
    m_facts.drain();
    if (window->arranged())
        m_windows.focusTextBox(window);
    // Heard from the toolkit and from the manager both: told once.
    if ((window->arranged() || window->name() == MainName) && std::exchange(m_active, window->name()) != window->name())
        feed(desk::Activated{window->name()});
}

void DeskAdapter::stateChanged(ScreenWindow *window)
{
    if (window->arranged() && m_state.find(window->name())) {
        if (window->isMinimized()) {
            m_facts.drain();
            feed(desk::Minimised{window->name()});
            return;
        }
        // Given back: mapped again (MapNotify says so too), or no longer
        // hidden (a manager that hides shaded windows, as metacity does).
        if (window->windowState() == Qt::WindowNoState && m_state.find(window->name())->minimised)
            feed(desk::Restored{window->name()});
    }
    // A question maximised (openbox offers the button whatever the window
    // asks for) would cover every waiting title; the main screen minimised
    // would leave nothing of the test: each goes back to its own state.
    if (!window->definition().refusesFrameClose || (!m_state.managed && !window->arranged()))
        return;
    const Qt::WindowState own =
        window->definition().windowState == WindowState::Maximized ? Qt::WindowMaximized : Qt::WindowNoState;
    if (window->isMinimized() && window->arranged())
        return; // the desk gives it back
    if (window->windowState() == own)
        return;
    QTimer::singleShot(0, window, [window, own] {
        if (window->unloading || window->windowState() == own)
            return;
        window->setWindowState(own);
        window->show();
    });
}

void DeskAdapter::moved(ScreenWindow *window)
{
    // On an X server the manager says where a window is (ConfigureNotify);
    // off one, the toolkit's move is all there is.
    if (!m_facts.live() && window->arranged())
        configured(window);
}

} // namespace qorvanel
