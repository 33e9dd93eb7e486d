#pragma once
// Every screen of the program by name: the hand-laid ones and the ninety
// question screens laid out from the bank.

#include <optional>
#include <vector>

#include "screens/model.h"

namespace qorvanel {

std::optional<ScreenDefinition> screenDefinition(QStringView name);
QStringList allScreenNames();

// The hand-laid screens, one file each.
ScreenDefinition mainScreen();         // main_screen.cpp
ScreenDefinition ageEntryScreen();     // age_entry_screen.cpp
ScreenDefinition resultsScreen();      // results_screen.cpp
ScreenDefinition informationScreen();  // information_screen.cpp
ScreenDefinition creditsScreen();      // credits_screen.cpp
ScreenDefinition sampleScreen(int n);  // sample_screens.cpp, 1..4

} // namespace qorvanel
