// QORVANEL: a timed reasoning test. Starting the program means opening the
// main screen; nothing is read and nothing is stored.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

// Whether there is a desktop to show the test on, or someone has chosen the
// platform (QT_QPA_PLATFORM, or Qt's own argument -platform, which Qt also
// takes as --platform): then Qt
// decides. Without either, the toolkit would abort with a message about
// reinstalling, which would not help.
bool desktopOrChosenPlatform(int argc, char **argv)
{
    if (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM"))
        return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (!desktopOrChosenPlatform(argc, argv)) {
        std::fputs("qorvanel: necesita un escritorio gráfico y no encuentra ninguno "
                   "(ni DISPLAY ni WAYLAND_DISPLAY tienen valor).\n",
                   stderr);
        return 1;
    }
    const QByteArray platform = qorvanel::preferredPlatform([](const char *name) { return qgetenv(name); });
    if (!platform.isEmpty())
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
