// QORVANEL: a timed reasoning test. Starting the program means opening the
// main screen; nothing is read and nothing is stored.

#include <QApplication>
#include <QTimer>

#include "engine/program.h"
#include "screens/application_setup.h"
#include "screens/catalog.h"
#include "screens/qt_host.h"

int main(int argc, char **argv)
{
    const QByteArray platform = qorvanel::preferredPlatform([](const char *name) { return qgetenv(name); });
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform);
    QApplication app(argc, argv);
    if (!qorvanel::setUpApplication())
        qWarning("qorvanel: an embedded font could not be loaded");

    qorvanel::Program program;
    qorvanel::QtHost host(qorvanel::screenDefinition, program);
    program.attach(host);
    if (!host.ShowScreen(QStringLiteral("MENTAL")))
        return 1;
    QTimer::singleShot(0, &host, &qorvanel::QtHost::warmUp);
    return QApplication::exec();
}
