#pragma once
// Scoring: the typed age, the mental age from the table, and the quotient.

#include <QString>
#include <optional>

#include "engine/handler.h"

namespace qorvanel {

// Mental age over age (capped at 186 months), times 100, in double
// precision, division first; an exact half goes to the even neighbour.
// ageMonths must be at least 1.
int16_t quotient(int correctAnswers, int16_t ageMonths);

enum class AgeProblem { Empty, NotWholeNumber, Zero, TooLarge };

struct AgeReading {
    std::optional<int16_t> months;
    AgeProblem problem = AgeProblem::Empty; // when months is empty
};

// A whole number of months, 1 .. 32767, written with the digits 0-9 and
// optionally surrounded by blanks. Anything else is refused.
AgeReading readAgeMonths(const QString &text);
QString ageProblemMessage(AgeProblem problem);

void EvaluateScore(HandlerContext &ctx);

} // namespace qorvanel
