#pragma once
// The main screen MENTAL: its start, its four buttons and the test clock.

#include "engine/handler.h"

namespace qorvanel {

constexpr int TestMinutes = 45;

struct MainScreenValues : ScreenValues {
    int16_t ElapsedSeconds = 0;
    int16_t ElapsedMinutes = 0;
};

void InitMainScreen(HandlerContext &ctx);
void StartTest(HandlerContext &ctx);
void OpenInformation(HandlerContext &ctx);
void OpenSamples(HandlerContext &ctx);
void ExitProgram(HandlerContext &ctx);
void ClockTick(HandlerContext &ctx);

} // namespace qorvanel
