#pragma once

#include "Arguments.h"
#include "FieldSource.h"
#include "FullAnalysis.h"
#include "Runs.h"

#include <optional>
#include <ostream>
#include <vector>

namespace screwjack::cli {

struct AnalysisRun {
    FullAnalysis analysis; // the steps made, all of them unless an error ended the run
    std::optional<RunError> error;
};

AnalysisRun RunFullAnalysis(const FieldSource& fields, const AnalysisParameterTexts& parameters);

// The full analysis once per row of the thread table, the row supplying d, P, d2, d3 and D1,
// smallest first: a row passes when every check does; its verdict is the analysis's closing one.
std::vector<RowResult> SelectThreadsByAnalysis(const FieldSource& fields,
                                               const AnalysisParameterTexts& parameters);

// kExitCompleted when every check passes, kExitCheckFailed when one fails, kExitError after an
// error.
int AnalysisExitStatus(const AnalysisRun& run);

// "analyse": the full analysis of the fields with the parameters (the design's under those
// given on the command line) as text or JSON; returns its exit status.
int RunAnalyseCommand(const FieldSource& fields, const AnalysisParameterTexts& parameters,
                      const Invocation& invocation, std::ostream& out, std::ostream& err,
                      bool terminal);

} // namespace screwjack::cli
