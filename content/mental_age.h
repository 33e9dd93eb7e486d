#pragma once
// The mental age in months for each count of correct answers, 1 to 90.
// Fixed data from the test's norms: it follows no formula.

#include <cstdint>

namespace qorvanel {

// 0 for a count without an entry (0, or anything outside 1..90).
int16_t mentalAgeMonths(int count);

constexpr int16_t AgeCapMonths = 186; // full mental development: 15 years 6 months

} // namespace qorvanel
