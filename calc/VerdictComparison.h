#pragma once

#include "FullAnalysis.h"

#include <string>

namespace screwjack {

// How "Oblicz" ended for a design.
enum class CheckVerdict { Passed, Failed, Error };

// One sentence on why "Oblicz" and the full analysis of the same design agree or differ, for a
// summary that shows both verdicts side by side. "Oblicz" follows the worked example (λ 100–150,
// n 1,5–3,5, a fixed friction angle) and stops at its first failed check; the analysis checks
// every quantity against its parameters. analysisFailed tells whether an error stopped the
// analysis.
std::string VerdictComparison(CheckVerdict check, const FullAnalysis& analysis,
                              bool analysisFailed);

} // namespace screwjack
