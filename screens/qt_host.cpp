#include "screens/qt_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "components/label_3d.h"
#include "components/led_display.h"
#include "components/nifto_meter.h"
#include "components/picture_box.h"
#include "components/text_label.h"
#include "components/waiting_list.h"
#include "content/question_bank.h"
#include "screens/control_builder.h"
#include "screens/screen_window.h"
#include "screens/units.h"
#include "screens/window_arrangement.h"
#include "screens/window_facts.h"

namespace qorvanel {

QtHost::QtHost(ScreenCatalog catalog, EventSink &sink, QObject *parent)
    : QObject(parent), m_catalog(std::move(catalog)), m_sink(sink), m_facts(new WindowFacts(this))
{
    qApp->installEventFilter(this);
    connect(m_facts, &WindowFacts::personPressed, this, &QtHost::personPressed);
    connect(m_facts, &WindowFacts::personReleased, this, &QtHost::personReleased);
    connect(m_facts, &WindowFacts::pointerCrossed, this, [this] {
        if (m_buttonHeld && !m_facts->buttonDown())
            personReleased();
    });
    connect(m_facts, &WindowFacts::frameChanged, this, [this](QWidget *w) {
        auto *window = dynamic_cast<ScreenWindow *>(w);
        if (window && window->arranged() && !m_ended && m_dispatchDepth == 0)
            arrangeWindows();
    });
    connect(m_facts, &WindowFacts::placeApplied, this, &QtHost::placeApplied);
    // A window shaded or sent to one workspace would take a question out
    // of reach: each comes back unshaded, on every workspace.
    connect(m_facts, &WindowFacts::shaded, this, [this](QWidget *w) {
        if (!m_ended)
            m_facts->unshade(w);
    });
    connect(m_facts, &WindowFacts::leftOtherWorkspaces, this, [this](QWidget *w) {
        if (!m_ended)
            m_facts->keepOnEveryWorkspace(w);
    });
}

QtHost::~QtHost()
{
    for (const QPointer<ScreenWindow> &w : std::as_const(m_screens))
        delete w.data();
    delete m_prepared.data();
    delete m_list.data();
}

void QtHost::warmUp()
{
    // What the first question needs, prepared while the person reads the
    // instructions: the bank, its layout metrics and the skip arrow.
    if (!m_ended)
        m_catalog(u"Form1");
    // The variant the picture boxes will load, into the cache they read.
    loadPicture(assetResourcePath(Asset::SkipArrow), qApp->devicePixelRatio());
}

void QtHost::applyGeometry(ScreenWindow *window)
{
    const ScreenDefinition &definition = window->definition();
    const QRect outer = pixels(definition.rect);
    const ClientSize twips = clientSize(definition);
    const QSize client(pixels(twips.width), pixels(twips.height));
    if (definition.borderStyle == BorderStyle::FixedSingle && definition.windowState != WindowState::Maximized)
        window->setFixedSize(client);
    else if (window->size() != client)
        window->resize(client);
    if (!window->isVisible())
        window->move(outer.topLeft());
}

ScreenWindow *QtHost::create(const ScreenDefinition &definition)
{
    auto *window = new ScreenWindow(this, definition);
    if (definition.icon != Asset::None)
        window->setWindowIcon(QIcon(assetResourcePath(definition.icon)));

    // Events find their screen through the content, which is the screen's
    // wherever it stands: a late event for a screen gone finds it unloading.
    QPointer<ScreenContent> content(window->content());
    buildControls(window, m_realTime,
                  {.dispatch = [this, content](const QString &control, EventType type) {
                       if (auto *w = content ? dynamic_cast<ScreenWindow *>(content->parentWidget()) : nullptr)
                           dispatch(w, control, type);
                   },
                   .clickable = [this, name = definition.name](const QString &control) {
                       return m_sink.handles({name, control, EventType::Click});
                   }});
    applyGeometry(window);
    return window;
}

bool QtHost::ShowScreen(const QString &screen)
{
    if (m_ended)
        return false;
    if (ScreenWindow *existing = m_screens.value(screen)) {
        existing->show();
        bringToFront(existing);
        return true;
    }
    ScreenWindow *window = nullptr;
    if (m_prepared && m_prepared->name() == screen) {
        window = m_prepared.data();
        m_prepared.clear();
    } else {
        const std::optional<ScreenDefinition> definition = m_catalog(screen);
        if (!definition) {
            qCritical("ShowScreen: there is no screen named \"%s\"", qPrintable(screen));
            return false;
        }
        window = create(*definition);
    }
    const ScreenDefinition *definition = &window->definition();
    window->values = m_sink.createValues(screen);
    m_screens.insert(screen, window);

    QPointer<ScreenWindow> guard(window);
    dispatch(window, QString(), EventType::Load);
    if (!guard || guard->unloading || m_ended)
        return true;

    if (window->arranged()) {
        m_showOrder.removeAll(nullptr);
        m_showOrder.append(window);
        // Inside a handler the window waits for the handler's end: if the
        // handler also unloads the question it was called from, this screen
        // moves into that window instead of mapping one of its own.
        if (m_dispatchDepth > 0 && definition->windowState != WindowState::Maximized) {
            m_pendingShows.append(window);
            return true;
        }
    }
    showWindow(window);
    return true;
}

void QtHost::prepareNext()
{
    // While the person reads the question in front, the one after it is
    // built, hidden: the click that answers only moves it in.
    if (m_ended || !m_front)
        return;
    const QuestionScreen *question = findQuestion(m_front->name());
    if (!question || m_screens.contains(question->nextScreen)
        || (m_prepared && m_prepared->name() == question->nextScreen))
        return;
    const QString next = question->nextScreen;
    QTimer::singleShot(0, this, [this, next] {
        if (m_ended || m_screens.contains(next) || (m_prepared && m_prepared->name() == next))
            return;
        const std::optional<ScreenDefinition> definition = m_catalog(next);
        if (!definition)
            return;
        delete m_prepared.data();
        m_prepared = create(*definition);
        // Styled and drawn once off screen, so that its texts are laid out
        // and their glyphs cached before it is shown.
        m_prepared->ensurePolished();
        m_prepared->content()->grab();
    });
}

void QtHost::showWindow(ScreenWindow *window)
{
    belongToMain(window);
    if (window->definition().windowState == WindowState::Maximized)
        window->showMaximized();
    else
        window->show();
    bringToFront(window);
}

void QtHost::showPending()
{
    // The screens shown by the handler that just ended. A question window
    // the handler unloaded takes the first of them in; the others get
    // windows of their own; windows left over go.
    const QList<QPointer<ScreenWindow>> pending = std::exchange(m_pendingShows, {});
    for (const QPointer<ScreenWindow> &p : pending) {
        if (!p || p->unloading || m_ended)
            continue;
        ScreenWindow *reused = nullptr;
        for (const QPointer<ScreenWindow> &spare : std::as_const(m_spareWindows))
            if (spare && spare->windowFlags() == p->windowFlags() && spare->isVisible() && !spare->isMinimized()) {
                reused = spare.data();
                break;
            }
        if (!reused) {
            showWindow(p);
            continue;
        }
        m_spareWindows.removeAll(reused);
        const Asset icon = reused->definition().icon;
        reused->exchangeScreens(*p);
        // The screen now stands in the window that stays; the object it was
        // created in holds what the unloaded screen left, never shown.
        m_screens.insert(reused->name(), reused);
        m_showOrder.removeAll(reused);
        if (const qsizetype at = m_showOrder.indexOf(p); at >= 0)
            m_showOrder.replace(at, reused);
        else
            m_showOrder.append(reused);
        p->deleteLater();
        if (reused->definition().icon != icon)
            reused->setWindowIcon(QIcon(assetResourcePath(reused->definition().icon)));
        applyGeometry(reused);
        reused->freshContent = true;
        reused->swallowRelease = false;
        if (QWidget *first = reused->content()->initialFocus)
            first->setFocus(Qt::OtherFocusReason);
        bringToFront(reused, reused == m_front);
    }
    for (const QPointer<ScreenWindow> &spare : std::exchange(m_spareWindows, {}))
        if (spare) {
            spare->hide();
            spare->deleteLater();
        }
}

bool QtHost::eventFilter(QObject *watched, QEvent *event)
{
    // After a question moved into the window of the one answered, the
    // second click of a double click begun there reaches the new question's
    // controls at the same place: it belongs to the screen before, and is
    // dropped, release included. A press of its own makes the screen's
    // double clicks its own again.
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    if (!watched->isWidgetType())
        return false;
    auto *window = dynamic_cast<ScreenWindow *>(static_cast<QWidget *>(watched)->window());
    if (!window)
        return false;
    switch (type) {
    case QEvent::MouseButtonPress: window->freshContent = false; return false;
    case QEvent::MouseButtonDblClick:
        if (!window->freshContent)
            return false;
        window->swallowRelease = true;
        return true;
    default:
        if (!window->swallowRelease)
            return false;
        window->swallowRelease = false;
        window->freshContent = false;
        return true;
    }
}

void QtHost::bringToFront(ScreenWindow *window, bool alreadyInFront)
{
    // A window that took in the next question is in front and active
    // already: asking again would only make the window manager restack.
    if (!alreadyInFront)
        window->raise();
    if (!alreadyInFront || !window->isActiveWindow())
        window->activateWindow();
    if (window->arranged()) {
        m_front = window;
        prepareNext();
    }
    m_screensChanged = true;
    focusTextBox(window);
}

void QtHost::belongToMain(ScreenWindow *window)
{
    // The questions and the age entry belong to the main screen: the window
    // manager keeps them above it, so a click on its background buries none.
    ScreenWindow *main = m_screens.value(QStringLiteral("MENTAL"));
    if (!main || main == window || !window->arranged())
        return;
    window->winId();
    main->winId();
    if (window->windowHandle() && main->windowHandle())
        window->windowHandle()->setTransientParent(main->windowHandle());
}

void QtHost::focusTextBox(ScreenWindow *window)
{
    // A screen that asks for typing has its text box focused whenever it
    // comes to the front, so that typing lands there.
    const QWidget *focused = window->focusWidget();
    if (focused && qobject_cast<const QLineEdit *>(focused) && focused->isVisibleTo(window))
        return;
    for (QWidget *w : std::as_const(window->controls))
        if (auto *edit = qobject_cast<QLineEdit *>(w); edit && edit->isVisibleTo(window) && edit->isEnabled()) {
            edit->setFocus(Qt::ActiveWindowFocusReason);
            return;
        }
}

QList<ScreenWindow *> QtHost::arrangedWindows() const
{
    QList<ScreenWindow *> windows;
    for (const QPointer<ScreenWindow> &w : m_showOrder)
        if (w && !w->unloading && w->isVisible())
            windows << w.data();
    return windows;
}

QList<QRect> QtHost::keptFree() const
{
    // The clock and "SALIR" stay free of every window while the test runs.
    QList<QRect> rects;
    for (const char *name : {"LedDisplay1", "LedDisplay2", "Command4"})
        if (QWidget *w = control(QStringLiteral("MENTAL"), QString::fromLatin1(name)); w && w->isVisibleTo(w->window()))
            rects << QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return rects;
}

WaitingList *QtHost::waitingList() const
{
    return m_list && m_list->isVisible() ? m_list.data() : nullptr;
}

void QtHost::placeWaitingList(const QList<ScreenWindow *> &waiting)
{
    QList<WaitingEntry> entries;
    for (ScreenWindow *w : waiting)
        if (const QuestionScreen *q = findQuestion(w->name()))
            entries.append({w->name(), q->number});
    if (entries.isEmpty()) {
        if (m_list)
            m_list->hide();
        return;
    }
    ScreenWindow *main = m_screens.value(QStringLiteral("MENTAL"));
    QScreen *display = main && main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    if (!m_list) {
        // A panel of the desktop beside the main screen, which the window
        // manager keeps above every window: no question covers it.
        m_list = new WaitingList;
        m_list->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                               | Qt::WindowDoesNotAcceptFocus);
        m_list->setAttribute(Qt::WA_ShowWithoutActivating);
        m_list->setAttribute(Qt::WA_X11DoNotAcceptFocus);
        m_list->setFont(qFont(FontSpec{}));
        if (QWidget *title = m_list->findChild<QWidget *>(QStringLiteral("waitingTitle")))
            title->setFont(qFont({.points = 10}));
        m_list->winId();
        m_facts->makePanel(m_list);
        connect(m_list, &WaitingList::chosen, this, [this](const QString &screen) { bringForward(screen); });
    }
    m_list->setEntries(entries);
    // At the right of the desktop, in the room the main screen's layout
    // leaves free there.
    const QRect area = display->availableGeometry();
    const QRect place(area.right() + 1 - WaitingList::PanelWidth, area.top(), WaitingList::PanelWidth,
                      m_list->heightFor(area.height()));
    if (m_list->geometry() != place)
        m_list->setGeometry(place);
    if (!m_list->isVisible())
        m_list->show();
}

