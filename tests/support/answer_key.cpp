/*
 * Builds the expected answers to the ninety questions in memory and serves them to the tests by
 * question number or by screen name, with a separate lookup from a count of correct answers to a
 * mental age. Small builders stack on each other: row fills the fields common to all kinds, and
 * the others add what a choice, a captioned pair or set, or a typed entry needs. makeKey lists the
 * rows through these builders, answerKey keeps the one resulting vector, and both row lookups read
 * from it. No set-up call is needed, as the first lookup builds the table, and afterwards it is
 * constant.
 */
#include "tests/support/answer_key.h"

#include <QHash>

namespace qorvanel::testing {

namespace {

using enum AnswerTransform;

// Common base of all the builders. Whatever it does not set keeps the default from KeyRow: no
// captions, an empty counted and literal, place 0, width 0 and no transform. A builder for a new
// kind therefore has to add just the fields that differ.
KeyRow row(int number, const char *screen, QuestionKind kind, QStringList controls, const char *next,
           const char *skipPicture, const char *skipLabel)
{
    KeyRow r;
    r.number = number;
    r.screen = QString::fromLatin1(screen);
    r.kind = kind;
    // The list was taken by value, so it can be moved into the row; the parameter is empty or
    // unspecified from here on and must not be read again.
    r.controls = std::move(controls);
    r.next = QString::fromLatin1(next);
    r.skipPicture = QString::fromLatin1(skipPicture);
    r.skipLabel = QString::fromLatin1(skipLabel);
    return r;
}

// A choice of words or phrases: the options in reading order, the counted
// one with its place.
KeyRow choice(int number, const char *screen, QStringList options, const char *counted, int place, const char *next,
              const char *skipPicture, const char *skipLabel)
{
    // The place is passed in by hand and not worked out from the list, so reordering the options
    // means changing it too. Question 1 lists Command1, Command3, Command2 and so on with Command3
    // counted, hence place 2. The digit in a control's name says nothing about where it stands.
    KeyRow r = row(number, screen, QuestionKind::Choice, std::move(options), next, skipPicture, skipLabel);
    r.counted = QString::fromLatin1(counted);
    r.countedPlace = place;
    return r;
}

// Adds captions to a finished row and derives the counted place from them. Captions run parallel
// to the row's controls: the caption at an index belongs to the control at the same index, so both
// lists must be kept in the same order and at the same length.
KeyRow captioned(KeyRow r, const QStringList &captions, const char *counted, const QString &countedCaption)
{
    r.captions = captions;
    // The control is stored as given and is not looked up among the controls, which leaves it
    // independent of the place derived below.
    r.counted = QString::fromLatin1(counted);
    // The key names the counted option by its control and its caption; the
    // place follows from the caption, and the test checks the two agree.
    r.countedPlace = int(captions.indexOf(countedCaption)) + 1;
    // indexOf counts from 0 and gives -1 for a missing caption. "Falsa" is at index 1 and so
    // becomes place 2, while a misspelt caption ends as place 0, the same value a row without a
    // counted option has.
    return r;
}

// Both buttons are fixed here, Command1 for "Verdadera" and Command2 for "Falsa", so a row names
// just the counted one. Question 6 passes Command2 with "Falsa" and gets place 2.
KeyRow trueFalse(int number, const char *screen, const char *counted, const char *countedCaption, const char *next,
                 const char *skipPicture, const char *skipLabel)
{
    return captioned(row(number, screen, QuestionKind::TrueFalse, {"Command1", "Command2"}, next, skipPicture,
                         skipLabel),
                     {"Verdadera", "Falsa"}, counted, QString::fromUtf8(countedCaption));
}

// The six figure analogies: the same five letters on every screen.
KeyRow figure(int number, const char *screen, int width, int height, const char *counted, const char *countedCaption,
              const char *next, const char *skipPicture, const char *skipLabel)
{
    // The controls are listed by where they stand, not by their digits: Command2 carries "A)" and
    // Command1 carries "B)". For question 27, "C)" is at index 2, which gives place 3, and the
    // third control is indeed Command4.
    KeyRow r = captioned(row(number, screen, QuestionKind::FigureChoice,
                             {"Command2", "Command1", "Command4", "Command3", "Command5"}, next, skipPicture,
                             skipLabel),
                         {"A)", "B)", "C)", "D)", "E)"}, counted, QString::fromLatin1(countedCaption));
    // Set after captioned returns, since neither that function nor row knows about sizes; on rows
    // of other kinds the figure stays an invalid QSize.
    r.figure = QSize(width, height);
    return r;
}

// Builds a row answered by typing. It has no counted option, so counted stays empty and
// countedPlace stays 0; the expected answer is in literal instead.
KeyRow typed(int number, const char *screen, const char *accept, const char *literal, int width,
             AnswerTransform transform, const char *next, const char *skipPicture, const char *skipLabel)
{
    // The order of these two controls matters: acceptButton takes the one at index 1, so the text
    // box must come first. The accept name is kept with the capitals the row gives it, "Command1"
    // on question 3 but "command1" on question 5.
    KeyRow r = row(number, screen, QuestionKind::TypedEntry, {"numero", QString::fromLatin1(accept)}, next,
                   skipPicture, skipLabel);
    // Trailing blanks are kept. In the table below each literal is exactly as long as its width,
    // blanks included: "27 " goes with width 3 and "17" with width 2. A change to one needs a
    // matching change to the other.
    r.literal = QString::fromLatin1(literal);
    r.width = width;
    r.transform = transform;
    return r;
}

// Lists the rows by hand. They must stay in number order without gaps, because keyRow finds a row
// by its position and does not look at its number field.
std::vector<KeyRow> makeKey()
{
    // Each row's next is the screen of the row after it, in the same spelling, including the
    // lower-case "form68" that questions 67 and 68 share. The last row leads to Form91, which has
    // no row of its own, so a walk along next has to stop there.
    return {
    choice(1, "Form1", {"Command1", "Command3", "Command2", "Command5", "Command4"}, "Command3", 2, "Form2", "Picture1", "Label2"),
    choice(2, "Form2", {"Command1", "Command2", "Command3", "Command4", "Command5"}, "Command1", 1, "Form3", "Picture1", "Label2"),
    typed(3, "Form3", "Command1", "27 ", 3, None, "Form4", "Picture1", "Label2"),
    choice(4, "Form4", {"Command1", "Command5", "Command3", "Command4", "Command2"}, "Command3", 3, "Form5", "Picture1", "Label2"),
    typed(5, "Form5", "command1", "12 ", 3, None, "Form6", "Picture1", "Label3"),
    trueFalse(6, "Form6", "Command2", "Falsa", "Form7", "Picture1", "Label3"),
    trueFalse(7, "Form7", "Command2", "Falsa", "Form8", "Picture1", "Label3"),
    typed(8, "Form8", "command1", "9 ", 2, None, "Form9", "Picture1", "Label2"),
    trueFalse(9, "Form9", "Command1", "Verdadera", "Form10", "Picture1", "Label3"),
    choice(10, "Form10", {"Command1", "Command4", "Command2", "Command3"}, "Command1", 1, "Form11", "Picture2", "Label2"),
    choice(11, "Form11", {"Command3", "Command4", "Command1", "Command2"}, "Command4", 2, "Form12", "Picture2", "Label2"),
    choice(12, "Form12", {"Command1", "Command2", "Command4", "Command3", "Command5"}, "Command3", 4, "Form13", "Picture2", "Label2"),
    choice(13, "Form13", {"Command3", "Command4", "Command2", "Command1"}, "Command2", 3, "Form14", "Picture1", "Label2"),
    choice(14, "Form14", {"Command4", "Command3", "Command5", "Command1", "Command2"}, "Command1", 4, "Form15", "Picture1", "Label2"),
    choice(15, "Form15", {"Command1", "Command2", "Command3"}, "Command3", 3, "Form16", "Picture1", "Label2"),
    choice(16, "Form16", {"Command3", "Command4", "Command2", "Command1"}, "Command1", 4, "Form17", "Picture1", "Label2"),
    typed(17, "Form17", "command1", "15 ", 3, None, "Form18", "Picture1", "Label2"),
    typed(18, "Form18", "command1", "77 ", 3, None, "Form19", "Picture1", "Label2"),
    choice(19, "Form19", {"Command3", "Command4", "Command1", "Command2"}, "Command1", 3, "Form20", "Picture1", "Label2"),
    choice(20, "Form20", {"Command2", "Command3", "Command1", "Command4"}, "Command4", 4, "Form21", "Picture1", "Label2"),
    choice(21, "Form21", {"Command2", "Command3", "Command1", "Command4", "Command5"}, "Command4", 4, "Form22", "Picture1", "Label2"),
    choice(22, "Form22", {"Command1", "Command2", "Command3", "Command4"}, "Command2", 2, "Form23", "Picture1", "Label2"),
    typed(23, "Form23", "command1", "J ", 2, UpperCase, "Form24", "Picture1", "Label2"),
    typed(24, "Form24", "command1", "8 ", 2, None, "Form25", "Picture1", "Label2"),
    typed(25, "Form25", "command1", "H ", 2, UpperCase, "Form26", "Picture1", "Label2"),
    typed(26, "Form26", "command1", "Q ", 2, UpperCase, "Form27", "Picture1", "Label2"),
    figure(27, "Form27", 325, 100, "Command4", "C)", "Form28", "Picture2", "Label2"),
    trueFalse(28, "Form28", "Command2", "Falsa", "Form29", "Picture1", "Label3"),
    typed(29, "Form29", "command1", "9 ", 2, None, "Form30", "Picture1", "Label2"),
    typed(30, "Form30", "command1", "D ", 2, UpperCase, "Form31", "Picture1", "Label2"),
    trueFalse(31, "Form31", "Command1", "Verdadera", "Form32", "Picture1", "Label3"),
    figure(32, "Form32", 280, 100, "Command4", "C)", "Form33", "Picture2", "Label2"),
    figure(33, "Form33", 299, 95, "Command3", "D)", "Form34", "Picture2", "Label2"),
    typed(34, "Form34", "command1", "17", 2, None, "Form35", "Picture1", "Label2"),
    typed(35, "Form35", "command1", "M ", 2, UpperCase, "Form36", "Picture1", "Label2"),
    figure(36, "Form36", 240, 135, "Command4", "C)", "Form37", "Picture2", "Label2"),
    typed(37, "Form37", "command1", "6 ", 2, None, "Form38", "Picture1", "Label2"),
    choice(38, "Form38", {"Command2", "Command3", "Command4", "Command1"}, "Command4", 3, "Form39", "Picture1", "Label2"),
    typed(39, "Form39", "command1", "7 ", 2, None, "Form40", "Picture1", "Label2"),
    choice(40, "Form40", {"Command3", "Command4", "Command1", "Command2"}, "Command2", 4, "Form41", "Picture1", "Label2"),
    typed(41, "Form41", "command1", "H ", 2, UpperCase, "Form42", "Picture1", "Label2"),
    typed(42, "Form42", "command1", "9 ", 2, UpperCase, "Form43", "Picture1", "Label2"),
    choice(43, "Form43", {"Command2", "Command3", "Command1", "Command4"}, "Command1", 3, "Form44", "Picture1", "Label2"),
    typed(44, "Form44", "command1", "27", 2, None, "Form45", "Picture1", "Label2"),
    choice(45, "Form45", {"Command4", "Command5", "Command2", "Command1", "Command3"}, "Command4", 1, "Form46", "Picture2", "Label2"),
    typed(46, "Form46", "command1", "21", 2, None, "Form47", "Picture1", "Label2"),
    figure(47, "Form47", 280, 90, "Command4", "C)", "Form48", "Picture2", "Label2"),
    typed(48, "Form48", "command1", "54", 2, None, "Form49", "Picture1", "Label2"),
    choice(49, "Form49", {"Command2", "Command5", "Command4", "Command1", "Command3"}, "Command3", 5, "Form50", "Picture1", "Label2"),
    typed(50, "Form50", "command1", "1 ", 2, None, "Form51", "Picture1", "Label2"),
    choice(51, "Form51", {"Command4", "Command3", "Command5", "Command2", "Command1"}, "Command1", 5, "Form52", "Picture2", "Label2"),
    typed(52, "Form52", "command1", "90", 2, None, "Form53", "Picture1", "Label2"),
    typed(53, "Form53", "command1", "7 ", 2, None, "Form54", "Picture1", "Label2"),
    typed(54, "Form54", "command1", "10", 2, None, "Form55", "Picture1", "Label2"),
    typed(55, "Form55", "command1", "4 ", 2, None, "Form56", "Picture1", "Label2"),
    typed(56, "Form56", "command1", "60", 2, None, "Form57", "Picture1", "Label2"),
    typed(57, "Form57", "command1", "2 ", 2, None, "Form58", "Picture1", "Label2"),
    choice(58, "Form58", {"Command2", "Command1", "Command4", "Command3", "Command5"}, "Command5", 5, "Form59", "Picture1", "Label2"),
    typed(59, "Form59", "command1", "1 ", 2, None, "Form60", "Picture1", "Label2"),
    choice(60, "Form60", {"Command4", "Command1", "Command2", "Command3", "Command5"}, "Command5", 5, "Form61", "Picture1", "Label2"),
    choice(61, "Form61", {"Command2", "Command5", "Command3", "Command1", "Command4"}, "Command1", 4, "Form62", "Picture1", "Label2"),
    choice(62, "Form62", {"Command3", "Command5", "Command2", "Command4", "Command1"}, "Command4", 4, "Form63", "Picture1", "Label2"),
    choice(63, "Form63", {"Command2", "Command4", "Command3", "Command5"}, "Command2", 1, "Form64", "Picture2", "Label2"),
    choice(64, "Form64", {"Command4", "Command5", "Command3", "Command1", "Command2"}, "Command1", 4, "Form65", "Picture1", "Label2"),
    choice(65, "Form65", {"Command3", "Command1", "Command2", "Command4"}, "Command2", 3, "Form66", "Picture1", "Label2"),
    typed(66, "Form66", "Command1", "8,5", 3, None, "Form67", "Picture1", "Label2"),
    choice(67, "Form67", {"Command2", "Command4", "Command5", "Command1", "Command3"}, "Command5", 3, "form68", "Picture1", "Label2"),
    typed(68, "form68", "command1", "1140", 4, None, "Form69", "Picture1", "Label2"),
    choice(69, "Form69", {"Command4", "Command1", "Command5", "Command3", "Command2"}, "Command1", 2, "Form70", "Picture2", "Label2"),
    choice(70, "Form70", {"Command3", "Command4", "Command5", "Command1", "Command2"}, "Command2", 5, "Form71", "Picture2", "Label2"),
    typed(71, "Form71", "command1", "5 ", 2, None, "Form72", "Picture1", "Label2"),
    choice(72, "Form72", {"Command4", "Command1", "Command2", "Command3", "Command5"}, "Command1", 2, "Form73", "Picture2", "Label2"),
    typed(73, "Form73", "command1", "30", 2, None, "Form74", "Picture1", "Label2"),
    typed(74, "Form74", "command1", "SRQ", 3, UpperCase, "Form75", "Picture1", "Label2"),
    typed(75, "Form75", "command1", "41262102", 8, Second, "Form76", "Picture1", "Label2"),
    typed(76, "Form76", "command1", "200", 3, Second, "Form77", "Picture1", "Label2"),
    choice(77, "Form77", {"Command3", "Command1", "Command2"}, "Command1", 2, "Form78", "Picture2", "Label2"),
    choice(78, "Form78", {"Command3", "Command2", "Command1"}, "Command1", 3, "Form79", "Picture2", "Label2"),
    typed(79, "Form79", "command1", "550", 3, Second, "Form80", "Picture1", "Label2"),
    typed(80, "Form80", "command1", "41", 2, Second, "Form81", "Picture1", "Label2"),
    choice(81, "Form81", {"Command3", "Command4", "Command5", "Command2", "Command1"}, "Command2", 4, "Form82", "Picture2", "Label2"),
    typed(82, "Form82", "command1", "6 ", 2, Second, "Form83", "Picture1", "Label2"),
    typed(83, "Form83", "command1", "12", 2, Second, "Form84", "Picture1", "Label2"),
    figure(84, "Form84", 260, 100, "Command3", "D)", "Form85", "Picture3", "Label2"),
    choice(85, "Form85", {"Command3", "Command2", "Command1"}, "Command2", 2, "Form86", "Picture2", "Label2"),
    choice(86, "Form86", {"Command5", "Command4", "Command1", "Command2"}, "Command4", 2, "Form87", "Picture2", "Label2"),
    typed(87, "Form87", "command1", "15", 2, Second, "Form88", "Picture1", "Label2"),
    typed(88, "Form88", "command1", "2/5 ", 4, Second, "Form89", "Picture1", "Label2"),
    choice(89, "Form89", {"Command5", "Command1", "Command4", "Command2", "Command3"}, "Command3", 5, "Form90", "Picture1", "Label2"),
    trueFalse(90, "Form90", "Command1", "Verdadera", "Form91", "Picture1", "Label3"),
    };
}

} // namespace

// Works on typed rows; on the other kinds the literal is empty and so is the result.
QString KeyRow::rightEntry() const
{
    QString entry = literal;
    // Strips blanks from the end alone, so "2/5 " becomes "2/5" and a blank inside the text would
    // stay. The loop also ends on an empty string, which does not end with a blank.
    while (entry.endsWith(QLatin1Char(' ')))
        entry.chop(1);
    return entry;
}

// Gives the tests a predictable wrong answer. On question 1, where Command3 counts, it is
// Command1; on question 2, where Command1 itself counts, the search passes over it and returns
// Command2.
QString KeyRow::wrongOption() const
{
    // options returns a temporary list, which the range-based for keeps alive until the loop ends;
    // the matching name is returned as a copy.
    for (const QString &o : options())
        if (o != counted)
            return o;
    // Reached on typed rows, which have no options to go through, so a caller must be ready for an
    // empty name.
    return {};
}

const std::vector<KeyRow> &answerKey()
{
    // A local static is built once, on the first call, and lives until the program ends.
    // References and pointers handed out by the lookups therefore stay valid for the whole run.
    static const std::vector<KeyRow> key = makeKey();
    return key;
}

const KeyRow &keyRow(int number)
{
    // Question 1 is at index 0. The checked at throws std::out_of_range for a number outside the
    // table: 91 asks for index 90, and 0 turns into a huge unsigned index.
    return answerKey().at(size_t(number - 1));
}

// Finds a row by a linear search with an exact, case-sensitive comparison: "form68" finds question
// 68, whereas "Form68" finds nothing. The caller does not own the row and must not delete it.
const KeyRow *keyRowFor(const QString &screen)
{
    for (const KeyRow &r : answerKey())
        if (r.screen == screen)
            return &r;
    // Screens outside the ninety questions, such as the results screen Form92, end here, so the
    // result has to be tested before use.
    return nullptr;
}

int referenceMentalAge(int correct)
{
    // Row = tens of correct answers, column = units; 0 has no entry.
    static const int table[10][10] = {
        {0, 94, 94, 96, 98, 100, 103, 105, 107, 109},
        {111, 113, 115, 117, 119, 122, 124, 126, 128, 130},
        {132, 134, 136, 138, 140, 143, 145, 147, 149, 151},
        {153, 155, 157, 159, 162, 164, 166, 168, 170, 172},
        {174, 176, 178, 181, 183, 185, 187, 189, 191, 193},
        {195, 197, 199, 202, 204, 206, 208, 210, 212, 214},
        {216, 218, 221, 223, 225, 227, 229, 231, 233, 235},
        {237, 240, 242, 244, 246, 248, 250, 252, 254, 256},
        {259, 261, 263, 265, 267, 269, 271, 273, 275, 278},
        {278, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    // The range test comes before the indexing and keeps negative counts and counts of 100 or more
    // from reading outside the array. For 45 correct answers, row 4 and column 5 give 185 months;
    // 90 takes row 9, column 0, which is 278, the same as for 89.
    return correct >= 1 && correct <= 90 ? table[correct / 10][correct % 10] : 0;
}

} // namespace qorvanel::testing
