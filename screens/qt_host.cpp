#include "screens/qt_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPixmapCache>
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
#include "screens/units.h"

namespace qorvanel {

namespace {

Qt::WindowFlags flagsFor(BorderStyle style)
{
    switch (style) {
    case BorderStyle::None: return Qt::Window | Qt::FramelessWindowHint;
    case BorderStyle::FixedSingle:
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    case BorderStyle::Sizable: return Qt::Window;
    }
    return Qt::Window;
}

} // namespace

// One created screen: its window, its controls by name, its timers and its
// private values. It lives from ShowScreen to UnloadScreen.
class ScreenWindow : public QWidget {
public:
    ScreenWindow(QtHost *host, ScreenDefinition definition)
        : QWidget(nullptr, flagsFor(definition.borderStyle)), m_host(host), m_definition(std::move(definition))
    {
        setObjectName(m_definition.name);
        setProperty("screen", m_definition.name);
        setWindowTitle(m_definition.caption);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, qColor(m_definition.backColor, QColor(192, 192, 192)));
        setPalette(pal);
        setAutoFillBackground(true);
        setFont(qFont(FontSpec{}));
    }

    const ScreenDefinition &definition() const { return m_definition; }
    QString name() const { return m_definition.name; }

    QHash<QString, QWidget *> controls;
    QHash<QString, QTimer *> timers;
    std::unique_ptr<ScreenValues> values;
    QStringList printed;
    bool unloading = false;
    int shelfSlot = -1; // where a covered window waits, or -1 at its own place
    QPushButton *defaultButton = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QWidget::paintEvent(event);
        if (printed.isEmpty())
            return;
        QPainter p(this);
        p.setPen(qColor(m_definition.foreColor));
        p.setFont(font());
        const QFontMetrics metrics(font());
        int y = metrics.ascent();
        for (const QString &line : printed) {
            p.drawText(0, y, line);
            y += metrics.height();
        }
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        m_backgroundPressed = event->button() == Qt::LeftButton;
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool click = m_backgroundPressed && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint());
        m_backgroundPressed = false;
        if (click)
            m_host->dispatch(this, QString(), EventType::Click);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // The one default button of a screen is pressed by Enter wherever the
        // focus is; a held key presses it once.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && defaultButton && !event->isAutoRepeat() && defaultButton->isVisibleTo(this)) {
            defaultButton->animateClick();
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        if (unloading) {
            event->accept();
            return;
        }
        // Closing through the frame: screens that would lose the test stay.
        event->ignore();
        if (!m_definition.refusesFrameClose)
            m_host->screenClosedByFrame(this);
    }

private:
    QtHost *m_host;
    ScreenDefinition m_definition;
    bool m_backgroundPressed = false;
};

QtHost::QtHost(ScreenCatalog catalog, EventSink &sink, QObject *parent)
    : QObject(parent), m_catalog(std::move(catalog)), m_sink(sink)
{
}

QtHost::~QtHost()
{
    for (const QPointer<ScreenWindow> &w : std::as_const(m_screens))
        delete w.data();
}

