#pragma once
// Scoring: the typed age, the mental age from the table, and the quotient.

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/handler.h"

namespace qorvanel {

// An age in whole months that has a quotient: 1 .. 32767. An age of 0 would
// divide by zero and a negative one give a negative quotient, so there is
// no such AgeMonths: from() refuses them, and nothing else makes one.
class AgeMonths {
public:
    static constexpr std::optional<AgeMonths> from(int months)
    {
        if (months < 1 || months > std::numeric_limits<int16_t>::max())
            return std::nullopt;
        return AgeMonths(int16_t(months));
    }
    constexpr operator int16_t() const { return m_months; }

private:
    constexpr explicit AgeMonths(int16_t months) : m_months(months) {}
    int16_t m_months;
};

// Mental age over age (capped at 186 months), times 100, in double
// precision, division first; an exact half goes to the even neighbour.
// Defined for every AgeMonths: at most 278 / 1 x 100 = 27800, which fits.
int16_t quotient(int correctAnswers, AgeMonths age);

enum class AgeProblem { Empty, NotWholeNumber, Zero, TooLarge };

struct AgeReading {
    std::optional<AgeMonths> months;
    AgeProblem problem = AgeProblem::Empty; // when months is empty
};

// A whole number of months, 1 .. 32767, written with the digits 0-9 and
// optionally surrounded by blanks. Anything else is refused.
AgeReading readAgeMonths(const QString &text);
QString ageProblemMessage(AgeProblem problem);

void EvaluateScore(HandlerContext &ctx);

} // namespace qorvanel
