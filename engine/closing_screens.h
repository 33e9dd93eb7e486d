#pragma once
// The screens around the test: results, credits, information and the four
// sample questions.

#include "engine/handler.h"

namespace qorvanel {

void LoadResults(HandlerContext &ctx);
void CloseResults(HandlerContext &ctx);
void LoadCredits(HandlerContext &ctx);
void LoadInformation(HandlerContext &ctx);
void CloseInformation(HandlerContext &ctx);
void NextSample(HandlerContext &ctx);
void BringMainScreenForward(HandlerContext &ctx);

} // namespace qorvanel
