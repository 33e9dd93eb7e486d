#pragma once
// The question bank: ninety QuestionScreen records, one per question screen,
// with the answer key, the item content and the layout that the screen
// builder gives each screen. A question is changed by editing its row in
// question_bank.cpp.

#include <QString>
#include <QStringList>
#include <vector>

#include "content/assets.h"

namespace qorvanel {

enum class QuestionKind { Choice, TrueFalse, FigureChoice, TypedEntry };
enum class AnswerTransform { None, UpperCase, Second };

// How the answer controls are arranged (rows of buttons, top row first).
enum class QuestionLayout {
    FiveRows3x2,   // five options: 3 then 2, the second row under the gaps
    FiveRows2x1x2, // five options: 2, 1 centred, 2
    FiveCross,     // five options: 1, 3, 1
    FiveRows2x3,   // five options: 2 then 3, narrow buttons
    FourRows2x2,   // four options: 2 then 2
    FourRows3x1,   // four options: 3 then one wider button centred
    ThreeColumn,   // three sentences in one column
    TrueFalse,     // the instruction, the scrambled sentence, two buttons
    Figure,        // the figure picture and the letters A) .. E)
    Entry,         // the text box and "Aceptar"
};

struct OptionButton {
    QString name;    // Command1 .. Command5
    QString caption;
};

struct QuestionScreen {
    int number = 0;
    QString screenName;
    QString caption;
    QuestionKind kind = QuestionKind::Choice;
    QuestionLayout layout = QuestionLayout::FiveRows3x2;
    // One label (two on Form5 and on the true-or-false screens: the
    // instruction, then the scrambled sentence). None on figure screens.
    QStringList prompt;
    std::vector<OptionButton> options; // reading order: top row first, left to right
    QString countedOption;             // choice kinds
    QString answerLiteral;             // TypedEntry: compared character by character
    AnswerTransform answerTransform = AnswerTransform::None;
    QString acceptButton;              // TypedEntry: Command1 or command1
    Asset figure = Asset::None;        // FigureChoice
    QString skipPicture;
    QString skipLabel;
    QString nextScreen;

    // The few layout details that differ between screens.
    QString promptName = QStringLiteral("Label1");
    bool centredPrompt = false;
    int promptLeft = 120;   // twips
    int promptWidth = 4335; // twips
    bool opaquePrompt = false;
    QString defaultOption; // the one button pressed by Enter (Form38)

    // The item's difficulty: the mental age, in years on the scale of the
    // mental-age table, at which half of the people of that age answer it
    // correctly in the timed test. The median of the independent raters'
    // estimates (tools/calibration reads it and the raters' own sheets).
    double level = 0.0;

    int answerWidth() const { return int(answerLiteral.size()); }
    int countedIndex() const; // reading-order place of countedOption, -1 if none
};

const std::vector<QuestionScreen> &questionBank();
const QuestionScreen *findQuestion(QStringView screenName);

// The entry check of a typed answer: fit to the literal's width (pad with
// blanks or cut), transform, compare case-sensitively.
QString fitToWidth(const QString &text, int width);
bool AcceptsEntry(const QuestionScreen &question, const QString &text);

// What a rater or a solver reads of a question, as one text: its prompt
// lines, then its option captions in reading order, then, for a figure,
// its description; one per line, each line's first cell saying which.
// A sheet records the hash of it for every question it rated, so that a
// rating of a wording the bank no longer has shows.
QString itemCanonicalText(const QuestionScreen &question);
// The first 8 hex figures (small letters) of the SHA-256 of that text in UTF-8.
QString itemTextHash(const QuestionScreen &question);

extern const QString TrueFalseInstruction;

} // namespace qorvanel
