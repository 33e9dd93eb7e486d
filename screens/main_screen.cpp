/*
 * Describes the maximized black main screen as data: two number displays with a colon between
 * them, the instructions, four buttons and a timer. Nothing runs here; QtHost looks up this screen
 * and some of its controls by their literal names, so a rename has to be made there too.
 */
#include "screens/catalog.h"

namespace qorvanel {

namespace {
// One paragraph, wrapped inside the label; the spacing is the screen's own.
const char *const Instructions =
        "En esta prueba trabaja con la mayor rapidez posible,aunque sin sacrificar la precisión.Si "
        "lo deseas,puedes hacer cálculos en una hoja de papel a parte.Recuerda que no debes "
        "detenerte demasiado tiempo en una sola pregunta;salta las que  te resulten damasiado "
        "difíciles y vuelve luego a ellas,si te sobra tiempo.Cada una de las preguntas se "
        "explica por sí misma.A continuación presentamos algunas preguntas de muestra,con "
        "las respuestas correctas tal como debes escribirlas tú.Al final se te pedira tu EDAD "
        "en meses .TIENES 45 MINUTOS Y 90 PREGUNTAS";
} // namespace

// With no frame to subtract, clientSize() starts from 4560 by 6810 twips and grows to 10065 by
// 7545: Picture1 reaches 2400 + 7575 = 9975 across and -1200 + 8655 = 7455 down, plus a margin of
// 90 each.
ScreenDefinition mainScreen()
{
    // Picture1 overlaps the displays and the buttons, so it has to stay after them in this
    // front-to-back list or it would cover them. Its children count from its corner: the colon at
    // 5760, 1320 lands at 8160, 120 on the screen, between the displays. Timer1 begins with
    // interval 0, and SetInterval() sets it going with a positive value. refusesFrameClose also
    // makes windowStateChanged() bring the screen back to maximized.
    return {
        .name = "MENTAL", .caption = "TALVEREX",
        .rect = {1215, 1440, 4560, 6810}, .backColor = Black,
        .borderStyle = BorderStyle::None, .windowState = WindowState::Maximized,
        .controls = {
            label3D({.name = "Label3D1", .rect = {0, 120, 7095, 585}, .tabIndex = 8,
                     .caption = "TALVEREX", .font = {"MS Sans Serif", 24, Bold}, .foreColor = Blue,
                     .backColor = Black}),
            ledDisplay({.name = "LedDisplay2", .rect = {8520, 0, 1230, 975}, .led = {.digitHeight = 45}}),
            ledDisplay({.name = "LedDisplay1", .rect = {7080, 0, 1095, 975}, .led = {.digitHeight = 45}}),
            button({.name = "Command4", .rect = {8280, 6480, 1215, 375}, .tabIndex = 7, .caption = "SALIR"}),
            button({.name = "Command3", .rect = {0, 6480, 2535, 375}, .tabIndex = 1,
                    .caption = "PREGUNTAS DE MUESTRA"}),
            button({.name = "Command2", .rect = {2520, 840, 1215, 375}, .tabIndex = 2, .caption = "NOTICIAS"}),
            button({.name = "Command1", .rect = {8280, 5880, 1215, 375}, .tabIndex = 5, .caption = "COMENZAR",
                    .backColor = LightGrey}),
            pictureBox({.name = "Picture1", .rect = {2400, -1200, 7575, 8655}, .tabIndex = 0,
                        .backColor = Black, .picture = Asset::MainPicture,
                        .children = {
                            timer({.name = "Timer1", .interval = 0}),
                            label({.name = "Label1", .rect = {5760, 1320, 375, 855}, .tabIndex = 6, .caption = ":",
                                   .font = {"MS Sans Serif", 24, Bold | Italic}, .foreColor = Red,
                                   .backColor = Black, .opaque = true}),
                        }}),
            label({.name = "Label4", .rect = {0, 840, 2175, 255}, .tabIndex = 3, .caption = "INSTRUCCIONES",
                   .font = {"MS Sans Serif", 12, Bold}, .foreColor = Red}),
            label({.name = "Label2", .rect = {0, 1320, 2175, 5175}, .tabIndex = 4, .caption = Instructions,
                   .foreColor = Green}),
        },
        // Leaving is "SALIR"; a stray Alt+F4 must not end a running test.
        .refusesFrameClose = true,
    };
}

} // namespace qorvanel
