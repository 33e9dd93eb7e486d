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
        return new Accessible(w, QAccessible::ProgressBar);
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
