#pragma once

#include "AnalysisCommand.h"
#include "JsonOutput.h"
#include "Output.h"

#include <ostream>

namespace screwjack::cli {

// "dimensions": every part's final dimensions from the full analysis. Text: per part its Polish
// name and key, then a line per dimension with its size as made, the computed value and the
// rule; the whole jack's heights last, then the analysis's closing verdict. Nothing but the
// error after an error.
void WriteDimensionsText(std::ostream& out, const AnalysisRun& run, TextStyle style);

// {"parts": [{"part": "screw", "name": "Śruba", "dimensions": [{"symbol", "name", "computed",
//   "value", "unit", "rule"}, ...]}, ...], "overall": [...], "passed": bool, "error": null|{...}}
// with "parts" and "overall" empty after an error.
void WriteDimensionsJson(std::ostream& out, const AnalysisRun& run);
Json DimensionsJson(const AnalysisRun& run);

} // namespace screwjack::cli
