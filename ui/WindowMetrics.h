#pragma once

// What every window of the program shares of its look: the height of a field and of a button,
// and the fonts, in pixels of a 96 dpi screen.
namespace screwjack::ui {

inline constexpr int kFieldHeight = 24;
inline constexpr int kLabelHeight = 16;
inline constexpr int kButtonHeight = 25;

// Fonts as families and character heights in pixels. "MS Sans Serif" is used by the group with
// everything in it and by the report view, "Tahoma" by the window itself and the link.
inline constexpr const char* kDialogFontFamily = "MS Sans Serif";
inline constexpr const char* kFormFontFamily = "Tahoma";
inline constexpr int kFontPixels = 13;

} // namespace screwjack::ui
