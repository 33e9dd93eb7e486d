#pragma once
// The application-wide look every screen is drawn with: the embedded faces,
// the classic grey, the program icon. The program and the widget tests use
// the same set-up, so the tests see what a person sees.

#include <QByteArray>
#include <functional>

namespace qorvanel {

// The windowing platform to ask Qt for, or an empty array to leave Qt's
// choice alone. A Wayland client cannot place its own windows, and the test
// relies on placing them (the questions in front of the main screen, the
// shelf of waiting titles): in a Wayland session with XWayland the program
// runs as an X client, unless the person chose a platform themselves.
QByteArray preferredPlatform(const std::function<QByteArray(const char *)> &environment);

// Call once, after the QApplication exists.
bool setUpApplication();

} // namespace qorvanel
