/*
 * Describes the credits screen as data: a framed panel holding the credit lines, a notice above it
 * and a button below. The wording comes from creditLines(), so texts change there and only
 * positions, fonts and colours here. The engine binds FORM94 and Command1 by name, so both must
 * stay as they are.
 */
#include "screens/catalog.h"

#include "content/texts.h"

namespace qorvanel {

// Label6 at 120, 240 in the panel appears at 480, 1080 on the screen. Label5 ends at 1680 + 255 =
// 1935, exactly the panel's height, so another line below it needs a taller panel; the panel ends
// at 2775 and the button starts at 3000.
ScreenDefinition creditsScreen()
{
    const CreditLines &lines = creditLines();
    const FontSpec underlined{"MS Sans Serif", 8.25, Bold | Underline};
    // The credit lines stand inside the panel, 360, 840 from the screen's corner.
    return {
        .name = "FORM94", .caption = "QORVANEL",
        .rect = {2310, 2370, 4995, 3630}, .backColor = LightGrey,
        .borderStyle = BorderStyle::Sizable,
        .controls = {
            button({.name = "Command1", .rect = {3240, 3000, 1215, 375}, .tabIndex = 3, .caption = "SALIR",
                    .font = underlined}),
            label3D({.name = "Label3D1", .rect = {360, 840, 4215, 1935}, .tabIndex = 0, .backColor = LightGrey,
                     .children = {
                         label({.name = "Label6", .rect = {120, 240, 2175, 255}, .tabIndex = 7,
                                .caption = lines.heading, .font = underlined, .foreColor = Blue}),
                         label({.name = "Label1", .rect = {120, 600, 3615, 255}, .tabIndex = 1,
                                .caption = lines.maker}),
                         label({.name = "Label7", .rect = {120, 840, 2535, 255}, .tabIndex = 8,
                                .caption = lines.line2}),
                         label({.name = "Label3", .rect = {120, 1080, 3015, 255}, .tabIndex = 4,
                                .caption = lines.line3}),
                         label({.name = "Label4", .rect = {120, 1320, 1335, 255}, .tabIndex = 6,
                                .caption = lines.line4, .font = underlined}),
                         label({.name = "Label5", .rect = {120, 1680, 2775, 255}, .tabIndex = 5,
                                .caption = lines.line5}),
                     }}),
            label({.name = "Label2", .rect = {360, 120, 3975, 495}, .tabIndex = 2, .caption = lines.notice,
                   .font = underlined, .foreColor = Red}),
        },
    };
}

} // namespace qorvanel
