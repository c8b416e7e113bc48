#pragma once

#include "AnalysisCommand.h"
#include "JsonOutput.h"
#include "Output.h"

#include <ostream>

namespace screwjack::cli {

// A heading with the parameters, then per step its number and label, the formula, the formula
// filled in, the result and, for a check, its verdict in green or red; the closing verdict last
// (none after an error).
void WriteAnalysisText(std::ostream& out, const AnalysisRun& run,
                       const AnalysisParameterTexts& parameters, TextStyle style);

// {"steps": [{"id", "label", "formula", "substituted", "value", "unit",
//             "check": null|{"limit", "passed"}}, ...], "passed": bool, "error": null|{...}}
void WriteAnalysisJson(std::ostream& out, const AnalysisRun& run);
Json AnalysisJson(const AnalysisRun& run);

// The parameters of "analyse" with their defaults and ranges, the materials and the step ids.
void WriteAnalysisUsage(std::ostream& out);

} // namespace screwjack::cli
