#pragma once
// The screen model: every window of the program is one ScreenDefinition, a
// tree of ControlDefinitions in the units the layouts were drawn in. Nothing
// here knows about widgets; the Qt host turns a definition into a window.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "content/assets.h"

namespace qorvanel {

// Positions and sizes in twips (1/1440 inch; 15 twips are a pixel at 96 dpi).
struct TwipsRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    int32_t right() const { return left + width; }
    int32_t bottom() const { return top + height; }
    bool operator==(const TwipsRect &) const = default;
};

constexpr int TwipsPerPixel = 15;

// 0x00BBGGRR, red in the low byte.
using Colour = uint32_t;
constexpr Colour LightGrey = 0x00C0C0C0;
constexpr Colour Black = 0x00000000;
constexpr Colour White = 0x00FFFFFF;
constexpr Colour Red = 0x000000FF;
constexpr Colour Blue = 0x00FF0000;
constexpr Colour Green = 0x0000FF00;
// A colour left unset takes the platform's default for its kind of control.
constexpr Colour DefaultColour = 0xFF000000;

enum FontStyle : unsigned { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

struct FontSpec {
    QString face = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    unsigned style = Bold;

    bool bold() const { return style & Bold; }
    bool italic() const { return style & Italic; }
    bool underline() const { return style & Underline; }
    bool operator==(const FontSpec &) const = default;
};

enum class ControlKind { Label, CommandButton, TextBox, PictureBox, Timer, LedDisplay, NiftoMeter, Label3D };

enum class BorderStyle { None = 0, FixedSingle = 1, Sizable = 2 };
enum class WindowState { Normal = 0, Maximized = 2 };
enum class Alignment { Left = 0, Centre = 2 };

// Settings of the seven-segment display; the program writes only Number.
struct LedSettings {
    Colour textColor = Red;
    int digitHeight = 45;
    int digits = 2;
    bool unlitSegments = true;
    bool rightAligned = true; // TextEntry 1
    bool scrolling = false;   // Mode 0
    bool leadingZeros = false;
    bool italic = true;
};

// Settings of the progress meter; the program writes only CompletedItems.
struct MeterSettings {
    int totalItems = 90;
    bool bevelInnerRaised = true;
    bool bevelOuterRaised = true;
    int bevelWidth = 1;
    int borderWidth = 1;
};

struct ControlDefinition {
    QString name;
    ControlKind kind = ControlKind::Label;
    TwipsRect rect;
    int tabIndex = 0;
    bool visible = true;

    QString caption;   // label text, button caption, text box text, Label3D caption
    FontSpec font;
    Colour foreColor = DefaultColour;
    Colour backColor = DefaultColour;
    bool opaque = false;  // labels: BackStyle 1
    bool framed = false;  // labels: BorderStyle 1
    Alignment alignment = Alignment::Left;
    bool isDefault = false; // push button pressed by Enter anywhere on its screen

    Asset picture = Asset::None;
    bool keepsDrawing = false; // picture boxes: printed text survives repaints
    int interval = 0;          // timers

    LedSettings led;
    MeterSettings meter;
    int styleValue = 0; // Label3D

    // What a screen reader calls a picture or a text box: the skip arrow's
    // "Pasar pregunta", a figure's description, the question a box answers.
    QString description;
    // Labels: the controls a screen reader reads with the label, as a person
    // reads a caption with the number standing beside it ("NUMERO DE
    // RESPUESTAS ACERTADAS" and the count).
    QStringList readWith;

    std::vector<ControlDefinition> children; // containers only, front to back

    bool takesFocus() const
    {
        return kind == ControlKind::CommandButton || kind == ControlKind::TextBox
            || kind == ControlKind::PictureBox;
    }
};

struct ScreenDefinition {
    QString name;
    QString caption;
    TwipsRect rect;
    Colour backColor = LightGrey;
    Colour foreColor = Black;
    BorderStyle borderStyle = BorderStyle::Sizable;
    WindowState windowState = WindowState::Normal;
    Asset icon = Asset::None;
    std::vector<ControlDefinition> controls; // front to back

    // Kept in front of the main screen while both are open, so that a click
    // on the main screen's background never buries it, and within reach of
    // the mouse when another one stands in front (the window arrangement).
    bool staysInFrontOfMain = false;
    // Closing through the window frame would lose the test: such screens
    // stay open and are closed only by their own handlers.
    bool refusesFrameClose = false;
};

// Control constructors that read like the definition tables: each fixes the
// kind and leaves every other field as given.
inline ControlDefinition ofKind(ControlKind kind, ControlDefinition c)
{
    c.kind = kind;
    return c;
}
inline ControlDefinition label(ControlDefinition c) { return ofKind(ControlKind::Label, std::move(c)); }
inline ControlDefinition button(ControlDefinition c) { return ofKind(ControlKind::CommandButton, std::move(c)); }
inline ControlDefinition textBox(ControlDefinition c) { return ofKind(ControlKind::TextBox, std::move(c)); }
inline ControlDefinition pictureBox(ControlDefinition c) { return ofKind(ControlKind::PictureBox, std::move(c)); }
inline ControlDefinition timer(ControlDefinition c) { return ofKind(ControlKind::Timer, std::move(c)); }
inline ControlDefinition ledDisplay(ControlDefinition c) { return ofKind(ControlKind::LedDisplay, std::move(c)); }
inline ControlDefinition niftoMeter(ControlDefinition c) { return ofKind(ControlKind::NiftoMeter, std::move(c)); }
inline ControlDefinition label3D(ControlDefinition c) { return ofKind(ControlKind::Label3D, std::move(c)); }

// The frame the layouts were drawn for, in twips (width, height taken
// from the outer rectangle): none, a fixed single frame, a sizable one.
struct FrameTwips {
    int width;
    int height;
};
FrameTwips nominalFrame(BorderStyle style);

// The client area of a normal (not maximized) screen: its outer rectangle
// less the frame, grown where needed so that every control lies inside.
struct ClientSize {
    int width;
    int height;
};
ClientSize clientSize(const ScreenDefinition &screen);

// Depth-first search by name; nullptr when the screen has no such control.
const ControlDefinition *findControl(const ScreenDefinition &screen, QStringView name);

} // namespace qorvanel
