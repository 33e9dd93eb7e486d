#pragma once
// The layouts the question screens share (and the sample screens reuse):
// where the prompt, the option buttons, the text box, "Aceptar" and the skip
// control stand. All in twips, inside a question window's client area.

#include "content/question_bank.h"
#include "screens/model.h"

namespace qorvanel {

namespace question_layout {

constexpr TwipsRect Window = {2250, 2340, 4755, 4020};
constexpr int ClientWidth = 4635; // the window less its frame
constexpr int ClientHeight = 3615;
constexpr int ButtonHeight = 375;
constexpr int RowPitch = 600;

// The width a push button needs for its caption, from the widths the
// screens use: 975, 1095, 1215 for a word, up to 1935 for longer captions,
// 2295 .. 3015 for sentences.
int buttonWidth(const QString &caption, bool sentence = false);

// The height of a prompt label of this width for its text: one line 255,
// two lines 495, more lines as needed.
int promptHeight(const QString &text, int width, const FontSpec &font = {});

// The option buttons of a choice layout in reading order, their first row
// at firstRowTop. Buttons take their names from the options.
std::vector<ControlDefinition> optionButtons(QuestionLayout layout, const std::vector<OptionButton> &options,
                                             int firstRowTop, int height = ButtonHeight);

// The skip arrow and its "Pasar pregunta" label; the arrow lies exactly
// 1440 right of and 120 above the label's corner, in front of it.
std::vector<ControlDefinition> skipControls(const QString &picture, const QString &label, int labelLeft,
                                            int labelTop, int pictureTabIndex);

// The text box "numero" and its accept button.
std::vector<ControlDefinition> entryControls(const QString &acceptButton, int answerLength, int top,
                                             int boxTabIndex, const QString &text = {},
                                             const QString &accessibleName = {});

// The figure picture's box on a figure screen.
TwipsRect figureBox(Asset figure);

// Snaps a position up to the 120-twip grid the layouts use.
int onGrid(int twips);

} // namespace question_layout

// The question screen for one row of the bank.
ScreenDefinition questionScreen(const QuestionScreen &question);

} // namespace qorvanel
