#pragma once

#include <string_view>

namespace screwjack {

// The sizes a part is made to, chosen from a series of standard sizes: the least size of the
// series not below the computed value.
enum class SizeSeries {
    // ISO 3 preferred numbers R40 as rounded by ISO 497 (the series R′40: 1,05 1,1 1,2 … 9,5
    // times a power of ten): the normal linear dimensions of a machine part.
    R40,
    // Hot-rolled round bars, EN 10060: the stock diameters of a lever or a pin.
    RoundBar,
    // Cylindrical pins, ISO 2338: the nominal diameters of the end stop's pin.
    Pin,
    // A whole millimetre: a size a pitch count fixes, made to the next millimetre.
    WholeMillimetre
};

// "ISO 3 / ISO 497, szereg R′40", for a dimension's rule.
std::string_view SeriesRule(SizeSeries series);

// The least size of the series at least `computed` (mm, above zero); `computed` itself when the
// series ends below it (a round bar thicker than EN 10060 lists is turned from a larger one).
double RoundUpToSeries(double computed, SizeSeries series);

} // namespace screwjack
