#include "engine/closing_screens.h"

#include <QStringList>

#include "engine/question_screens.h"

namespace qorvanel {

namespace {
const QString Results = QStringLiteral("Form92");
} // namespace

void LoadResults(HandlerContext &ctx)
{
    // The results end the test: the main screen goes, and its clock with it.
    if (ctx.ops.IsLoaded(QStringLiteral("MENTAL")))
        ctx.ops.UnloadScreen(QStringLiteral("MENTAL"));
    ctx.ops.PrintText(Results, QStringLiteral("tezlo"), numberText(ctx.test.IQ));
    for (int k = 0; k <= ctx.test.CorrectAnswers; ++k) {
        ctx.ops.SetCompletedItems(Results, QStringLiteral("NiftoMeter1"), k);
        ctx.ops.SetCompletedItems(Results, QStringLiteral("NiftoMeter2"), k);
    }
    ctx.ops.SetNumber(Results, QStringLiteral("LedDisplay1"), ctx.test.CorrectAnswers);
    ctx.ops.SetPanelStyle(Results, QStringLiteral("Label3D1"), 3);
}

void CloseResults(HandlerContext &ctx)
{
    ctx.ops.UnloadScreen(Results);
    ctx.ops.ShowScreen(QStringLiteral("FORM94"));
}

void LoadCredits(HandlerContext &ctx)
{
    ctx.ops.SetPanelStyle(QStringLiteral("FORM94"), QStringLiteral("Label3D1"), 3);
}

void LoadInformation(HandlerContext &ctx)
{
    ctx.ops.SetPanelStyle(QStringLiteral("noticias"), QStringLiteral("Label3D1"), 4);
    ctx.ops.SetPanelStyle(QStringLiteral("noticias"), QStringLiteral("Label3D2"), 4);
}

void CloseInformation(HandlerContext &ctx)
{
    ctx.ops.UnloadScreen(QStringLiteral("noticias"));
}

void NextSample(HandlerContext &ctx)
{
    // The walkthrough: each arrow opens the next sample and closes its own;
    // the last one only closes, uncovering the main screen.
    static const QStringList order = {QStringLiteral("EJEMPLO1"), QStringLiteral("ejemplo2"),
                                      QStringLiteral("EJEMPLO3"), QStringLiteral("ejemplo4")};
    const qsizetype i = order.indexOf(ctx.screen());
    if (i + 1 < order.size())
        ctx.ops.ShowScreen(order.at(i + 1));
    ctx.ops.UnloadScreen(ctx.screen());
}

void BringMainScreenForward(HandlerContext &ctx)
{
    ctx.ops.ShowScreen(QStringLiteral("MENTAL"));
}

} // namespace qorvanel
