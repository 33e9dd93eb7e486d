// Prints where every control of every screen stands, in pixels of the
// window's client area, and what it says (labels' texts, buttons' captions,
// what a screen reader calls a picture or a text box), as JSON: the
// end-to-end tests click by these places and listen for these words, read
// from the same definitions the program builds its screens from.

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

struct Probe {
    QJsonObject places;
    QJsonObject labels;       // label name: its text
    QJsonObject captions;     // button name: its caption
    QJsonObject pictures;     // picture name: what a screen reader calls it
    QJsonObject boxes;        // text box name: what a screen reader calls it
};

void addControls(Probe &out, const std::vector<ControlDefinition> &controls, QPoint origin)
{
    for (const ControlDefinition &c : controls) {
        const QRect r = pixels(c.rect).translated(origin);
        out.places.insert(c.name, QJsonArray{r.x(), r.y(), r.width(), r.height()});
        if (c.kind == ControlKind::Label)
            out.labels.insert(c.name, c.caption);
        else if (c.kind == ControlKind::CommandButton)
            out.captions.insert(c.name, c.caption);
        else if (c.kind == ControlKind::PictureBox && !c.description.isEmpty())
            out.pictures.insert(c.name, c.description);
        else if (c.kind == ControlKind::TextBox && !c.description.isEmpty())
            out.boxes.insert(c.name, c.description);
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
        Probe probe;
        addControls(probe, s.controls, {0, 0});
        QJsonObject screen{{"caption", s.caption},
                           {"controls", probe.places},
                           {"labels", probe.labels},
                           {"captions", probe.captions},
                           {"pictures", probe.pictures},
                           {"boxes", probe.boxes}};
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
