#pragma once

#include "BucklingCurve.h"
#include "FullAnalysis.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace screwjack {

// The texts a report of the full analysis shows besides each step's formulas.

// "390 mm", "3,571°", "0,3737".
std::string ResultText(const AnalysisStep& step);

// For a step with a check: "n ≥ nmin: 2,041 ≥ 1,5 — spełniony", or "… — niespełniony: " and
// what to change.
std::string CheckText(const AnalysisStep& step);

// What to change when the buckling safety falls short, by the part of the curve the screw is on:
// on Euler's hyperbola σkr depends only on E and the geometry, so a stronger material does not
// help there, a larger core or a shorter column does; on Johnson's parabola σkr grows with Re.
std::string_view BucklingAdvice(BucklingRange range);

// "1 niespełniony warunek", "3 niespełnione warunki", "5 niespełnionych warunków".
std::string FailedChecksCountText(std::size_t count);

// "Wszystkie warunki spełnione.", or "Niespełnione warunki: " and the labels of the failed
// checks.
std::string VerdictText(const FullAnalysis& analysis);

} // namespace screwjack
