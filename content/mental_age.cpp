#include "content/mental_age.h"

#include <array>
#include <cstddef>

namespace qorvanel {

namespace {
// Row = tens of correct answers, column = units; entry [0] is for 1 answer.
constexpr std::array<int16_t, 90> MentalAgeTable = {
    /*  1- 9 */ 94, 94, 96, 98, 100, 103, 105, 107, 109,
    /* 10-19 */ 111, 113, 115, 117, 119, 122, 124, 126, 128, 130,
    /* 20-29 */ 132, 134, 136, 138, 140, 143, 145, 147, 149, 151,
    /* 30-39 */ 153, 155, 157, 159, 162, 164, 166, 168, 170, 172,
    /* 40-49 */ 174, 176, 178, 181, 183, 185, 187, 189, 191, 193,
    /* 50-59 */ 195, 197, 199, 202, 204, 206, 208, 210, 212, 214,
    /* 60-69 */ 216, 218, 221, 223, 225, 227, 229, 231, 233, 235,
    /* 70-79 */ 237, 240, 242, 244, 246, 248, 250, 252, 254, 256,
    /* 80-89 */ 259, 261, 263, 265, 267, 269, 271, 273, 275, 278,
    /* 90    */ 278,
};
} // namespace

int16_t mentalAgeMonths(int count)
{
    return count >= 1 && count <= 90 ? MentalAgeTable[std::size_t(count - 1)] : int16_t(0);
}

} // namespace qorvanel
