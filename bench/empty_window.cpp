// The baseline: an empty Qt Widgets window, shown the way the main screen is
// (frameless, maximized), nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("baseline"));
    window.showMaximized();
    return QApplication::exec();
}
