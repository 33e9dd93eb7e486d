// The four worked samples shown before the test, laid out like the question
// screens; only their arrows react.

#include "screens/catalog.h"
#include "screens/question_layout.h"

namespace qorvanel {

namespace {

using namespace question_layout;

// At 96 dpi, 8.25 points come to exactly 11 pixels (8.25 * 96 / 72) and the 9.75 of Larger to 13,
// so qFont() has nothing to round.
const FontSpec Marked{"MS Sans Serif", 8.25, Bold | Underline};
const FontSpec Explanation{"MS Sans Serif", 8.25, Bold | Italic};
const FontSpec Larger{"MS Sans Serif", 9.75, Bold};

// Joins the skip controls common to the samples with a sample's own content. The skip label's name
// must differ from the labels in content, because controls are found by name: the sentence sample
// uses Label1 to Label3 and so passes Label4.
ScreenDefinition sample(const char *name, const char *caption, TwipsRect rect, const char *skipLabel,
                        std::vector<ControlDefinition> content)
{
    ScreenDefinition screen{.name = name, .caption = caption, .rect = rect, .backColor = LightGrey,
                            .borderStyle = BorderStyle::Sizable};
    screen.controls = skipControls("Picture1", skipLabel, 3360 - 1440, 3000 + 120, 0);
    screen.controls.insert(screen.controls.end(), content.begin(), content.end());
    return screen;
}

// Numbers the buttons from the last digit of their names, not from their place in the list: with
// first = 1, Command3 gets 1 + 3 - 1 = 3 wherever it stands. Names must end in a digit from 1 to
// 9; Command10 would read as 0 and get first - 1. Other kinds of control keep their index.
std::vector<ControlDefinition> withTabs(std::vector<ControlDefinition> controls, int first)
{
    for (ControlDefinition &c : controls)
        if (c.kind == ControlKind::CommandButton)
            c.tabIndex = first + c.name.right(1).toInt() - 1;
    return controls;
}

// The name must be in the list, since the search result is dereferenced directly; with duplicates
// the first one wins. The reference points into the vector, so finish with it before adding
// controls: push_back may move the elements.
ControlDefinition &named(std::vector<ControlDefinition> &controls, const char *name)
{
    return *std::find_if(controls.begin(), controls.end(), [name](const auto &c) { return c.name == name; });
}

ScreenDefinition analogySample()
{
    // The names are out of sequence, so list order and tab order differ: dama stands third but, as
    // Command2, takes tab index 2.
    auto options = withTabs(optionButtons(QuestionLayout::FiveRows3x2,
                                          {{"Command1", "niña"}, {"Command3", "chavala"}, {"Command2", "dama"},
                                           {"Command5", "chica"}, {"Command4", "persona"}},
                                          1200),
                            1);
    // The right answer is marked by its own font (its black face is not
    // drawn: a standard push button keeps the system face).
    named(options, "Command5").font = Marked;
    named(options, "Command5").backColor = Black;
    options.push_back(label({.name = "Label1", .rect = {120, 360, 4335, 255},
                             .caption = "HOMBRE es a CHICO como MUJER es a    "}));
    return sample("EJEMPLO1", "EJEMPLO1", {2265, 2580, 4890, 4020}, "Label2", options);
}

ScreenDefinition seriesSample()
{
    const QString question = QStringLiteral("En esta serie ,¿cuál es el número siguiente?     2, 4 , 6  ,  8.....");
    // A screen reader names the box by the question it answers, as on the
    // questions.
    auto controls = entryControls("Command1", 2, 1200, 1, "10", question.simplified());
    // Narrow enough that the run of blanks after the question pushes the
    // whole series onto the second line.
    controls.push_back(label({.name = "Label1", .rect = {120, 240, 3600, 495}, .caption = question, .font = Larger}));
    return sample("ejemplo2", "EJEMPLO2", {2265, 2580, 4890, 4020}, "Label2", controls);
}

ScreenDefinition sentenceSample()
{
    // Neither button is marked as the answer; the explanation in Label3 says that the sentence is
    // false.
    auto controls = withTabs(optionButtons(QuestionLayout::TrueFalse,
                                           {{"Command1", "Verdadera"}, {"Command2", "Falsa"}}, 1680),
                             1);
    controls.push_back(label({.name = "Label3", .rect = {240, 2160, 4335, 495},
                              .caption = "(Las palabras pueden colocarse formando la oración LOS ÁRBOLES NUNCA "
                                         "SON VERDES, que es falsa)",
                              .font = Explanation}));
    controls.push_back(label({.name = "Label2", .rect = {240, 1080, 4095, 255},
                              .caption = "SON LOS VERDES NUNCA ÁRBOLES", .font = Larger, .framed = true}));
    controls.push_back(label({.name = "Label1", .rect = {240, 120, 3855, 855}, .caption = TrueFalseInstruction}));
    return sample("EJEMPLO3", "EJEMPLO3", {2265, 2595, 4905, 4035}, "Label4", controls);
}

ScreenDefinition oddOneOutSample()
{
    auto options = withTabs(optionButtons(QuestionLayout::FiveRows3x2,
                                          {{"Command3", "lápiz"}, {"Command5", "palo"}, {"Command4", "lapicero"},
                                           {"Command2", "tiza"}, {"Command1", "pincel"}},
                                          960),
                            1);
    named(options, "Command5").font = Marked;
    options.push_back(label({.name = "Label2", .rect = {240, 2160, 4335, 495},
                             .caption = "( Puedes dibujar o escribir con lápiz,lapicero,tiza o pincel pero no con "
                                        "un palo.)",
                             .font = Explanation}));
    options.push_back(label({.name = "Label1", .rect = {120, 360, 4335, 255},
                             .caption = "En este grupo,¿qué objeto no corresponde?"}));
    return sample("ejemplo4", "ejemplo4", {2280, 2580, 4890, 4050}, "Label3", options);
}

} // namespace

// Any n other than 1, 2 or 3, zero and negatives included, gives the fourth sample.
ScreenDefinition sampleScreen(int n)
{
    switch (n) {
    case 1: return analogySample();
    case 2: return seriesSample();
    case 3: return sentenceSample();
    default: return oddOneOutSample();
    }
}

} // namespace qorvanel
