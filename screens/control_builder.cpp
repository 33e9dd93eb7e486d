#include "screens/control_builder.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "components/label_3d.h"
#include "components/led_display.h"
#include "components/nifto_meter.h"
#include "components/picture_box.h"
#include "components/text_label.h"
#include "screens/screen_window.h"
#include "screens/units.h"

namespace qorvanel {

namespace {

// A note for the later sort; the widget belongs to its Qt parent.
struct Focusable {
    int tabIndex;
    QWidget *widget;
};

class ControlBuilder {
public:
    // The list is held by reference and filled during build(), so it must outlive the builder.
    ControlBuilder(ScreenWindow *window, bool realTime, std::vector<Focusable> &focusables)
        : m_window(window), m_realTime(realTime), m_focusables(focusables)
    {
    }

    // The first sibling lies in front: create the list back to front.
    void build(const std::vector<ControlDefinition> &controls, QWidget *parent)
    {
        // Qt puts a newly created child above its older siblings. A list A, B, C is therefore
        // created as C, B, A, which leaves A on top.
        for (auto it = controls.rbegin(); it != controls.rend(); ++it)
            build(*it, parent);
    }

    // Set both before build(): the connections take copies of dispatch, so a later change would
    // not reach controls already made, and clickable is called as each picture is created.
    std::function<void(const QString &, EventType)> dispatch;
    std::function<bool(const QString &)> clickable;

private:
    void build(const ControlDefinition &c, QWidget *parent)
    {
        // A timer has no geometry, visibility or focus, so it leaves before the widget steps and
        // is kept in its own map.
        if (c.kind == ControlKind::Timer) {
            auto *t = new QTimer(m_window->content());
            t->setInterval(c.interval);
            t->setProperty("interval", c.interval);
            const QString name = c.name;
            // The lambda owns its copies of dispatch and the name because the builder is gone by
            // the time the timer fires. Naming the content widget as context ends the connection
            // when that widget is destroyed.
            QObject::connect(t, &QTimer::timeout, m_window->content(), [d = dispatch, name] { d(name, EventType::Tick); });
            // A running QTimer with interval 0 would fire on every pass of the event loop, so 0
            // means stopped here. Without real time no timer starts by itself.
            if (c.interval > 0 && m_realTime)
                t->start();
            m_window->timers.insert(c.name, t);
            return;
        }
        QWidget *w = create(c, parent);
        w->setObjectName(c.name);
        // The position is relative to the parent, so a nested control's rectangle counts from its
        // container, not from the screen's corner.
        w->setGeometry(pixels(TwipsRect{c.rect.left, c.rect.top, c.rect.width, c.rect.height}));
        w->setVisible(c.visible);
        // Controls that take no focus are also barred from getting it by a click or the Tab key.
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
            QObject::connect(b, &QPushButton::clicked, m_window->content(), clicked);
            // If several siblings are marked as default, the one listed first wins, because it is
            // created last.
            if (c.isDefault)
                m_window->content()->defaultButton = b;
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
                p->setPictureFile(assetResourcePath(c.picture)); // the variant for the ratio it is painted at
            if (!c.description.isEmpty())
                p->setAccessibleName(c.description);
            // Only pictures with a handler (the skip arrows) act as buttons.
            p->setProperty("clickable", clickable(c.name));
            QObject::connect(p, &PictureBox::clicked, m_window->content(), clicked);
            // Runs before the picture itself has its name and geometry, so the children enter the
            // window's map ahead of their parent.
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
            // Here the label itself is the parent, whereas a picture box puts its children into a
            // separate container.
            build(c.children, l);
            return l;
        }
        case ControlKind::Timer: break;
        }
        return new QWidget(parent);
    }

    ScreenWindow *m_window;
    bool m_realTime;
    std::vector<Focusable> &m_focusables;
};

// A label's readWith names controls built anywhere on its screen: bound
// once every control exists.
void bindReadWith(ScreenWindow *window, const std::vector<ControlDefinition> &controls)
{
    for (const ControlDefinition &c : controls) {
        if (auto *label = qobject_cast<TextLabel *>(window->controls.value(c.name)); label && !c.readWith.isEmpty()) {
            QList<QWidget *> read;
            for (const QString &name : c.readWith)
                if (QWidget *w = window->controls.value(name))
                    read << w;
            label->setReadWith(read);
        }
        bindReadWith(window, c.children);
    }
}

} // namespace

void buildControls(ScreenWindow *window, bool realTime, const ControlHandlers &handlers)
{
    std::vector<Focusable> focusables;
    ControlBuilder builder(window, realTime, focusables);
    builder.dispatch = handlers.dispatch;
    builder.clickable = handlers.clickable;
    builder.build(window->definition().controls, window->content());
    bindReadWith(window, window->definition().controls);

    std::stable_sort(focusables.begin(), focusables.end(),
                     [](const Focusable &a, const Focusable &b) { return a.tabIndex < b.tabIndex; });
    for (size_t i = 1; i < focusables.size(); ++i)
        QWidget::setTabOrder(focusables[i - 1].widget, focusables[i].widget);
    if (!focusables.empty()) {
        window->content()->initialFocus = focusables.front().widget;
        focusables.front().widget->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace qorvanel
