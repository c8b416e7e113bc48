#include "ThreadProfile.h"

#include "AnalysisNumber.h"

#include <cmath>

namespace screwjack {

ThreadProfile IsoTrapezoidalProfile(double d, double P) {
    const double ac = P <= 1.5 ? 0.15 : P <= 5 ? 0.25 : P <= 12 ? 0.5 : 1;
    return {ac, d - P / 2, d - P - 2 * ac, d - P, d + 2 * ac};
}

std::string ProfileWarning(double d, double P, double d2, double d3, double D1) {
    const ThreadProfile iso = IsoTrapezoidalProfile(d, P);
    std::string departing;
    const auto note = [&](const char* symbol, double typed, double standard) {
        // Typed with a few decimals, a value 0,1 mm off lies that far up to the last bits.
        if (std::abs(typed - standard) <= kProfileTolerance * (1 + 1e-9)) return;
        departing += departing.empty() ? "" : ", ";
        departing += std::string(symbol) + " = " + FormatAnalysisNumber(typed) + " mm (wg normy " +
                     FormatAnalysisNumber(standard) + " mm)";
    };
    note("d2", d2, iso.pitchDiameter);
    note("d3", d3, iso.coreDiameter);
    note("D1", D1, iso.nutMinor);
    if (departing.empty()) return "";
    return "Uwaga: gwint Tr " + FormatAnalysisNumber(d) + "×" + FormatAnalysisNumber(P) +
           " odbiega od zarysu ISO 2904 o więcej niż " + FormatAnalysisNumber(kProfileTolerance) +
           " mm: " + departing + ".";
}

} // namespace screwjack
