#pragma once

#include "FullAnalysis.h"

#include <string>

namespace screwjack {

// The texts a report of the full analysis shows besides each step's formulas.

// "390 mm", "3,571°", "0,3737".
std::string ResultText(const AnalysisStep& step);

// For a step with a check: "n ≥ nmin: 2,041 ≥ 1,5 — spełniony", or "… — niespełniony: " and
// what to change.
std::string CheckText(const AnalysisStep& step);

// "Wszystkie warunki spełnione.", or "Niespełnione warunki: " and the labels of the failed
// checks.
std::string VerdictText(const FullAnalysis& analysis);

} // namespace screwjack
