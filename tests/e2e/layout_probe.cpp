// Prints where every control of every screen stands, in pixels of the
// window's client area, as JSON: the end-to-end tests click by these
// places, read from the same definitions the program builds its screens from.

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "content/fonts/fonts.h"
#include "content/question_bank.h"
#include "screens/catalog.h"
#include "screens/units.h"

using namespace qorvanel;

namespace {

void addControls(QJsonObject &out, const std::vector<ControlDefinition> &controls, QPoint origin)
{
    for (const ControlDefinition &c : controls) {
        const QRect r = pixels(c.rect).translated(origin);
        out.insert(c.name, QJsonArray{r.x(), r.y(), r.width(), r.height()});
        // Children of a picture box stand inside its one-pixel frame.
        const QPoint inner = r.topLeft() + (c.kind == ControlKind::PictureBox ? QPoint(1, 1) : QPoint(0, 0));
        addControls(out, c.children, inner);
    }
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerFonts();
    QJsonObject screens;
    for (const QString &name : allScreenNames()) {
        const ScreenDefinition s = *screenDefinition(name);
        QJsonObject controls;
        addControls(controls, s.controls, {0, 0});
        QJsonObject screen{{"caption", s.caption}, {"controls", controls}};
        if (const QuestionScreen *q = findQuestion(name)) {
            QJsonArray options;
            for (const OptionButton &o : q->options)
                options.append(o.name);
            screen.insert("number", q->number);
            screen.insert("options", options);
            screen.insert("counted", q->countedOption);
            screen.insert("literal", q->answerLiteral);
            screen.insert("accept", q->acceptButton);
            screen.insert("skip", q->skipPicture);
            screen.insert("typed", q->kind == QuestionKind::TypedEntry);
        }
        screens.insert(name, screen);
    }
    std::fputs(QJsonDocument(screens).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
