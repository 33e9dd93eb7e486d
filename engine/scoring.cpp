/*
 * Turns the age typed on Form91 and the count of correct answers into a quotient, then moves on to
 * Form92. EvaluateScore passes the text through readAgeMonths, which yields either an AgeMonths or
 * a reason for refusal. quotient() accepts only an AgeMonths, so a refused text cannot reach the
 * division.
 */
#include "engine/scoring.h"

#include <cmath>
#include <limits>

#include "content/mental_age.h"

namespace qorvanel {

int16_t quotient(int correctAnswers, AgeMonths ageMonths)
{
    // AgeMonths holds no age below 1: the division below is never by zero,
    // and the result never leaves the 16 bits of the quotient.
    Q_ASSERT(ageMonths >= 1);
    const int16_t mental = mentalAgeMonths(correctAnswers);
    // Ages above the cap count as 186 months: at 240 months, a mental age of 93 gives 93 / 186 x
    // 100 = 50.
    const int16_t age = qMin(int16_t(ageMonths), AgeCapMonths);
    const double value = double(mental) / double(age) * 100.0;
    double rounded = std::round(value); // halves away from zero ...
    // 62.5 first rounds to 63, then becomes 2 x round(31.25) = 62; 63.5 becomes 2 x round(31.75) =
    // 64.
    if (std::fabs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0); // ... except that a half goes to the even neighbour
    return int16_t(rounded);
}

AgeReading readAgeMonths(const QString &text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty())
        return {std::nullopt, AgeProblem::Empty};
    int value = 0;
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {std::nullopt, AgeProblem::NotWholeNumber};
        // The limit is tested after each digit, so value is at most 32767 before the next step and
        // 327679 after it, which fits an int however long the text is. Leading zeros are harmless:
        // "0240" reads as 240.
        value = value * 10 + (c.unicode() - '0');
        if (value > std::numeric_limits<int16_t>::max())
            return {std::nullopt, AgeProblem::TooLarge};
    }
    // Reached by "0" and also by "000".
    if (value == 0)
        return {std::nullopt, AgeProblem::Zero};
    // The checks above leave 1 to 32767, so from() succeeds; the problem field has no meaning
    // here.
    return {AgeMonths::from(value), AgeProblem::Empty};
}

QString ageProblemMessage(AgeProblem problem)
{
    switch (problem) {
    case AgeProblem::Empty:
        return QStringLiteral("Escribe tu edad en meses antes de pulsar RESULTADOS; por ejemplo, 240 si tienes 20 años.");
    case AgeProblem::NotWholeNumber:
        return QStringLiteral("La edad debe ser un número entero de meses, escrito solo con cifras; por ejemplo, "
                              "240 si tienes 20 años.");
    case AgeProblem::Zero:
        return QStringLiteral("La edad debe ser de al menos 1 mes. Escribe tu edad en meses; por ejemplo, 240 si "
                              "tienes 20 años.");
    case AgeProblem::TooLarge:
        return QStringLiteral("Ese número es demasiado grande para una edad. Escribe tu edad en meses; por ejemplo, "
                              "240 si tienes 20 años.");
    }
    return {};
}

void EvaluateScore(HandlerContext &ctx)
{
    const QString screen = QStringLiteral("Form91");
    const AgeReading age = readAgeMonths(ctx.ops.GetText(screen, QStringLiteral("tezlo")));
    if (!age.months) {
        // Nothing is lost: the count stands and the screen stays open.
        ctx.ops.ShowInputError(screen, QStringLiteral("tezlo"), ageProblemMessage(age.problem));
        return;
    }
    // Stored before Form92 is shown, so that code run by its opening finds the new quotient.
    ctx.test.IQ = quotient(ctx.test.CorrectAnswers, *age.months);
    ctx.ops.UnloadScreen(screen);
    ctx.ops.ShowScreen(QStringLiteral("Form92"));
}

} // namespace qorvanel
