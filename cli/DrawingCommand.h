#pragma once

#include "AnalysisCommand.h"
#include "AnalysisParameters.h"
#include "Arguments.h"
#include "FieldSource.h"
#include "JsonOutput.h"

#include <ctime>
#include <optional>
#include <ostream>
#include <string>

namespace screwjack::cli {

// "drawing": the assembly drawing of the jack the full analysis dimensions, as SVG, PDF or DXF,
// on out or into invocation.outputFile. The title block names the design by its file's name
// (without folder and extension), the author given, and the date of today (UTC), or of
// SOURCE_DATE_EPOCH where that is set, as reproducible builds do. After an error (the analysis's,
// a drawing that fits no sheet) nothing is written but the message on err, with kExitError; a
// file that cannot be written gives kExitOutputFailed; else the exit status is that of
// "analyse".
int RunDrawingCommand(const FieldSource& fields, const AnalysisParameterTexts& parameters,
                      const Invocation& invocation, std::ostream& out, std::ostream& err);

// The web page's drawing of an analysis run: {"sheet": "A3", "scale": 5, "svg": text, "dxf": the
// DXF's bytes, each as the code point of its value},
// dated today, without a design name or author; null after an error, or with "error": message
// when the dimensions make no drawing.
Json DrawingJson(const AnalysisRun& run, const AnalysisParameterTexts& parameters);

// "2026-12-15": the day of the time, UTC.
std::string IsoDate(std::time_t time);

// The time SOURCE_DATE_EPOCH names, when it is set and a number.
std::optional<std::time_t> SourceDateEpoch();

} // namespace screwjack::cli
