#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace brawl {

// One row of a window's control table. A window lists its controls from front to back: among
// the light-weight kinds (label, picture, rectangle, line) an earlier row lies in front of a
// later one, and the windowed kinds (button, chooser, list, frame, option) lie in front of all
// light-weight controls, again earlier rows in front. Positions and sizes are in twips from
// the top left corner of the window's client area or of the parent frame.
enum class ControlKind {
    Label,
    Button,
    Chooser,  // drop-down, pick from the list only, kept sorted without regard to case
    List,
    Picture,
    Rectangle,
    Line,  // left, top is one end and width, height hold the other end's x, y (twips)
    Frame,
    Option,
    Timer,    // interval in milliseconds; runs unless Disabled
    TextBox,  // one line the user types, its caption the first text; a QLineEdit
    Count,    // the number of kinds above; not a kind of control
};

// The number of kinds of control: tables indexed by ControlKind have this many rows.
inline constexpr std::size_t ControlKindCount = static_cast<std::size_t>(ControlKind::Count);

enum class Alignment {
    Left,
    Centre,
    Right
};

// A colour 0xRRGGBB, or DefaultColour for the window system's default of that property.
inline constexpr std::uint32_t DefaultColour = 0xFFFFFFFFu;

// No family means the toolkit's default user-interface font at its default size.
// "Arial", "Arial Narrow" and "Arial Black" render with the bundled metric twins.
struct FontDesign {
    const char* family = nullptr;
    double points = 0.0;
    bool bold = false;
    bool italic = false;
};

namespace flag {
inline constexpr std::uint32_t Hidden = 1u << 0;
inline constexpr std::uint32_t Disabled = 1u << 1;
inline constexpr std::uint32_t AutoSize = 1u << 2;       // label: one line, sized to its text
inline constexpr std::uint32_t Stretch = 1u << 3;        // picture: scaled to the control;
                                                         // without it the control takes the
                                                         // picture's own size
inline constexpr std::uint32_t DefaultButton = 1u << 4;  // button: the window's default
inline constexpr std::uint32_t Filled = 1u << 5;         // rectangle: solid fill in `back`
inline constexpr std::uint32_t Chosen = 1u << 6;         // option: chosen
inline constexpr std::uint32_t Decorative = 1u << 7;     // kept out of what screen readers read:
                                                         // its words are another control's
}  // namespace flag

// Colours by kind: label text in `fore` on whatever lies behind it; option and frame text in
// `fore` on `back`; button face in `back`; chooser and list text in `fore` on `back`; rectangle
// border in `fore`, fill in `back` (with flag::Filled); line in `fore`; text box text in `fore`
// on `back`.
struct ControlRow {
    const char* name;
    ControlKind kind;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char* caption = "";  // UTF-8; CR LF breaks lines where shown
    std::uint32_t fore = DefaultColour;
    std::uint32_t back = DefaultColour;
    FontDesign font = {};
    Alignment align = Alignment::Left;
    std::uint32_t flags = 0;
    const char* parent = nullptr;  // name of the containing frame; none: the window
    int tabIndex = -1;             // focus order; -1: takes no keyboard focus
    const char* toolTip = "";
    const char* picture = nullptr;  // initial picture: a resource name, or PlaceholderPicture
    int interval = 0;               // timer, in milliseconds
    // What a screen reader calls the control ("Player 1 hit points"); none: its caption.
    const char* accessibleName = nullptr;
};

// The name under which a control table asks for the portrait placeholder picture.
inline constexpr const char* PlaceholderPicture = "*placeholder";

enum class Border {
    Sizable,        // the window system's normal resizable frame
    FixedSingle,    // fixed size, title bar with the close box only
    DialogNoTitle,  // fixed size, a raised dialog border and no title bar
    None,           // no border and no title bar
};

// A window's own settings. The client area is given in twips.
struct FormDesign {
    const char* caption = "";
    int width = 0;
    int height = 0;
    std::uint32_t back = DefaultColour;
    Border border = Border::Sizable;
    bool inTaskbar = true;
    bool centred = false;     // centred on its screen when first shown
    bool keyPreview = false;  // Form_KeyDown and Form_KeyPress see every key press first
    // What a screen reader calls the window and tells of it, where its caption does not say
    // it (none: the caption, nothing).
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
    std::span<const ControlRow> controls = {};
};

}  // namespace brawl
