#include "PreferredSizes.h"

#include <array>
#include <cmath>

namespace screwjack {
namespace {

// ISO 497, the rounded series R′40 of ISO 3's R40, one decade, in hundredths (times 10ⁿ).
constexpr std::array<int, 40> kRoundedR40{100, 105, 110, 120, 125, 130, 140, 150, 160, 170,
                                          180, 190, 200, 210, 220, 240, 250, 260, 280, 300,
                                          320, 340, 360, 380, 400, 420, 450, 480, 500, 530,
                                          560, 600, 630, 670, 710, 750, 800, 850, 900, 950};

// EN 10060, the nominal diameters of hot-rolled round steel bars, mm (10–250).
constexpr std::array<double, 58> kRoundBars{
    10, 12, 13, 14, 15,  16,  18,  19,  20,  22,  24,  25,  26,  27,  28,  30,  32,  33, 34, 35,
    36, 38, 40, 42, 44,  45,  46,  48,  50,  52,  53,  55,  56,  58,  60,  63,  65,  70, 73, 75,
    80, 85, 90, 95, 100, 105, 110, 115, 120, 125, 130, 140, 150, 160, 180, 200, 220, 250};

// ISO 2338, the nominal diameters of cylindrical pins, mm.
constexpr std::array<double, 20> kPins{0.6, 0.8, 1,  1.2, 1.5, 2,  2.5, 3,  4,  5,
                                       6,   8,   10, 12,  16,  20, 25,  30, 40, 50};

// A computed value within this share of a size is that size: 0,2·28 comes out as
// 5,6000000000000005 and is made 5,6, not 6. Far below any tolerance a part is made to.
constexpr double kSameSize = 1e-9;

bool Covers(double size, double computed) {
    return size >= computed * (1 - kSameSize);
}

template <std::size_t N>
double RoundUpToList(double computed, const std::array<double, N>& sizes) {
    for (const double size : sizes) {
        if (Covers(size, computed)) return size;
    }
    return computed;
}

double RoundUpR40(double computed) {
    // From the decade below `computed` to the next: the first size not below it.
    double decade = std::pow(10.0, std::floor(std::log10(computed)));
    for (int tries = 0; tries < 2; ++tries, decade *= 10) {
        for (const int number : kRoundedR40) {
            const double size = number * decade / 100;
            if (Covers(size, computed)) return size;
        }
    }
    return computed;
}

} // namespace

std::string_view SeriesRule(SizeSeries series) {
    switch (series) {
    case SizeSeries::R40:
        return "ISO 3 / ISO 497, szereg R′40";
    case SizeSeries::RoundBar:
        return "pręt okrągły, EN 10060";
    case SizeSeries::Pin:
        return "kołek walcowy, ISO 2338";
    case SizeSeries::WholeMillimetre:
        break;
    }
    return "w górę do pełnego milimetra";
}

double RoundUpToSeries(double computed, SizeSeries series) {
    switch (series) {
    case SizeSeries::R40:
        return RoundUpR40(computed);
    case SizeSeries::RoundBar:
        return RoundUpToList(computed, kRoundBars);
    case SizeSeries::Pin:
        return RoundUpToList(computed, kPins);
    case SizeSeries::WholeMillimetre:
        break;
    }
    return std::ceil(computed * (1 - kSameSize));
}

} // namespace screwjack