void QtHost::arrangeWindows(bool restack)
{
    const QList<ScreenWindow *> windows = arrangedWindows();
    if (windows.isEmpty()) {
        placeWaitingList({});
        return;
    }
    QScreen *screen = windows.first()->screen() ? windows.first()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The front lost (the question in front answered): the newest open
    // question comes forward, and is made active, so that typing goes on.
    const bool frontLost = !m_front || m_front->unloading || !windows.contains(m_front.data());
    ScreenWindow *front = frontLost ? windows.constLast() : m_front.data();
    QList<ScreenWindow *> waiting = windows;
    waiting.removeAll(front);
    placeWaitingList(waiting);

    // A window just mapped has no frame the toolkit knows of yet: it gets
    // the frame the manager gave the others.
    QMargins frameMargins;
    for (ScreenWindow *w : windows) {
        const QRect frame = w->frameGeometry(), client = w->geometry();
        frameMargins = QMargins(client.left() - frame.left(), client.top() - frame.top(),
                                frame.right() - client.right(), frame.bottom() - client.bottom());
        if (!frameMargins.isNull())
            break;
    }
    QList<ArrangedWindow> input;
    for (ScreenWindow *w : windows) {
        QRect frame = w->frameGeometry();
        if (frame == w->geometry())
            frame = frame.marginsAdded(frameMargins);
        int title = m_facts->titleHeight(w);
        if (title < 0)
            title = w->geometry().top() - frame.top();
        input.append({.name = w->name(),
                      .frame = frame.size(),
                      .titleHeight = title,
                      .home = pixels(w->definition().rect).topLeft(),
                      .shelfSlot = w->shelfSlot});
    }
    const DesktopRoom room{.area = screen->availableGeometry(),
                           .keepFree = keptFree(),
                           .panel = waitingList() ? waitingList()->frameGeometry() : QRect()};
    const Arrangement arrangement = qorvanel::arrangeWindows(room, input, front->name());
    // Raised again only when the order changed, or when something else came
    // over them (the main screen, a window given back after minimising):
    // every raise is a restack, and an expose, for the window manager.
    QList<QPointer<ScreenWindow>> order;
    for (const WindowPlace &place : arrangement.places)
        order << QPointer<ScreenWindow>(m_screens.value(place.name));
    const bool raise = restack || order != m_raiseOrder;
    m_raiseOrder = order;
    m_awaitingPlace.removeAll(nullptr);
    for (const WindowPlace &place : arrangement.places) {
        ScreenWindow *w = m_screens.value(place.name);
        if (!w)
            continue;
        w->shelfSlot = place.shelfSlot >= 0 ? place.shelfSlot : w->shelfSlot;
        w->placed = place.position;
        // A window minimised or maximised is given back its state first
        // (windowStateChanged()), and its place after.
        if (w->pos() != place.position && w->windowState() == Qt::WindowNoState) {
            w->move(place.position);
            // Raised once the window manager has put it there: a window
            // raised on its way would cover, for a moment or for good,
            // the titles it is leaving.
            if (m_facts->live() && !m_awaitingPlace.contains(w))
                m_awaitingPlace.append(w);
        }
    }
    m_raisePending = m_raisePending || raise;
    if (m_awaitingPlace.isEmpty())
        raiseArranged();
    m_front = front;
    if (frontLost && front->isVisible()) {
        front->activateWindow();
        focusTextBox(front);
        prepareNext();
    }
}