QPixmap assetPixmap(Asset asset)
{
    // Decoded once: the skip arrow alone stands on 94 screens.
    QPixmap pixmap;
    const QString key = assetResourcePath(asset);
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(key);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

void QtHost::warmUp()
{
    // What the first question needs, prepared while the person reads the
    // instructions: the bank, its layout metrics and the skip arrow.
    if (!m_ended)
        m_catalog(u"Form1");
    assetPixmap(Asset::SkipArrow);
}

namespace {

struct Focusable {
    int tabIndex;
    QWidget *widget;
};

class ControlBuilder {
public:
    ControlBuilder(QtHost *host, ScreenWindow *window, std::vector<Focusable> &focusables)
        : m_host(host), m_window(window), m_focusables(focusables)
    {
    }

    // The first sibling lies in front: create the list back to front.
    void build(const std::vector<ControlDefinition> &controls, QWidget *parent)
    {
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            build(*it, parent);
    }

    std::function<void(const QString &, EventType)> dispatch;
    std::function<bool(const QString &)> clickable;

private:
    void build(const ControlDefinition &c, QWidget *parent)
    {
        if (c.kind == ControlKind::Timer) {
            auto *t = new QTimer(m_window);
            t->setInterval(c.interval);
            t->setProperty("interval", c.interval);
            const QString name = c.name;
            QObject::connect(t, &QTimer::timeout, m_window, [d = dispatch, name] { d(name, EventType::Tick); });
            if (c.interval > 0 && m_host->realTime())
                t->start();
            m_window->timers.insert(c.name, t);
            return;
        }
        QWidget *w = create(c, parent);
        w->setObjectName(c.name);
        w->setGeometry(pixels(TwipsRect{c.rect.left, c.rect.top, c.rect.width, c.rect.height}));
        w->setVisible(c.visible);
        if (c.takesFocus())
            m_focusables.push_back({c.tabIndex, w});
        else
            w->setFocusPolicy(Qt::NoFocus);
        m_window->controls.insert(c.name, w);
    }

    QWidget *create(const ControlDefinition &c, QWidget *parent)
    {
        const QString name = c.name;
        auto clicked = [d = dispatch, name] { d(name, EventType::Click); };
        switch (c.kind) {
        case ControlKind::Label: {
            auto *l = new TextLabel(parent);
            l->setFont(qFont(c.font));
            l->setText(c.caption);
            l->setTextColor(qColor(c.foreColor));
            l->setBackground(c.opaque ? qColor(c.backColor, m_window->palette().window().color()) : QColor());
            l->setFramed(c.framed);
            l->setCentred(c.alignment == Alignment::Centre);
            return l;
        }
        case ControlKind::CommandButton: {
            auto *b = new QPushButton(c.caption, parent);
            b->setFont(qFont(c.font));
            // Enter presses the button that has the focus, as Space does.
            b->setAutoDefault(true);
            b->setFocusPolicy(Qt::StrongFocus);
            QObject::connect(b, &QPushButton::clicked, m_window, clicked);
            if (c.isDefault)
                m_window->defaultButton = b;
            return b;
        }
        case ControlKind::TextBox: {
            auto *e = new QLineEdit(c.caption, parent);
            if (!c.description.isEmpty())
                e->setAccessibleName(c.description);
            e->setFont(qFont(c.font));
            QPalette pal = e->palette();
            pal.setColor(QPalette::Text, qColor(c.foreColor));
            e->setPalette(pal);
            return e;
        }
        case ControlKind::PictureBox: {
            auto *p = new PictureBox(parent);
            p->setFont(qFont(c.font));
            p->setBackground(qColor(c.backColor, QColor(192, 192, 192)));
            p->setPrintColor(qColor(c.foreColor));
            if (c.picture != Asset::None)
                p->setPicture(assetPixmap(c.picture));
            if (!c.description.isEmpty())
                p->setAccessibleName(c.description);
            // Only pictures with a handler (the skip arrows) act as buttons.
            p->setProperty("clickable", clickable(c.name));
            QObject::connect(p, &PictureBox::clicked, m_window, clicked);
            build(c.children, p->container());
            return p;
        }
        case ControlKind::LedDisplay: {
            auto *d = new LedDisplay(parent);
            d->setSettings({.textColor = qColor(c.led.textColor),
                            .digitHeight = c.led.digitHeight,
                            .digits = c.led.digits,
                            .unlitSegments = c.led.unlitSegments,
                            .leadingZeros = c.led.leadingZeros,
                            .italic = c.led.italic});
            return d;
        }
        case ControlKind::NiftoMeter: {
            auto *m = new NiftoMeter(parent);
            m->setFont(qFont(c.font));
            m->setSettings({.totalItems = c.meter.totalItems,
                            .background = qColor(c.backColor, Qt::white),
                            .bar = qColor(c.foreColor, Qt::red),
                            .bevelInnerRaised = c.meter.bevelInnerRaised,
                            .bevelOuterRaised = c.meter.bevelOuterRaised,
                            .bevelWidth = c.meter.bevelWidth,
                            .borderWidth = c.meter.borderWidth});
            return m;
        }
        case ControlKind::Label3D: {
            auto *l = new Label3D(parent);
            l->setFont(qFont(c.font));
            l->setCaption(c.caption);
            l->setTextColor(qColor(c.foreColor));
            l->setBackground(qColor(c.backColor, QColor(192, 192, 192)));
            l->setStyleValue(c.styleValue);
            build(c.children, l);
            return l;
        }
        case ControlKind::Timer: break;
        }
        return new QWidget(parent);
    }

    QtHost *m_host;
    ScreenWindow *m_window;
    std::vector<Focusable> &m_focusables;
};

} // namespace

ScreenWindow *QtHost::create(const ScreenDefinition &definition)
{
    auto *window = new ScreenWindow(this, definition);
    if (definition.icon != Asset::None)
        window->setWindowIcon(QIcon(assetResourcePath(definition.icon)));

    std::vector<Focusable> focusables;
    ControlBuilder builder(this, window, focusables);
    QPointer<ScreenWindow> guard(window);
    builder.dispatch = [this, guard](const QString &control, EventType type) {
        if (guard)
            dispatch(guard, control, type);
    };
    builder.clickable = [this, name = definition.name](const QString &control) {
        return m_sink.handles({name, control, EventType::Click});
    };
    builder.build(definition.controls, window);

    std::stable_sort(focusables.begin(), focusables.end(),
                     [](const Focusable &a, const Focusable &b) { return a.tabIndex < b.tabIndex; });
    for (size_t i = 1; i < focusables.size(); ++i)
        QWidget::setTabOrder(focusables[i - 1].widget, focusables[i].widget);
    if (!focusables.empty())
        focusables.front().widget->setFocus(Qt::OtherFocusReason);

    const QRect outer = pixels(definition.rect);
    const ClientSize twips = clientSize(definition);
    const QSize client(pixels(twips.width), pixels(twips.height));
    if (definition.borderStyle == BorderStyle::FixedSingle && definition.windowState != WindowState::Maximized)
        window->setFixedSize(client);
    else
        window->resize(client);
    window->move(outer.topLeft());
    return window;
}

bool QtHost::ShowScreen(const QString &screen)
{
    if (m_ended)
        return false;
    if (ScreenWindow *existing = m_screens.value(screen)) {
        existing->show();
        existing->raise();
        existing->activateWindow();
        m_lastShown = existing;
        m_screensChanged = true;
        return true;
    }
    const std::optional<ScreenDefinition> definition = m_catalog(screen);
    if (!definition) {
        qCritical("ShowScreen: there is no screen named \"%s\"", qPrintable(screen));
        return false;
    }
    ScreenWindow *window = create(*definition);
    window->values = m_sink.createValues(screen);
    m_screens.insert(screen, window);

    QPointer<ScreenWindow> guard(window);
    dispatch(window, QString(), EventType::Load);
    if (!guard || guard->unloading || m_ended)
        return true;

    placeWindow(window);
    if (definition->windowState == WindowState::Maximized)
        window->showMaximized();
    else
        window->show();
    window->raise();
    window->activateWindow();
    m_lastShown = window;
    m_screensChanged = true;
    return true;
}

void QtHost::placeWindow(ScreenWindow *window)
{
    const ScreenDefinition &d = window->definition();
    if (d.keepReachable) {
        m_showOrder.removeAll(nullptr);
        m_showOrder.append(window);
    }
    // Screens that belong in front of the main screen stay there, so a click
    // on the main screen's background never buries them.
    if (ScreenWindow *main = m_screens.value(QStringLiteral("MENTAL")); main && main != window && d.staysInFrontOfMain) {
        window->winId();
        main->winId();
        if (window->windowHandle() && main->windowHandle())
            window->windowHandle()->setTransientParent(main->windowHandle());
    }
}

namespace {

// Where covered windows wait: a grid of places over the desktop, each
// showing a window's title bar (and the left of it) above the ones below,
// every window whole on the desktop, none over the place the newest window
// stands.
QList<QPoint> shelfPlaces(const QRect &desktop, QSize window, int titleHeight, const QList<QRect> &keepClear)
{
    // Window managers centre the title: a place keeps the left of the bar,
    // the title text included, clear of everything else.
    constexpr int ColumnStep = 230;
    constexpr int Top = 72;         // below the main screen's clock
    QList<QPoint> places;
    for (int x = desktop.left(); x + window.width() <= desktop.right() + 1; x += ColumnStep) {
        for (int y = desktop.top() + Top; y + window.height() <= desktop.bottom() + 1; y += titleHeight) {
            const QRect strip(x, y, ColumnStep, titleHeight);
            if (std::none_of(keepClear.begin(), keepClear.end(), [&](const QRect &r) { return r.intersects(strip); }))
                places << QPoint(x, y);
        }
    }
    if (places.isEmpty())
        places << desktop.topLeft();
    return places;
}

// Windows beyond the shelf's places share them, each lap a little apart.
QPoint lapOffset(int lap)
{
    return QPoint(8 * lap, 4 * lap);
}

} // namespace

void QtHost::keepCoveredWithinReach()
{
    // Skipped questions stay open behind the following ones. The screen
    // shown last stands at its own place; every other question still open
    // waits on the shelf, where its title bar stays within reach of the
    // mouse even with the main screen covering the desktop, and clear of
    // the other windows in front of the main screen (the age entry).
    m_showOrder.removeAll(nullptr);
    QList<ScreenWindow *> waiting;
    for (const QPointer<ScreenWindow> &w : std::as_const(m_showOrder))
        if (!w->unloading && w->isVisible() && w != m_lastShown)
            waiting << w.data();
    if (waiting.isEmpty())
        return;
    QScreen *screen = waiting.first()->screen() ? waiting.first()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = waiting.first()->frameGeometry();
    const int titleHeight = qMax(20, frame.height() - waiting.first()->height());
    QList<QRect> keepClear;
    for (const QPointer<ScreenWindow> &w : std::as_const(m_screens)) {
        if (!w || w->unloading || !w->isVisible() || w->isMaximized() || waiting.contains(w.data()))
            continue;
        keepClear << QRect(pixels(w->definition().rect).topLeft(), w->frameGeometry().size());
    }
    const QList<QPoint> places = shelfPlaces(screen->availableGeometry(), frame.size(), titleHeight, keepClear);

    // Waiting windows stand in the order they were shown. Each keeps its
    // place while every place stays clear, newcomers joining after the last;
    // when a window in front covers a place, all of them are laid out again.
    const int count = int(places.size());
    auto placeOf = [&](ScreenWindow *w) { return w->shelfSlot >= 0 ? int(places.indexOf(w->pos() - lapOffset(w->shelfSlot / count))) : -1; };
    bool keep = true;
    int last = -1;
    for (ScreenWindow *w : std::as_const(waiting)) {
        if (w->shelfSlot < 0)
            continue;
        if (placeOf(w) != w->shelfSlot % count || w->shelfSlot <= last) {
            keep = false;
            break;
        }
        last = w->shelfSlot;
    }
    bool moved = false;
    int next = keep ? last + 1 : 0;
    for (ScreenWindow *w : std::as_const(waiting)) {
        if (keep && w->shelfSlot >= 0)
            continue;
        const int slot = next++;
        // More waiting windows than places: they share places, a little apart.
        const QPoint place = places.at(slot % count) + lapOffset(slot / count);
        if (w->shelfSlot != slot || w->pos() != place) {
            w->shelfSlot = slot;
            w->move(place);
            moved = true;
        }
    }
    if (!moved)
        return;
    // Each place lies over the ones before it, so every title stays uncovered.
    for (ScreenWindow *w : std::as_const(waiting))
        w->raise();
    if (m_lastShown && !m_lastShown->unloading)
        m_lastShown->raise();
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
    if (m_dispatchDepth == 0 && !m_ended) {
        if (m_screens.isEmpty())
            EndProgram();
        else if (std::exchange(m_screensChanged, false))
            keepCoveredWithinReach(); // only after screens came or went: a tick moves nothing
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
        window->printed << text;
        window->update();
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
    return window ? window->printed : QStringList();
}

QStringList QtHost::loadedScreens() const
{
    return m_screens.keys();
}

} // namespace qorvanel
