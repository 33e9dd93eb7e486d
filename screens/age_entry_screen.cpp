/*
 * Describes the age entry screen as plain data, from which the control builder makes the widgets.
 * The names tie it to the engine: EvaluateScore runs on a click of Command1 and reads tezlo, so
 * renaming either here alone breaks the scoring. With tab index 0, tezlo comes before the button
 * in the focus order.
 */
#include "screens/catalog.h"

namespace qorvanel {

ScreenDefinition ageEntryScreen()
{
    return {
        .name = "Form91", .caption = "QORVANEL",
        .rect = {75, 360, 4305, 1590}, .backColor = LightGrey,
        .borderStyle = BorderStyle::FixedSingle, .icon = Asset::ProgramIcon,
        .controls = {
            textBox({.name = "tezlo", .rect = {3240, 240, 855, 555}, .tabIndex = 0,
                     .font = {"MS Sans Serif", 18, Bold}, .foreColor = Blue,
                     .description = "TU EDAD en meses"}),
            button({.name = "Command1", .rect = {2760, 1080, 1455, 375}, .tabIndex = 1, .caption = "RESULTADOS"}),
            label({.name = "Label2", .rect = {240, 720, 2295, 855}, .tabIndex = 3,
                   .caption = "Si has dejado preguntas,resuelvelas antes de introducir tu EDAD en meses",
                   .foreColor = Red, .framed = true}),
            label({.name = "Label1", .rect = {360, 360, 2655, 375}, .tabIndex = 2, .caption = "TU EDAD en meses :",
                   .font = {"MS Sans Serif", 12, Bold}}),
        },
        .staysInFrontOfMain = true,
        // The finished test would be lost with it.
        .refusesFrameClose = true,
    };
}

} // namespace qorvanel