void QtHost::raiseArranged()
{
    if (!std::exchange(m_raisePending, false))
        return;
    QList<QWidget *> order;
    for (const QPointer<ScreenWindow> &w : std::as_const(m_raiseOrder))
        if (w && m_screens.value(w->name()) == w && !w->unloading)
            order << w.data();
    m_facts->stack(order);
}

void QtHost::placeApplied(QWidget *window)
{
    auto *w = dynamic_cast<ScreenWindow *>(window);
    if (!w || !m_awaitingPlace.removeAll(w))
        return;
    m_awaitingPlace.removeAll(nullptr);
    if (m_awaitingPlace.isEmpty() && !m_ended)
        raiseArranged();
}

void QtHost::personPressed(bool pointer)
{
    m_personActed = true;
    ++m_pressSerial;
    if (pointer)
        m_buttonHeld = true;
    // A key may aim at any window (the manager's switcher); a button at the
    // window under the pointer, looked up only if an activation needs it
    // (the lookup asks the X server, which every click need not wait for).
    m_pressAnyWindow = !pointer;
    m_pressTarget = nullptr;
    m_pressTargetKnown = !pointer;
}

QWidget *QtHost::pressTarget()
{
    if (m_pressTargetKnown)
        return m_pressTarget;
    m_pressTargetKnown = true;
    const std::optional<QPoint> at = m_facts->pointerPosition();
    if (!at) {
        m_pressAnyWindow = true; // off an X server: the tests say which
        return nullptr;
    }
    // The topmost of the program's windows whose frame holds the pointer
    // (its title, for a window on the shelf).
    for (auto w = m_raiseOrder.crbegin(); w != m_raiseOrder.crend(); ++w)
        if (*w && !(*w)->unloading && (*w)->frameGeometry().contains(*at)) {
            m_pressTarget = w->data();
            break;
        }
    return m_pressTarget;
}

