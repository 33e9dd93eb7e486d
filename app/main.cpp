// QORVANEL: a timed reasoning test. Starting the program means opening the
// main screen; nothing is read and nothing is stored.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "engine/program.h"
#include "screens/application_setup.h"
#include "screens/catalog.h"
#include "screens/qt_host.h"

namespace {

bool isSet(const char *name)
{
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Whether the X server DISPLAY names takes a connection. Qt would abort
// when it does not, with the same unhelpful message as without a desktop.
bool xServerAnswers()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

bool platformChosen(int argc, char **argv)
{
    if (isSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    // Where someone has chosen the platform (QT_QPA_PLATFORM, or Qt's own
    // argument -platform, which Qt also takes as --platform), Qt decides.
    // Otherwise, with no desktop to show the test on, the toolkit would
    // abort with a message about reinstalling, which would not help.
    const bool chosen = platformChosen(argc, argv);
    const bool x = !chosen && isSet("DISPLAY") && xServerAnswers();
    if (!chosen && !x && !isSet("WAYLAND_DISPLAY")) {
        std::fputs(isSet("DISPLAY") ? "qorvanel: necesita un escritorio gráfico y no encuentra ninguno "
                                      "(el servidor X que nombra DISPLAY no responde y WAYLAND_DISPLAY no tiene valor).\n"
                                    : "qorvanel: necesita un escritorio gráfico y no encuentra ninguno "
                                      "(ni DISPLAY ni WAYLAND_DISPLAY tienen valor).\n",
                   stderr);
        return 1;
    }
    // In a Wayland session whose X server does not answer, Qt is not sent
    // to X.
    const QByteArray platform = qorvanel::preferredPlatform([](const char *name) { return qgetenv(name); });
    if (!platform.isEmpty() && (x || platform != "xcb"))
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    if (!qorvanel::setUpApplication())
        qWarning("qorvanel: no se ha podido cargar una de las fuentes incorporadas");

    qorvanel::Program program;
    qorvanel::QtHost host(qorvanel::screenDefinition, program);
    program.attach(host);
    if (!host.ShowScreen(QStringLiteral("MENTAL")))
        return 1;
    QTimer::singleShot(0, &host, &qorvanel::QtHost::warmUp);
    return QApplication::exec();
}
