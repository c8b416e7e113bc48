#pragma once

#include <string>

namespace screwjack {

// The basic profile of a metric trapezoidal thread of nominal diameter d and pitch P after
// ISO 2904: H1 = 0,5·P, ac the crest clearance of the pitch (0,15 mm for P 1,5; 0,25 mm for
// P 2–5; 0,5 mm for P 6–12; 1 mm for P 14–44; a pitch between two of them takes the larger
// clearance's side), and
//   d2 = D2 = d − 0,5·P, d3 = d − P − 2·ac, D1 = d − P, D4 = d + 2·ac.
struct ThreadProfile {
    double crestClearance; // ac, mm
    double pitchDiameter;  // d2, mm
    double coreDiameter;   // d3, mm
    double nutMinor;       // D1, mm
    double nutMajor;       // D4, mm
};

ThreadProfile IsoTrapezoidalProfile(double d, double P);

// How far a typed d2, d3 or D1 may lie from the profile before the analysis warns, mm: above the
// 0,05 mm to which the thread table gives its values, below any change of the profile that
// matters to its strength. The program's own tolerance.
inline constexpr double kProfileTolerance = 0.1;

// "" when d2, d3 and D1 lie within kProfileTolerance of the profile of d and P; else the Polish
// warning naming each that departs, with its value by ISO 2904.
std::string ProfileWarning(double d, double P, double d2, double d3, double D1);

} // namespace screwjack