void QtHost::personReleased()
{
    m_buttonHeld = false;
    // A window dragged by its frame is let go: back to its place, and
    // the stacking as the arrangement has it (a manager may restack the
    // windows when a drag begins).
    const bool moved = std::exchange(m_movedWhileHeld, false);
    if ((moved || std::exchange(m_restackOnRelease, false)) && !m_ended)
        // After the release itself has reached the button it lets go of.
        QTimer::singleShot(0, this, [this] {
            if (!m_ended && m_dispatchDepth == 0)
                arrangeWindows(true);
        });
}

bool QtHost::bringForward(const QString &screen)
{
    ScreenWindow *window = m_screens.value(screen);
    if (m_ended || !window || window->unloading || !window->arranged())
        return false;
    if (window != m_front) {
        m_frontBefore = m_front;
        m_frontChangedAtPress = m_pressSerial;
    }
    // Whatever the window manager did to it: the desktop shown,
    // minimised, maximised, shaded, on another workspace.
    if (m_facts->showingDesktop())
        m_facts->stopShowingDesktop();
    if (window->windowState() != Qt::WindowNoState)
        window->setWindowState(Qt::WindowNoState);
    if (!window->isVisible())
        window->show();
    m_facts->unshade(window);
    m_facts->keepOnEveryWorkspace(window);
    m_front = window;
    m_personActed = false;
    arrangeWindows(true);
    window->activateWindow();
    focusTextBox(window);
    prepareNext();
    return true;
}

