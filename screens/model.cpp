/*
 * Answers questions about a screen definition without changing it: the width and height its border
 * takes, the client area its controls need, and which control bears a given name.
 */
#include "screens/model.h"

#include <algorithm>

namespace qorvanel {

namespace {
const ControlDefinition *findIn(const std::vector<ControlDefinition> &controls, QStringView name)
{
    for (const ControlDefinition &c : controls) {
        // The control itself is tested before its children, so with duplicate names the first in
        // this order wins.
        if (c.name == name)
            return &c;
        if (const ControlDefinition *child = findIn(c.children, name))
            return child;
    }
    return nullptr;
}
} // namespace

FrameTwips nominalFrame(BorderStyle style)
{
    switch (style) {
    case BorderStyle::None: return {0, 0};
    case BorderStyle::FixedSingle: return {90, 375};
    case BorderStyle::Sizable: return {120, 405};
    }
    return {0, 0};
}

ClientSize clientSize(const ScreenDefinition &screen)
{
    const FrameTwips frame = nominalFrame(screen.borderStyle);
    ClientSize size{screen.rect.width - frame.width, screen.rect.height - frame.height};
    // Some layouts reach below their window's stored height (the age entry's
    // hint, the credits' button): grow the window rather than cut them off.
    constexpr int Margin = 90;
    // Only top-level controls count, since children are measured from their container. A right
    // edge at 9375 needs a width of 9465.
    for (const ControlDefinition &c : screen.controls) {
        if (c.kind == ControlKind::Timer)
            continue;
        size.width = std::max(size.width, c.rect.right() + Margin);
        size.height = std::max(size.height, c.rect.bottom() + Margin);
    }
    return size;
}

const ControlDefinition *findControl(const ScreenDefinition &screen, QStringView name)
{
    return findIn(screen.controls, name);
}

} // namespace qorvanel
