#include "engine/question_screens.h"

#include "content/question_bank.h"

namespace qorvanel {

namespace {

const QString LastQuestion = QStringLiteral("Form90");

void countIf(HandlerContext &ctx, bool counted)
{
    if (counted)
        ++ctx.test.CorrectAnswers;
}

// After an answer: a screen answered on its first visit opens the next one
// and closes; a skipped one (its next screen is already open) just closes.
// The last question always leads to the age entry.
void moveOn(HandlerContext &ctx, const QuestionScreen &q)
{
    const bool skipped = ctx.own<QuestionValues>().SkipCount != 0;
    if (q.screenName == LastQuestion) {
        ctx.ops.UnloadScreen(q.screenName);
        ctx.ops.ShowScreen(q.nextScreen);
        return;
    }
    if (!skipped)
        ctx.ops.ShowScreen(q.nextScreen);
    ctx.ops.UnloadScreen(q.screenName);
}

} // namespace

void ChooseAnswer(HandlerContext &ctx)
{
    const QuestionScreen *q = findQuestion(ctx.screen());
    countIf(ctx, ctx.control() == q->countedOption);
    moveOn(ctx, *q);
}

void AcceptTypedAnswer(HandlerContext &ctx)
{
    const QuestionScreen *q = findQuestion(ctx.screen());
    countIf(ctx, AcceptsEntry(*q, ctx.ops.GetText(q->screenName, QStringLiteral("numero"))));
    moveOn(ctx, *q);
}

void SkipQuestion(HandlerContext &ctx)
{
    const QuestionScreen *q = findQuestion(ctx.screen());
    ctx.ops.SetVisible(q->screenName, q->skipPicture, false);
    if (q->screenName != LastQuestion)
        ctx.ops.ShowScreen(q->nextScreen);
    ++ctx.own<QuestionValues>().SkipCount;
    ctx.ops.SetVisible(q->screenName, q->skipLabel, false);
}

void ShowRunningCount(HandlerContext &ctx)
{
    ctx.ops.PrintText(ctx.screen(), QString(), numberText(ctx.test.CorrectAnswers));
}

QString numberText(int value)
{
    return value >= 0 ? QStringLiteral(" %1").arg(value) : QString::number(value);
}

} // namespace qorvanel
