/*
 * Describes a maximized screen of explanatory texts and one picture as plain data, building a new
 * definition on each call. The wording comes from informationText(), and clicks are answered
 * elsewhere, under the screen and control names given here.
 */
#include "screens/catalog.h"

#include "content/texts.h"

namespace qorvanel {

ScreenDefinition informationScreen()
{
    // Designated initializers must follow the field order of the structs. Child rects count from
    // their panel's corner: Label4 at left 120 lies inside Label3D2, which itself starts at 5640.
    // Controls are listed front to back, so Label2, starting at 1440, stands over the end of
    // Label1, which reaches 240 + 1335 = 1575.
    return {
        .name = "noticias", .caption = "INFORMACIÓN",
        .rect = {465, 360, 8580, 6915}, .backColor = LightGrey,
        .borderStyle = BorderStyle::FixedSingle, .windowState = WindowState::Maximized,
        .controls = {
            button({.name = "Command1", .rect = {3960, 6120, 1215, 375}, .tabIndex = 7, .caption = "CERRAR"}),
            label3D({.name = "Label3D2", .rect = {5640, 3480, 3735, 3015}, .tabIndex = 5, .backColor = LightGrey,
                     .children = {
                         label({.name = "Label4", .rect = {120, 480, 3495, 2055}, .tabIndex = 6,
                                .caption = informationText(4), .foreColor = Blue}),
                     }}),
            label3D({.name = "Label3D1", .rect = {240, 120, 9135, 2895}, .tabIndex = 1, .backColor = LightGrey,
                     .children = {
                         label({.name = "Label2", .rect = {240, 1440, 8655, 1215}, .tabIndex = 2,
                                .caption = informationText(2), .foreColor = Blue}),
                         label({.name = "Label1", .rect = {240, 240, 8535, 1335}, .tabIndex = 4,
                                .caption = informationText(1), .foreColor = Blue}),
                     }}),
            pictureBox({.name = "Picture1", .rect = {240, 3480, 3255, 3015}, .tabIndex = 0,
                        .picture = Asset::InformationPicture,
                        .description = "Ilustración sobre el cerebro y la capacidad de aprender"}),
            label({.name = "Label3", .rect = {3600, 3480, 1695, 2415}, .tabIndex = 3, .caption = informationText(3),
                   .foreColor = Red}),
        },
    };
}

} // namespace qorvanel
