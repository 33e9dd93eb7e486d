#pragma once
// Roles for the program's own widgets in the accessibility tree (exposed
// on Linux over AT-SPI): screens as dialogs, labels read as text, pictures
// as graphics or, when clicked, as buttons, the displays and meters by
// their values.

class QWidget;

namespace qorvanel {

void installAccessibility();

// One native window can hold one screen after another. Before the screen
// standing in it leaves, screenLeaving() tells a screen reader that it goes
// (as a window that closes would be told); once the next has moved in,
// screenArrived() tells that it comes, so that the reader says its title
// and its text and follows the focus into it.
void screenLeaving(QWidget *window);
void screenArrived(QWidget *window);

} // namespace qorvanel