void QtHost::windowActivated(ScreenWindow *window)
{
    if (m_ended || m_dispatchDepth > 0)
        return;
    if (window->arranged()) {
        focusTextBox(window);
        if (window == m_front)
            return;
        // Brought forward by the person (a click on its title on the shelf,
        // or the manager's own switcher, a key): it goes to its own place in
        // front, the one it covered to the shelf. An activation no press
        // aimed at it came before is the window manager handing the focus
        // about: the question in front stays there, and active.
        const bool person = m_personActed && (pressTarget() == window || m_pressAnyWindow);
            if (!person) {
            // Only the focus goes back: a restack here would have xfwm4,
            // which focuses what is raised, hand the focus on again.
            QPointer<ScreenWindow> front = m_front;
            QTimer::singleShot(0, this, [front] {
                if (front && !front->unloading && front->isVisible() && !front->isActiveWindow())
                    front->activateWindow();
            });
            return;
        }
        m_frontBefore = m_front;
        m_frontChangedAtPress = m_pressSerial;
        m_front = window;
        m_personActed = false;
        QTimer::singleShot(0, this, [this] {
            if (!m_ended && m_dispatchDepth == 0)
                arrangeWindows();
        });
        return;
    }
    // The main screen came forward, by a click on its background or on
    // "SALIR": whatever belongs in front of it comes back over it. The
    // focus stays where the click put it: taken away while the button is
    // held, it would cancel the click on "SALIR".
    if (window->name() != u"MENTAL" || arrangedWindows().isEmpty())
        return;
    QTimer::singleShot(0, this, [this] {
        if (m_ended || arrangedWindows().isEmpty())
            return;
        // While the button is down the restack waits: xfwm4 focuses what is
        // raised, and a button that loses the focus while held lets the
        // click go.
        if (m_buttonHeld)
            m_restackOnRelease = true;
        else
            arrangeWindows(true);
    });
}

