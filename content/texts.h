#pragma once
// The texts of the information and credits screens.

#include <QString>

namespace qorvanel {

// The four paragraphs of the information screen, 1..4.
QString informationText(int paragraph);

// The lines of the credits screen, by the label that shows them.
struct CreditLines {
    QString heading; // Label6
    QString maker;   // Label1
    QString line2;   // Label7
    QString line3;   // Label3
    QString line4;   // Label4
    QString line5;   // Label5
    QString notice;  // Label2, two lines in red
};
const CreditLines &creditLines();

} // namespace qorvanel
