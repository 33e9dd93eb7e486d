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
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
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

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    auto *w = qobject_cast<QWidget *>(object);
    if (!w)
        return nullptr;
    // A screen's window reads as a window, titled by its caption.
    if (w->isWindow() && w->property("screen").isValid())
        return new Accessible(w, QAccessible::Window);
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

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(factory);
}

} // namespace qorvanel
