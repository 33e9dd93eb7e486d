// The second baseline: a Qt Widgets window shown as the main screen is
// (frameless, maximized) with one paragraph of text in an embedded face, so
// that what any program with text pays at start (fontconfig, the face
// registered and rasterised) counts here too.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

#include "content/fonts/fonts.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qorvanel::registerFonts();
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("baseline"));
    auto *text = new QLabel(QStringLiteral(
        "Este párrafo está escrito con una de las caras que el programa lleva consigo, para que la ventana de "
        "referencia pague lo mismo que cualquier programa con texto: la configuración de las fuentes, la cara "
        "registrada y sus letras dibujadas."));
    text->setWordWrap(true);
    text->setFont(QFont(qorvanel::standInFamily(u"MS Sans Serif"), 11, QFont::Bold));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(text);
    layout->addStretch();
    window.showMaximized();
    return QApplication::exec();
}
