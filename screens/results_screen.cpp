#include "screens/catalog.h"

namespace qorvanel {

ScreenDefinition resultsScreen()
{
    const MeterSettings meter{.totalItems = 90, .bevelInnerRaised = true, .bevelOuterRaised = true,
                              .bevelWidth = 1, .borderWidth = 1};
    return {
        .name = "Form92", .caption = "RESULTADOS",
        .rect = {1035, 1965, 5775, 4305}, .backColor = Black,
        .borderStyle = BorderStyle::None, .windowState = WindowState::Maximized,
        .controls = {
            button({.name = "Command1", .rect = {480, 1680, 1215, 375}, .tabIndex = 7, .caption = "CERRAR"}),
            pictureBox({.name = "Picture1", .rect = {1680, 3120, 6015, 3615}, .tabIndex = 4, .backColor = White,
                        .picture = Asset::DistributionChart,
                        .description = "Curva normal de TVX en la población: media 100, desviación típica 15"}),
            label3D({.name = "Label3D1", .rect = {720, 2640, 8055, 4215}, .tabIndex = 3, .backColor = LightGrey,
                     .styleValue = 0,
                     .children = {
                         label({.name = "Label4", .rect = {1200, 240, 5535, 255}, .tabIndex = 6,
                                .caption = "Distribución de TVX  que encontramos en la población general"}),
                     }}),
            ledDisplay({.name = "LedDisplay1", .rect = {2880, 240, 1590, 975},
                        .led = {.textColor = Red, .digitHeight = 65, .unlitSegments = false}}),
            niftoMeter({.name = "NiftoMeter2", .rect = {5040, 2160, 3495, 375}, .foreColor = Red,
                        .backColor = White, .meter = meter}),
            niftoMeter({.name = "NiftoMeter1", .rect = {5040, 1320, 3495, 375}, .foreColor = Red,
                        .backColor = White, .meter = meter}),
            pictureBox({.name = "tezlo", .rect = {7200, 480, 1335, 615}, .tabIndex = 0,
                        .font = {"Arial", 24, Bold}, .foreColor = Red, .backColor = LightGrey,
                        .keepsDrawing = true}),
            label({.name = "Label3", .rect = {2160, 1680, 2895, 495}, .tabIndex = 5,
                   .caption = "PORCETAJE DE RESPUESTAS CORRECTAS", .foreColor = Blue,
                   .readWith = {"NiftoMeter1", "NiftoMeter2"}}),
            label({.name = "Label2", .rect = {720, 240, 1935, 855}, .tabIndex = 2,
                   .caption = "NUMERO DE RESPUESTAS ACERTADAS", .font = {"MS Sans Serif", 12, Bold},
                   .foreColor = Blue, .readWith = {"LedDisplay1"}}),
            label({.name = "Label1", .rect = {5160, 480, 1935, 615}, .tabIndex = 1, .caption = "TU TALVEREX ES :",
                   .foreColor = Blue, .readWith = {"tezlo"}}),
        },
    };
}

} // namespace qorvanel
