#pragma once

namespace screwjack::report {

// The report font as saved rich text and print jobs carry it: the view shows it at 13 pixels,
// which is 10 points on the 96 dpi screen the window layout was made for.
inline constexpr const char* kReportFontName = "MS Sans Serif";
inline constexpr int kReportFontPoints = 10;

} // namespace screwjack::report
