/*
 * Handles the main screen's buttons and the clock that limits the test. StartTest sets the timer
 * going, and each ClockTick then advances the counters kept in the screen's own MainScreenValues
 * until the time runs out and the program ends.
 */
#include "engine/main_screen.h"

namespace qorvanel {

namespace {
const QString Main = QStringLiteral("MENTAL");
} // namespace

void InitMainScreen(HandlerContext &ctx)
{
    ctx.ops.SetPanelStyle(Main, QStringLiteral("Label3D1"), 3);
}

void StartTest(HandlerContext &ctx)
{
    ctx.ops.SetInterval(Main, QStringLiteral("Timer1"), 1000);
    ctx.ops.ShowScreen(QStringLiteral("Form1"));
    ctx.ops.SetVisible(Main, QStringLiteral("Command1"), false);
    ctx.ops.SetVisible(Main, QStringLiteral("Command2"), false);
    ctx.ops.SetVisible(Main, QStringLiteral("Command3"), false);
}

void OpenInformation(HandlerContext &ctx)
{
    ctx.ops.ShowScreen(QStringLiteral("noticias"));
    ctx.ops.SetVisible(Main, QStringLiteral("Command2"), false);
}

void OpenSamples(HandlerContext &ctx)
{
    ctx.ops.ShowScreen(QStringLiteral("EJEMPLO1"));
    ctx.ops.SetVisible(Main, QStringLiteral("Command3"), false);
}

void ExitProgram(HandlerContext &ctx)
{
    ctx.ops.EndProgram();
}

void ClockTick(HandlerContext &ctx)
{
    auto &clock = ctx.own<MainScreenValues>();
    ++clock.ElapsedSeconds;
    // Shown before the wrap: the last second of a minute reads 60.
    ctx.ops.SetNumber(Main, QStringLiteral("LedDisplay2"), clock.ElapsedSeconds);
    if (clock.ElapsedSeconds == 60)
        clock.ElapsedSeconds = 0;
    // True only just after the wrap, as the increment above leaves at least 1. At 59 a tick shows
    // 60, resets to 0 and adds the minute.
    if (clock.ElapsedSeconds == 0)
        ++clock.ElapsedMinutes;
    ctx.ops.SetNumber(Main, QStringLiteral("LedDisplay1"), clock.ElapsedMinutes);
    // Reached only while this screen is loaded: LoadResults unloads it, which stops the clock.
    if (clock.ElapsedMinutes == TestMinutes)
        ctx.ops.EndProgram();
}

} // namespace qorvanel