void QtHost::windowStateChanged(ScreenWindow *window)
{
    // Nothing that would lose the test may vanish or cover the others: a
    // window minimised has no task bar to come back from behind the main
    // screen, and a question maximised (openbox offers the button whatever
    // the window asks for) would cover every waiting title. Each comes back
    // to its own state: the main screen maximized, the others normal.
    if (m_ended || !window->definition().refusesFrameClose)
        return;
    const auto ownState = [](const ScreenWindow *w) {
        return w->definition().windowState == WindowState::Maximized ? Qt::WindowMaximized : Qt::WindowNoState;
    };
    if (window->windowState() == ownState(window))
        return;
    // What the manager activates after a minimise is its own hand-back,
    // whatever press asked for the minimise.
    if (window->isMinimized()) {
        m_personActed = false;
        // The desktop shown (Super+D): the manager is asked to give every
        // window back, as it would on its own way back.
        if (m_facts->showingDesktop()) {
            m_facts->stopShowingDesktop();
            return;
        }
    }
    // The question in front minimised is no skip: it comes back in front,
    // even where the manager has handed its activation on in the same
    // gesture.
    if (window->arranged() && window != m_front && window == m_frontBefore && m_frontChangedAtPress == m_pressSerial
        && window->isMinimized()) {
        m_front = window;
    }
    QPointer<ScreenWindow> guard(window);
    QTimer::singleShot(0, this, [this, guard, ownState] {
        if (!guard || guard->unloading || m_ended || guard->windowState() == ownState(guard))
            return;
        guard->setWindowState(ownState(guard));
        guard->show();
        if (!arrangedWindows().isEmpty())
            arrangeWindows(true);
        if (guard == m_front)
            guard->activateWindow();
    });
}

void QtHost::windowMoved(ScreenWindow *window)
{
    if (m_ended || window->unloading || window->placed == QPoint(-1, -1) || window->pos() == window->placed
        || window->windowState() != Qt::WindowNoState)
        return;
    // Moved by the person or the manager, not where the arrangement put
    // it: back to its place, once the drag is over (the button up).
    if (m_buttonHeld) {
        m_movedWhileHeld = true;
        return;
    }
    if (window->movesBackSince != m_pressSerial) {
        window->movesBackSince = m_pressSerial;
        window->movesBack = 0;
    }
    if (++window->movesBack > 3)
        return;
    if (m_dispatchDepth == 0)
        QTimer::singleShot(0, this, [this] {
            if (!m_ended && m_dispatchDepth == 0)
                arrangeWindows();
        });
}

bool QtHost::UnloadScreen(const QString &screen)
{
    ScreenWindow *window = find(screen, "UnloadScreen");
    if (!window)
        return false;
    window->unloading = true;
    m_screens.remove(screen);
    m_screensChanged = true;
    for (QTimer *t : std::as_const(window->timers))
        t->stop();
    if (m_dispatchDepth > 0 && window->arranged() && window->isVisible() && !window->isMinimized()) {
        // Its window may take in the screen the handler shows next: only
        // the content goes now, and the window waits for the handler's end.
        window->content()->hide();
        m_spareWindows.append(window);
        return true;
    }
    window->hide();
    // Deleted once the event loop is back: the handler that unloaded its
    // own screen may still be running, and clicks already queued for the
    // window are dropped by dispatch().
    window->deleteLater();
    return true;
}

