#pragma once
// What a handler sees: the screen operations, the shared test values, and
// the private values of the screen whose event it handles.

#include "engine/test_state.h"
#include "screens/screen_operations.h"

namespace qorvanel {

struct HandlerContext {
    ScreenOperations &ops;
    TestState &test;
    const ScreenEvent &event;
    ScreenValues *values;

    // The private values of this screen, of the type its screen creates.
    template <class Values>
    Values &own() const
    {
        return *static_cast<Values *>(values);
    }
    const QString &screen() const { return event.screen; }
    const QString &control() const { return event.control; }
};

using Handler = void (*)(HandlerContext &);

} // namespace qorvanel
