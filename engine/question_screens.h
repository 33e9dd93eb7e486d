#pragma once
// The ninety question screens: answering by an option or a typed entry,
// skipping once and answering later, and the running count on Form2.

#include "engine/handler.h"

namespace qorvanel {

struct QuestionValues : ScreenValues {
    int16_t SkipCount = 0;
};

void ChooseAnswer(HandlerContext &ctx);
void AcceptTypedAnswer(HandlerContext &ctx);
void SkipQuestion(HandlerContext &ctx);
void ShowRunningCount(HandlerContext &ctx);

// A number as the results screen writes it: one blank before a number of
// zero or more, a minus sign before a negative one.
QString numberText(int value);

} // namespace qorvanel
