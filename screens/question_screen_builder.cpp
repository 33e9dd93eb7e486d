// Lays out any row of the question bank by the question templates.

#include <QFontMetrics>

#include "components/text_wrap.h"
#include "screens/question_layout.h"
#include "screens/units.h"

namespace qorvanel {

namespace question_layout {

namespace {

constexpr int PromptTop = 120;
// The first option row under a plain prompt starts no higher than this and no lower than the next
// value, so a one-line prompt gives 1200 and a tall one can push the row down by at most 480.
constexpr int FirstRowTop = 1200;
constexpr int LastFirstRowTop = 1680;

// Room a caption needs beside its text inside a push button's bevel.
constexpr int CaptionPadding = 12; // pixels

// Leaves the tab index unset: it depends on the option's name and on the kind of question, so
// numberTabs fills it in once the whole layout exists.
ControlDefinition optionAt(const OptionButton &option, int left, int top, int width, int height)
{
    return button({.name = option.name, .rect = {left, top, width, height}, .caption = option.caption});
}

// One shared width for the options from "from" up to but not including "to", so that a row or
// column lines up. Indexes past the end of the list are skipped, and an empty range gives 0.
int widest(const std::vector<OptionButton> &options, size_t from, size_t to, bool sentence = false)
{
    int w = 0;
    for (size_t i = from; i < to && i < options.size(); ++i)
        w = qMax(w, buttonWidth(options[i].caption, sentence));
    return w;
}

// A row of buttons evenly spread between two lefts.
void row(std::vector<ControlDefinition> &out, const std::vector<OptionButton> &options, size_t first,
         std::initializer_list<int> lefts, int top, int width, int height)
{
    // The number of lefts decides how many options are taken, so a caller's next row must start at
    // the index where this one stopped. A list shorter than its layout needs makes at() throw
    // std::out_of_range.
    size_t i = first;
    for (int left : lefts)
        out.push_back(optionAt(options.at(i++), left, top, width, height));
}

// The left of a button centred under the gap between two buttons.
int underGap(int leftOfFirst, int leftOfSecond, int width)
{
    // Both buttons of the gap and the one below must share this width. For lefts 360 and 1920 and
    // width 975 the centre is 1627; less 487 that is 1140, already a multiple of 15. Other results
    // are cut down to one.
    const int gapCentre = (leftOfFirst + width + leftOfSecond) / 2;
    return (gapCentre - width / 2) / 15 * 15;
}

// Three buttons across the window: the third as far right as fits.
std::array<int, 3> threeAcross(int width)
{
    const int first = 360;
    // Keeps at least 180 free at the right edge, so wider buttons draw the row together: width 975
    // gives lefts 360, 1920 and 3480, while 1215 gives 360, 1800 and 3240.
    const int third = qMin(3480, (ClientWidth - 180 - width) / 15 * 15);
    const int second = ((first + third) / 2) / 15 * 15;
    return {first, second, third};
}

} // namespace

TwipsRect figureBox(Asset figure)
{
    // The picture and its frame, within the widths and heights the figure
    // screens allow; a figure larger than that is clipped by its box.
    const QSize size = assetSize(figure);
    // The upper bound leaves 90 of the client width over. The centred left below therefore runs
    // from 390 for the narrowest box to 45 for the widest.
    const int width = qBound(3855, (size.width() + 2) * TwipsPerPixel, ClientWidth - 90);
    const int height = qBound(1455, (size.height() + 2) * TwipsPerPixel, 1695);
    const int left = qBound(0, (ClientWidth - width) / 2 / 15 * 15, 480);
    return {left, 120, width, height};
}

int onGrid(int twips)
{
    // Adding 119 before the whole division rounds up but leaves exact multiples alone: 1200 stays
    // 1200, and 1201 becomes 1320.
    return (twips + 119) / 120 * 120;
}

int buttonWidth(const QString &caption, bool sentence)
{
    static const int words[] = {975, 1095, 1215, 1335, 1455, 1695, 1935};
    static const int sentences[] = {2295, 2535, 2775, 3015};
    // Measures with the default font, so the result holds for buttons that keep that font. The
    // text is measured in pixels, which is why each width in twips is converted before it is
    // compared.
    const QFontMetrics metrics(qFont(FontSpec{}));
    const int needed = metrics.horizontalAdvance(caption) + CaptionPadding;
    // Both lists must stay in ascending order, because the first width that holds the caption
    // wins. A caption too long for all of them gets the last width.
    if (sentence) {
        for (int w : sentences)
            if (pixels(w) >= needed)
                return w;
        return sentences[std::size(sentences) - 1];
    }
    for (int w : words)
        if (pixels(w) >= needed)
            return w;
    return words[std::size(words) - 1];
}

int promptHeight(const QString &text, int width, const FontSpec &font)
{
    const QFontMetrics metrics(qFont(font));
    // The wrapping must use the label's own width and font, or the line count will not match what
    // is drawn. Empty text falls under the one-line height.
    const int lines = int(wrapText(text, metrics, pixels(width)).lines.size());
    if (lines <= 1)
        return 255;
    if (lines == 2)
        return 495;
    return onGrid(lines * metrics.height() * TwipsPerPixel + 60);
}

std::vector<ControlDefinition> optionButtons(QuestionLayout layout, const std::vector<OptionButton> &options,
                                             int top, int height)
{
    // Each case consumes the options in reading order, and the tops it uses are offsets from the
    // first row. Rows are appended in that order, which placeAtOwnFigures later relies on to match
    // positions to options.
    std::vector<ControlDefinition> out;
    switch (layout) {
    case QuestionLayout::FiveRows3x2: {
        // All five buttons take the widest caption's width, since underGap can centre the second
        // row only when the widths are equal.
        const int w = widest(options, 0, 5);
        const auto [a, b, c] = threeAcross(w);
        row(out, options, 0, {a, b, c}, top, w, height);
        row(out, options, 3, {underGap(a, b, w), underGap(b, c, w)}, top + RowPitch, w, height);
        break;
    }
    case QuestionLayout::FiveRows2x1x2: {
        const int w = widest(options, 0, 5);
        const int left = 720, right = 2760, centre = (left + right) / 2;
        row(out, options, 0, {left, right}, top, w, height);
        row(out, options, 2, {centre}, top + 540, w, height);
        row(out, options, 3, {left, right}, top + 1080, w, height);
        break;
    }
    case QuestionLayout::FiveCross: {
        // The first option stands alone at the top, the next three fill the middle row, and the
        // fifth is at the bottom, in line with the first and third.
        const int w = widest(options, 0, 5);
        row(out, options, 0, {1800}, top, w, height);
        row(out, options, 1, {360, 1800, 3240}, top + RowPitch, w, height);
        row(out, options, 4, {1800}, top + 2 * RowPitch, w, height);
        break;
    }
    case QuestionLayout::FiveRows2x3: {
        // A fixed width, whatever the captions: the lower row has a pitch of 960, which leaves 225
        // between its buttons.
        constexpr int w = 735;
        row(out, options, 0, {1080, 2520}, top, w, height);
        row(out, options, 2, {840, 1800, 2760}, top + 480, w, height);
        break;
    }
    case QuestionLayout::FourRows2x2: {
        const int w = widest(options, 0, 4);
        row(out, options, 0, {720, 2640}, top, w, height);
        row(out, options, 2, {720, 2640}, top + RowPitch, w, height);
        break;
    }
    case QuestionLayout::FourRows3x1: {
        // The fourth caption is left out of this width because its button stands alone below and
        // is sized separately. At its minimum of 1695 it is centred at left 1470.
        const int w = widest(options, 0, 3);
        const auto [a, b, c] = threeAcross(w);
        row(out, options, 0, {a, b, c}, top, w, height);
        const int wide = qMax(1695, buttonWidth(options.at(3).caption));
        row(out, options, 3, {(ClientWidth - wide) / 2 / 15 * 15}, top + RowPitch, wide, height);
        break;
    }
    case QuestionLayout::ThreeColumn: {
        const int w = widest(options, 0, 3, true);
        row(out, options, 0, {840}, top, w, height);
        row(out, options, 1, {840}, top + 480, w, height);
        row(out, options, 2, {840}, top + 960, w, height);
        break;
    }
    case QuestionLayout::TrueFalse:
        row(out, options, 0, {840}, top, 1095, height);
        row(out, options, 1, {2640}, top, 1095, height);
        break;
    case QuestionLayout::Figure: {
        // Fixed width again. The upper row at 720, 2040 and 3360 puts the two lower buttons at
        // 1380 and 2700.
        constexpr int w = 615;
        const int a = 720, b = 2040, c = 3360;
        row(out, options, 0, {a, b, c}, top, w, height);
        row(out, options, 3, {underGap(a, b, w), underGap(b, c, w)}, top + RowPitch, w, height);
        break;
    }
    // Typed questions have no options and get an empty list; their controls come from
    // entryControls.
    case QuestionLayout::Entry: break;
    }
    return out;
}

std::vector<ControlDefinition> skipControls(const QString &picture, const QString &labelName, int labelLeft,
                                            int labelTop, int pictureTabIndex)
{
    // Both positions derive from the label's corner, so moving the label moves the arrow with it.
    // The arrow takes the tab index because it is the control given a place in the focus order
    // here.
    return {
        pictureBox({.name = picture, .rect = {labelLeft + 1440, labelTop - 120, 495, 495},
                    .tabIndex = pictureTabIndex, .backColor = LightGrey, .picture = Asset::SkipArrow,
                    .description = "Pasar pregunta"}),
        label({.name = labelName, .rect = {labelLeft, labelTop, 1335, 255}, .caption = "Pasar pregunta"}),
    };
}

std::vector<ControlDefinition> entryControls(const QString &acceptButton, int answerLength, int top,
                                             int boxTabIndex, const QString &text, const QString &accessibleName)
{
    // Longer answers get a wider box, and their button stands closer under it.
    const int boxWidth = answerLength <= 2 ? 615 : answerLength == 3 ? 855 : answerLength <= 4 ? 975 : 1455;
    const int boxLeft = 1800;
    // The button's top is 600 below the box's, which leaves 45 under a box 555 high. The pair uses
    // two tab indexes in a row, so whatever follows must start at boxTabIndex + 2.
    const int buttonLeft = boxLeft - (answerLength <= 2 ? 360 : 240);
    return {
        textBox({.name = "numero", .rect = {boxLeft, top, boxWidth, 555}, .tabIndex = boxTabIndex,
                 .caption = text, .font = {"MS Sans Serif", 18, Bold}, .description = accessibleName}),
        button({.name = acceptButton, .rect = {buttonLeft, top + 600, 1215, 375}, .tabIndex = boxTabIndex + 1,
                .caption = "Aceptar"}),
    };
}

} // namespace question_layout

namespace {

using namespace question_layout;

// Gives 0 for an empty list, which the caller's lower bound on the skip controls absorbs.
int bottomOf(const std::vector<ControlDefinition> &controls)
{
    int bottom = 0;
    for (const ControlDefinition &c : controls)
        bottom = qMax(bottom, c.rect.bottom());
    return bottom;
}

// Focus order of the options follows their control numbers, as the
// screens were built; it is not their order on the screen.
void numberTabs(std::vector<ControlDefinition> &options, int first)
{
    // Takes the last character of the name as the control number, so names must end in a digit
    // from 1 up. With first 2, a name ending in 3 gets tab index 4. A name without a final digit
    // would count as 0 and land on first - 1, the index before the options.
    for (ControlDefinition &c : options)
        c.tabIndex = first + c.name.right(1).toInt() - 1;
}

// The screens whose options stand at figures of their own rather than where
// their layout would put them: the (left, top) of each option in reading
// order; the widths stay the layout's.
struct OwnPlaces {
    int number;
    std::vector<std::pair<int, int>> places;
};
// For buttons 975 wide the 3-and-2 layout would put the second row at 1140 and 2700; the first
// entry moves each of them 60 inwards.
const OwnPlaces ownPlaces[] = {
    // Rows of 3 and 2, the second row a little inside the gaps.
    {1, {{360, 1200}, {1920, 1200}, {3480, 1200}, {1200, 1800}, {2640, 1800}}},
    // The column of sentences further right and more widely spaced.
    {77, {{1200, 1200}, {1200, 1800}, {1200, 2400}}},
};

// Pairs places with options by index and stops at the shorter list, so any option beyond the table
// keeps its layout position. It must run before the skip controls are placed, as they go by the
// options' final bottom.
void placeAtOwnFigures(int number, std::vector<ControlDefinition> &options)
{
    for (const OwnPlaces &own : ownPlaces) {
        if (own.number != number)
            continue;
        for (size_t i = 0; i < options.size() && i < own.places.size(); ++i) {
            options[i].rect.left = own.places[i].first;
            options[i].rect.top = own.places[i].second;
        }
    }
}

} // namespace

ScreenDefinition questionScreen(const QuestionScreen &q)
{
    ScreenDefinition screen{
        .name = q.screenName,
        .caption = q.caption,
        .rect = Window,
        .backColor = LightGrey,
        .borderStyle = BorderStyle::Sizable,
        .staysInFrontOfMain = true,
        .refusesFrameClose = true,
    };
    if (q.number == 49)
        screen.rect.height = 4035;

    // Prompt and answers are gathered apart because the answers' top depends on the prompt's
    // height, and the skip controls' top on the answers.
    std::vector<ControlDefinition> prompt;
    std::vector<ControlDefinition> answers;
    int answersTop = FirstRowTop;

    if (q.kind == QuestionKind::TrueFalse) {
        const FontSpec sentenceFont{"MS Sans Serif", 9.75, Bold};
        prompt.push_back(label({.name = "Label1", .rect = {240, 120, 3855, 855}, .caption = q.prompt.value(0)}));
        // The measurement uses the label's own width and bold font. A height of 255 puts the
        // answers at 1680, and 495 puts them at 1920.
        const int h = promptHeight(q.prompt.value(1), 4095, sentenceFont) > 255 ? 495 : 255;
        prompt.push_back(label({.name = "Label2", .rect = {240, 1080, 4095, h}, .caption = q.prompt.value(1),
                                .font = sentenceFont, .framed = true}));
        answersTop = onGrid(1080 + h + 240);
    } else if (q.kind == QuestionKind::FigureChoice) {
        // Box heights from 1455 to 1695 lead to tops of 1800 to 2040.
        answersTop = qBound(1800, onGrid(figureBox(q.figure).bottom() + 120), 2040);
    } else if (q.prompt.size() == 2) {
        // A series on its own line above the question.
        prompt.push_back(label({.name = q.promptName, .rect = {q.promptLeft, 480, q.promptWidth, 255},
                                .caption = q.prompt.value(0)}));
        // Room for two lines; more only for a question that needs it.
        const QString question = q.prompt.value(1);
        // Tests against the smaller box of 375 first, which puts the answers at 1440. Text that
        // fails it is given promptHeight's larger figure; two lines at 495 move the answers to
        // 1560.
        const bool twoLinesDo = textFits(question, QFontMetrics(qFont(FontSpec{})), QSize(pixels(4215), pixels(375)));
        const int h = twoLinesDo ? 375 : promptHeight(question, 4215);
        prompt.push_back(label({.name = "Label2", .rect = {q.promptLeft, 840, 4215, h}, .caption = q.prompt.value(1)}));
        answersTop = qMin(LastFirstRowTop, onGrid(840 + h + 120));
    } else {
        const int h = promptHeight(q.prompt.value(0), q.promptWidth);
        prompt.push_back(label({.name = q.promptName, .rect = {q.promptLeft, PromptTop, q.promptWidth, h},
                                .caption = q.prompt.value(0), .backColor = LightGrey, .opaque = q.opaquePrompt,
                                .alignment = q.centredPrompt ? Alignment::Centre : Alignment::Left}));
        answersTop = qBound(FirstRowTop, onGrid(PromptTop + h + 120), LastFirstRowTop);
    }

    // Typed entry: the box first in the focus order, so typing goes into it.
    // Choice: a picture first, so Enter or Space chooses nothing.
    int skipTab = 0;
    // Tab indexes must not collide: typed entry uses 0 and 1 and puts the skip arrow at 2, a
    // figure question gives the figure 0, the arrow 1 and the options 2 onwards, and the rest give
    // the arrow 0 and the options 1 onwards.
    if (q.kind == QuestionKind::TypedEntry) {
        // A screen reader names the box by the question it answers.
        answers = entryControls(q.acceptButton, int(q.answerLiteral.trimmed().size()), answersTop, 0, {},
                                q.prompt.join(QLatin1Char(' ')).simplified());
        skipTab = 2;
    } else if (q.kind == QuestionKind::FigureChoice) {
        answers = optionButtons(q.layout, q.options, answersTop, q.number == 84 ? 495 : ButtonHeight);
        numberTabs(answers, 2);
        skipTab = 1;
    } else {
        answers = optionButtons(q.layout, q.options, answersTop);
        placeAtOwnFigures(q.number, answers);
        numberTabs(answers, 1);
    }
    // The emptiness test keeps a question with no default from marking a control whose name is
    // also empty. The accept button of a typed question can be the default too.
    for (ControlDefinition &c : answers)
        c.isDefault = !q.defaultOption.isEmpty() && c.name == q.defaultOption;

    // Options ending at 2175 would allow 2520, so the lower bound holds the skip label at 2880;
    // options ending at 2775 give 3120, the lowest place. There the arrow, 120 higher and 495
    // tall, ends at 3495, inside the client height of 3615.
    const int skipTop = qBound(2880, onGrid(bottomOf(answers) + 240), 3120);
    screen.controls = skipControls(q.skipPicture, q.skipLabel, 2040, skipTop, skipTab);
    screen.controls.insert(screen.controls.end(), answers.begin(), answers.end());
    if (q.kind == QuestionKind::FigureChoice) {
        screen.controls.push_back(pictureBox({.name = "Picture1", .rect = figureBox(q.figure), .tabIndex = 0,
                                              .backColor = White, .picture = q.figure,
                                              .description = figureDescription(q.figure)}));
    }
    screen.controls.insert(screen.controls.end(), prompt.begin(), prompt.end());
    return screen;
}

} // namespace qorvanel