void QtHost::screenClosedByFrame(ScreenWindow *window)
{
    if (m_ended || window->unloading)
        return;
    UnloadScreen(window->name());
    if (m_screens.isEmpty())
        EndProgram();
}

void QtHost::dispatch(ScreenWindow *window, const QString &control, EventType type)
{
    if (m_ended || window->unloading)
        return;
    if (!control.isEmpty()) {
        QWidget *w = window->controls.value(control);
        // A hidden control receives no clicks.
        if (type == EventType::Click && (!w || !w->isVisibleTo(window)))
            return;
    }
    const ScreenEvent event{window->name(), control, type};
    if (!m_sink.handles(event))
        return;
    ++m_dispatchDepth;
    m_sink.handle(event, window->values.get());
    --m_dispatchDepth;
    if (m_dispatchDepth == 0 && !m_ended)
        showPending();
    if (m_dispatchDepth == 0 && !m_ended) {
        if (m_screens.isEmpty()) {
            EndProgram();
        } else if (std::exchange(m_screensChanged, false)) {
            // The program chose what stands in front: the manager's focus
            // moves that follow are not the person's.
            m_personActed = false;
            arrangeWindows(); // only after screens came or went: a tick moves nothing
        }
    }
}

ScreenWindow *QtHost::find(const QString &screen, const char *operation) const
{
    ScreenWindow *window = m_screens.value(screen);
    if (!window && !m_ended)
        qCritical("%s: the screen \"%s\" is not loaded", operation, qPrintable(screen));
    return window;
}

QWidget *QtHost::findControl(const QString &screen, const QString &control, const char *operation) const
{
    ScreenWindow *window = find(screen, operation);
    if (!window)
        return nullptr;
    QWidget *w = window->controls.value(control);
    if (!w)
        qCritical("%s: the screen \"%s\" has no control \"%s\"", operation, qPrintable(screen), qPrintable(control));
    return w;
}

bool QtHost::SetVisible(const QString &screen, const QString &control, bool visible)
{
    QWidget *w = findControl(screen, control, "SetVisible");
    if (!w)
        return false;
    QWidget *window = w->window();
    const bool hadFocus = !visible && (w->hasFocus() || w->isAncestorOf(window->focusWidget()));
    w->setVisible(visible);
    // Hiding the focused control would pass the focus on to the next one
    // in the chain ("SALIR" after "COMENZAR", an option after the skip
    // arrow), where a stray Space or Enter would press it. The screen
    // itself takes the focus instead, and keys then press nothing.
    if (hadFocus)
        window->setFocus(Qt::OtherFocusReason);
    return true;
}

QString QtHost::GetText(const QString &screen, const QString &textBox) const
{
    auto *edit = qobject_cast<QLineEdit *>(findControl(screen, textBox, "GetText"));
    return edit ? edit->text() : QString();
}

bool QtHost::SetInterval(const QString &screen, const QString &timer, int milliseconds)
{
    ScreenWindow *window = find(screen, "SetInterval");
    QTimer *t = window ? window->timers.value(timer) : nullptr;
    if (!t) {
        if (window)
            qCritical("SetInterval: the screen \"%s\" has no timer \"%s\"", qPrintable(screen), qPrintable(timer));
        return false;
    }
    t->stop();
    t->setInterval(milliseconds);
    t->setProperty("interval", milliseconds);
    if (milliseconds > 0 && m_realTime)
        t->start();
    return true;
}

int QtHost::timerInterval(const QString &screen, const QString &timer) const
{
    ScreenWindow *window = m_screens.value(screen);
    QTimer *t = window ? window->timers.value(timer) : nullptr;
    return t ? t->property("interval").toInt() : 0;
}

bool QtHost::fireTick(const QString &screen, const QString &timer)
{
    ScreenWindow *window = m_screens.value(screen);
    if (!window || !window->timers.contains(timer))
        return false;
    dispatch(window, timer, EventType::Tick);
    return true;
}

