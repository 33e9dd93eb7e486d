#pragma once
// Turns a screen's control definitions into widgets inside its window:
// geometry in pixels, the first sibling in front, the focus order by tab
// index, and each control's events handed to the host's dispatch.

#include <functional>
#include <vector>

#include "screens/model.h"
#include "screens/screen_operations.h"

class QWidget;

namespace qorvanel {

class ScreenWindow;

struct ControlHandlers {
    std::function<void(const QString &control, EventType type)> dispatch;
    std::function<bool(const QString &control)> clickable; // a picture with a click handler
};

// Builds every control of the window's definition, sets the focus order and
// focuses the first control in it.
void buildControls(ScreenWindow *window, bool realTime, const ControlHandlers &handlers);

} // namespace qorvanel
