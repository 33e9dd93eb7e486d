#pragma once
// The two values every screen shares. They start at 0 with the program and
// are never reset while it runs.

#include <cstdint>

namespace qorvanel {

struct TestState {
    int16_t CorrectAnswers = 0;
    int16_t IQ = 0;
};

} // namespace qorvanel