bool QtHost::SetNumber(const QString &screen, const QString &display, int number)
{
    auto *d = qobject_cast<LedDisplay *>(findControl(screen, display, "SetNumber"));
    if (!d)
        return false;
    d->setNumber(number);
    return true;
}

bool QtHost::SetCompletedItems(const QString &screen, const QString &meter, int items)
{
    auto *m = qobject_cast<NiftoMeter *>(findControl(screen, meter, "SetCompletedItems"));
    if (!m)
        return false;
    m->setCompletedItems(items);
    return true;
}

bool QtHost::SetPanelStyle(const QString &screen, const QString &panel, int style)
{
    auto *l = qobject_cast<Label3D *>(findControl(screen, panel, "SetPanelStyle"));
    if (!l)
        return false;
    l->setStyleValue(style);
    return true;
}

bool QtHost::PrintText(const QString &screen, const QString &target, const QString &text)
{
    if (target.isEmpty()) {
        ScreenWindow *window = find(screen, "PrintText");
        if (!window)
            return false;
        window->content()->printed << text;
        window->content()->update();
        return true;
    }
    auto *p = qobject_cast<PictureBox *>(findControl(screen, target, "PrintText"));
    if (!p)
        return false;
    p->printLine(text);
    return true;
}

bool QtHost::ShowInputError(const QString &screen, const QString &control, const QString &message)
{
    ScreenWindow *window = find(screen, "ShowInputError");
    if (!window)
        return false;
    auto *box = new QMessageBox(QMessageBox::Warning, window->windowTitle(), message, QMessageBox::Ok, window);
    box->setObjectName(QStringLiteral("inputError"));
    box->setFont(qFont(FontSpec{}));
    box->button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Centred on the screen it belongs to, wholly on the desktop.
    box->adjustSize();
    QRect place(QPoint(), box->size());
    place.moveCenter(window->frameGeometry().center());
    if (const QScreen *display = window->screen()) {
        const QRect desktop = display->availableGeometry();
        place.moveLeft(std::clamp(place.left(), desktop.left(), std::max(desktop.left(), desktop.right() + 1 - place.width())));
        place.moveTop(std::clamp(place.top(), desktop.top(), std::max(desktop.top(), desktop.bottom() + 1 - place.height())));
    }
    box->move(place.topLeft());
    QPointer<QWidget> target = window->controls.value(control);
    connect(box, &QMessageBox::finished, window, [target] {
        // Once the screen is active again, so that nothing undoes the selection.
        QTimer::singleShot(0, target, [target] {
            if (!target)
                return;
            target->setFocus(Qt::OtherFocusReason);
            if (auto *edit = qobject_cast<QLineEdit *>(target.data()))
                edit->selectAll();
        });
    });
    box->open();
    return true;
}

void QtHost::EndProgram()
{
    if (m_ended)
        return;
    m_ended = true;
    for (const QPointer<ScreenWindow> &w : std::as_const(m_screens)) {
        if (!w)
            continue;
        w->unloading = true;
        for (QTimer *t : std::as_const(w->timers))
            t->stop();
        w->hide();
        w->deleteLater();
    }
    m_screens.clear();
    for (const QPointer<ScreenWindow> &spare : std::exchange(m_spareWindows, {}))
        if (spare) {
            spare->hide();
            spare->deleteLater();
        }
    m_pendingShows.clear();
    if (m_prepared)
        m_prepared->deleteLater();
    if (m_list) {
        m_list->hide();
        m_list->deleteLater();
    }
    emit programEnded();
    if (m_quitOnEnd)
        QCoreApplication::exit(0);
}

bool QtHost::IsLoaded(const QString &screen) const
{
    return m_screens.contains(screen);
}

QWidget *QtHost::window(const QString &screen) const
{
    return m_screens.value(screen);
}

QWidget *QtHost::control(const QString &screen, const QString &control) const
{
    ScreenWindow *window = m_screens.value(screen);
    return window ? window->controls.value(control) : nullptr;
}

QStringList QtHost::printedLines(const QString &screen) const
{
    ScreenWindow *window = m_screens.value(screen);
    return window ? window->content()->printed : QStringList();
}

QStringList QtHost::loadedScreens() const
{
    return m_screens.keys();
}

} // namespace qorvanel
