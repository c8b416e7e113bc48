#pragma once

#include <string>

namespace screwjack::drawing {

// The number with that many decimals and a point, whatever the locale (std::to_chars): the
// coordinates of SVG and DXF.
std::string FixedText(double value, int decimals);

// As FixedText, without trailing zeros or a trailing point ("12.5", "40", "0").
std::string ShortText(double value, int decimals);

} // namespace screwjack::drawing
