/*
 * Routes each screen event to a free function through a hash table keyed by screen, control and
 * event type. Program owns the TestState that handlers share, and passes it on in a HandlerContext
 * together with the screen operations, the event and the values of the screen concerned. Until
 * attach() has supplied the operations, handle() drops events, although handles() can already
 * answer true.
 */
#include "engine/program.h"

#include "content/question_bank.h"
#include "engine/closing_screens.h"
#include "engine/main_screen.h"
#include "engine/question_screens.h"
#include "engine/scoring.h"

namespace qorvanel {

namespace {

// Names go in unchanged, so case matters. An empty control means the screen itself, as in
// "Form2//" followed by the number of Click.
QString key(const QString &screen, const QString &control, EventType type)
{
    return screen + QLatin1Char('/') + control + QLatin1Char('/') + QString::number(int(type));
}

QHash<QString, Handler> makeBindings()
{
    QHash<QString, Handler> b;
    auto bind = [&b](const char *screen, const char *control, EventType type, Handler h) {
        b.insert(key(QString::fromLatin1(screen), QString::fromLatin1(control), type), h);
    };
    using enum EventType;
    bind("MENTAL", "", Load, InitMainScreen);
    bind("MENTAL", "Command1", Click, StartTest);
    bind("MENTAL", "Command2", Click, OpenInformation);
    bind("MENTAL", "Command3", Click, OpenSamples);
    bind("MENTAL", "Command4", Click, ExitProgram);
    bind("MENTAL", "Timer1", Tick, ClockTick);

    // Question screens get their bindings from the bank, so a new question needs no line here. The
    // accept button is bound only for typed entries.
    for (const QuestionScreen &q : questionBank()) {
        for (const OptionButton &o : q.options)
            b.insert(key(q.screenName, o.name, Click), ChooseAnswer);
        if (q.kind == QuestionKind::TypedEntry)
            b.insert(key(q.screenName, q.acceptButton, Click), AcceptTypedAnswer);
        b.insert(key(q.screenName, q.skipPicture, Click), SkipQuestion);
    }
    bind("Form2", "", Click, ShowRunningCount);

    bind("Form91", "Command1", Click, EvaluateScore);
    bind("Form92", "", Load, LoadResults);
    bind("Form92", "Command1", Click, CloseResults);
    bind("FORM94", "", Load, LoadCredits);
    bind("FORM94", "Command1", Click, ExitProgram);
    bind("noticias", "", Load, LoadInformation);
    bind("noticias", "Command1", Click, CloseInformation);

    for (const char *sample : {"EJEMPLO1", "ejemplo2", "EJEMPLO3", "ejemplo4"})
        bind(sample, "Picture1", Click, NextSample);
    bind("EJEMPLO3", "", Click, BringMainScreenForward);
    return b;
}

const QHash<QString, Handler> &bindings()
{
    // Built on the first lookup and constant afterwards, so handlerFor() can be static.
    static const QHash<QString, Handler> table = makeBindings();
    return table;
}

} // namespace

Handler Program::handlerFor(const ScreenEvent &event)
{
    return bindings().value(key(event.screen, event.control, event.type), nullptr);
}

std::unique_ptr<ScreenValues> Program::createValues(const QString &screen)
{
    // These must be the types that handlers ask for through own<>(): SkipQuestion, for one, counts
    // in QuestionValues.
    if (screen == QLatin1String("MENTAL"))
        return std::make_unique<MainScreenValues>();
    if (findQuestion(screen))
        return std::make_unique<QuestionValues>();
    return nullptr;
}

bool Program::handles(const ScreenEvent &event) const
{
    return handlerFor(event) != nullptr;
}

void Program::handle(const ScreenEvent &event, ScreenValues *values)
{
    Handler h = handlerFor(event);
    if (!h || !m_ops)
        return;
    HandlerContext ctx{*m_ops, m_test, event, values};
    h(ctx);
}

} // namespace qorvanel
