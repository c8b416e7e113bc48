#pragma once

#include <cstdint>

namespace screwjack {

// The report's colours. WindowText is the view's own text colour (a system colour, not a fixed
// RGB value); the other two are fixed.
enum class ReportColor { WindowText, Green, Red };

struct Rgb {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kGreenRgb{0, 128, 0};
inline constexpr Rgb kRedRgb{255, 0, 0};

} // namespace screwjack
