#pragma once

#include "JackDimensions.h"

#include <QString>

namespace screwjack::report {

// The dimensions list as a rich-text table for the printed calculation: a heading, then per part
// its name and a row per dimension (symbol, name, computed value, size as made with its unit, the
// rule it was chosen by), the whole jack's heights last.
QString DimensionsHtml(const screwjack::JackDimensions& jack);

// "d = 28 mm — średnica zewnętrzna gwintu (obliczone 28; tablica gwintów Tr, ISO 2904)": one
// dimension as a line of the window's report.
QString DimensionLineText(const screwjack::PartDimension& dimension);

// The heading of the list, in the window and in print.
inline constexpr const char* kDimensionsHeading =
    "Wymiary części (zaokrąglone do wymiarów normalnych)";

} // namespace screwjack::report
