#pragma once
// Roles for the program's own widgets in the accessibility tree (exposed
// on Linux over AT-SPI): labels read as text, pictures as graphics or, when
// clicked, as buttons, the displays and meters by their values.

namespace qorvanel {

void installAccessibility();

} // namespace qorvanel
