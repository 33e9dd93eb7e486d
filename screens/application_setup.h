#pragma once
// The application-wide look every screen is drawn with: the embedded faces,
// the classic grey, the program icon. The program and the widget tests use
// the same set-up, so the tests see what a person sees.

namespace qorvanel {

// Call once, after the QApplication exists.
bool setUpApplication();

} // namespace qorvanel
