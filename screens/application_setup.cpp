#include "screens/application_setup.h"

#include <QApplication>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>

#include "components/accessibility.h"
#include "content/assets.h"
#include "content/fonts/fonts.h"
#include "screens/units.h"

namespace qorvanel {

QByteArray preferredPlatform(const std::function<QByteArray(const char *)> &environment)
{
    if (!environment("QT_QPA_PLATFORM").isEmpty())
        return {};
    const bool wayland = !environment("WAYLAND_DISPLAY").isEmpty() || environment("XDG_SESSION_TYPE") == "wayland";
    if (wayland && !environment("DISPLAY").isEmpty())
        return QByteArrayLiteral("xcb");
    return {};
}

bool setUpApplication()
{
    QApplication::setApplicationName(QStringLiteral("qorvanel"));
    QApplication::setDesktopFileName(QStringLiteral("org.qorvanel.Qorvanel"));
    // The same look on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(192, 192, 192));
    palette.setColor(QPalette::Button, QColor(192, 192, 192));
    QApplication::setPalette(palette);
    QApplication::setWindowIcon(QIcon(assetResourcePath(Asset::ProgramIcon)));
    // Screens are windows of their own; the host decides when the program
    // ends, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    installAccessibility();
    const bool fonts = registerFonts();
    // Whatever a screen does not set (a message box) is drawn in the same
    // embedded face, with or without fonts on the machine.
    QApplication::setFont(qFont(FontSpec{}));
    return fonts;
}

} // namespace qorvanel
