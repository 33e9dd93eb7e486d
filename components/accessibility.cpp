#include "components/accessibility.h"

#include <QAccessibleWidget>

#include "components/label_3d.h"
#include "components/led_display.h"
#include "components/nifto_meter.h"
#include "components/picture_box.h"
#include "components/text_label.h"

namespace qorvanel {

namespace {

class Accessible : public QAccessibleWidget {
public:
    Accessible(QWidget *w, QAccessible::Role role) : QAccessibleWidget(w, role) {}

    QAccessible::Role role() const override
    {
        // Read when asked: the interface may be made before the host has
        // told the picture whether it reacts to clicks.
        if (qobject_cast<PictureBox *>(widget()))
            return widget()->property("clickable").toBool() ? QAccessible::Button : QAccessible::Graphic;
        return QAccessibleWidget::role();
    }

    QString text(QAccessible::Text t) const override
    {
        // The names the widgets keep current: a label's text, a display's
        // number, a meter's percentage, what a picture shows.
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty()) {
            QString name = widget()->accessibleName();
            if (auto *label = qobject_cast<TextLabel *>(widget()))
                for (QWidget *value : label->readWith())
                    if (QAccessibleInterface *read = QAccessible::queryAccessibleInterface(value))
                        name += QLatin1Char(' ') + read->text(QAccessible::Name);
            return name;
        }
        if (t == QAccessible::Name && widget()->isWindow())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }

    // A picture that reacts to clicks can be pressed, as a button can.
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickablePicture())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && clickablePicture() && widget()->isEnabled())
            clickablePicture()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureBox *clickablePicture() const
    {
        auto *box = qobject_cast<PictureBox *>(widget());
        return box && box->property("clickable").toBool() ? box : nullptr;
    }
};

// A meter reads as a progress bar whose value is its CompletedItems, from 0
// to its TotalItems; its name is the percentage it shows.
class MeterAccessible : public Accessible, public QAccessibleValueInterface {
public:
    explicit MeterAccessible(NiftoMeter *meter) : Accessible(meter, QAccessible::ProgressBar) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return Accessible::interface_cast(type);
    }

    QVariant currentValue() const override { return meter()->shownItems(); }
    void setCurrentValue(const QVariant &) override {} // only the program fills it
    QVariant minimumValue() const override { return 0; }
    QVariant maximumValue() const override { return qMax(0, meter()->totalItems()); }
    QVariant minimumStepSize() const override { return 1; }

private:
    NiftoMeter *meter() const { return static_cast<NiftoMeter *>(widget()); }
};

// A screen's window reads as a dialog of the program: a screen reader says
// its title and the sentences on it when it comes, then the control in
// focus. One native window may hold one screen after another (the chain of
// questions): each screen it holds is an accessible object of its own, told
// to come and go as a window's activation is.
class ScreenAccessible : public Accessible {
public:
    explicit ScreenAccessible(QWidget *w) : Accessible(w, QAccessible::Dialog) {}

    QAccessible::Role role() const override
    {
        // Qt's bridge tells a reader of an activation only for the window
        // role; while it is told, the screen answers so.
        return m_telling ? QAccessible::Window : QAccessible::Dialog;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = Accessible::state();
        if (m_left)
            s.active = false;
        return s;
    }

    // Tells the window's activation (or, once the screen has left it, its
    // deactivation) to a screen reader.
    void tellActivation()
    {
        QAccessible::State changed;
        changed.active = true;
        QAccessibleStateChangeEvent event(widget(), changed);
        m_telling = true;
        QAccessible::updateAccessibility(&event);
        m_telling = false;
    }

    void leave() { m_left = true; }

private:
    bool m_telling = false;
    bool m_left = false;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    if (w->isWindow() && w->property("screen").isValid())
        return new ScreenAccessible(w);
    if (className == QLatin1String("qorvanel::TextLabel") || className == QLatin1String("qorvanel::Label3D"))
        return new Accessible(w, QAccessible::StaticText);
    if (className == QLatin1String("qorvanel::LedDisplay"))
        return new Accessible(w, QAccessible::StaticText);
    if (className == QLatin1String("qorvanel::NiftoMeter"))
        return new MeterAccessible(static_cast<NiftoMeter *>(w));
    if (className == QLatin1String("qorvanel::PictureBox"))
        return new Accessible(w, QAccessible::Graphic);
    return nullptr;
}

ScreenAccessible *screenAccessible(QWidget *window)
{
    return dynamic_cast<ScreenAccessible *>(QAccessible::queryAccessibleInterface(window));
}

QAccessible::UpdateHandler nextHandler = nullptr;

// What happens inside a window not on the desktop (the next question, built
// ahead in a window of its own, then moved into the one on the desktop) is
// not told: a reader that heard of it would keep its controls in the window
// they were built in.
void tellOnlyShownWindows(QAccessibleEvent *event)
{
    if (auto *w = qobject_cast<QWidget *>(event->object()); w && !w->window()->isVisible())
        return;
    if (nextHandler) {
        nextHandler(event);
        return;
    }
    // On to the platform's bridge, which a handler installed stands in for.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(tellOnlyShownWindows);
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
    nextHandler = QAccessible::installUpdateHandler(tellOnlyShownWindows);
}

void screenLeaving(QWidget *window)
{
    if (ScreenAccessible *screen = screenAccessible(window)) {
        screen->leave();
        if (window->isActiveWindow())
            screen->tellActivation();
        // The next screen in the window is a new object to a reader, as a
        // new window would be.
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(screen));
    }
}

void screenArrived(QWidget *window)
{
    if (!window->isActiveWindow())
        return; // told when the window is activated
    if (ScreenAccessible *screen = screenAccessible(window))
        screen->tellActivation();
}

} // namespace qorvanel
