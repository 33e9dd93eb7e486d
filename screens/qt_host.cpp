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
#include "screens/desk_adapter.h"
#include "screens/screen_window.h"
#include "screens/units.h"
#include "screens/window_facts.h"

namespace qorvanel {

QtHost::QtHost(ScreenCatalog catalog, EventSink &sink, QObject *parent)
    : QObject(parent), m_catalog(std::move(catalog)), m_sink(sink), m_facts(new WindowFacts(this))
{
    qApp->installEventFilter(this);
    m_desk = new DeskAdapter(*m_facts,
                             {.find = [this](const QString &name) { return m_screens.value(name).data(); },
                              .keptFree = [this] { return keptFree(); },
                              .focusTextBox = [this](ScreenWindow *w) { focusTextBox(w); }},
                             this);
    // While the person reads the question in front, the one after it is
    // built.
    connect(m_desk, &DeskAdapter::frontChanged, this, [this] { prepareNext(); });
}

QtHost::~QtHost()
{
    for (const QPointer<ScreenWindow> &w : std::as_const(m_screens))
        delete w.data();
    delete m_prepared.data();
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
        if (existing->arranged()) {
            m_desk->chosen(screen);
        } else {
            existing->show();
            existing->raise();
            existing->activateWindow();
        }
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
    if (m_ended || m_desk->front().isEmpty())
        return;
    const QuestionScreen *question = findQuestion(m_desk->front());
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
    // A question goes on the desktop where the desk puts it.
    if (window->arranged())
        m_desk->opened(window);
    if (window->definition().windowState == WindowState::Maximized) {
        window->showMaximized();
        // Where no window manager maximises, the screen covers the screen
        // itself.
        if (!m_facts->managed())
            if (const QScreen *screen = window->screen())
                window->setGeometry(screen->geometry());
    } else {
        window->show();
    }
    window->raise();
    if (!window->arranged())
        window->activateWindow();
    if (window->name() == u"MENTAL")
        m_desk->mainShown(window);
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
        const QString before = reused->name();
        reused->exchangeScreens(*p);
        // The screen now stands in the window that stays; the object it was
        // created in holds what the unloaded screen left, never shown.
        m_screens.insert(reused->name(), reused);
        p->deleteLater();
        if (reused->definition().icon != icon)
            reused->setWindowIcon(QIcon(assetResourcePath(reused->definition().icon)));
        applyGeometry(reused);
        reused->freshContent = true;
        reused->swallowRelease = false;
        if (QWidget *first = reused->content()->initialFocus)
            first->setFocus(Qt::OtherFocusReason);
        m_desk->opened(reused, before);
        focusTextBox(reused);
    }
    for (const QPointer<ScreenWindow> &spare : std::exchange(m_spareWindows, {}))
        if (spare) {
            spare->hide();
            spare->deleteLater();
            m_desk->closed(spare->name());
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
    return m_desk->list();
}

bool QtHost::bringForward(const QString &screen)
{
    ScreenWindow *window = m_screens.value(screen);
    if (m_ended || !window || window->unloading || !window->arranged())
        return false;
    m_desk->chosen(screen);
    return true;
}

void QtHost::windowActivated(ScreenWindow *window)
{
    if (!m_ended && m_dispatchDepth == 0)
        m_desk->activated(window);
}

void QtHost::windowStateChanged(ScreenWindow *window)
{
    if (!m_ended)
        m_desk->stateChanged(window);
}

void QtHost::windowMoved(ScreenWindow *window)
{
    if (!m_ended && !window->unloading)
        m_desk->moved(window);
}

bool QtHost::UnloadScreen(const QString &screen)
{
    ScreenWindow *window = find(screen, "UnloadScreen");
    if (!window)
        return false;
    window->unloading = true;
    m_screens.remove(screen);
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
    if (window->arranged())
        m_desk->closed(screen);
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
    if (m_dispatchDepth == 0 && !m_ended && m_screens.isEmpty())
        EndProgram();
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
    m_desk->ended();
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
