#pragma once

#include "AnalysisParameters.h"
#include "FieldSource.h"
#include "FullAnalysis.h"
#include "Runs.h"

#include <optional>
#include <vector>

namespace screwjack::cli {

// The run of "analyse" (and of each batch line that asks for it): the full analysis, its error
// and its exit status; AnalysisOutput.h writes it.
struct AnalysisRun {
    FullAnalysis analysis; // the steps made, all of them unless an error ended the run
    std::optional<RunError> error;
};

AnalysisRun RunFullAnalysis(const FieldSource& fields, const AnalysisParameterTexts& parameters);

// The wizard once per row of the thread table, smallest first: the row supplies d, P, d2, d3
// and D1, the wizard sizes what the thread leaves free (ProposeJack) and the full analysis checks
// that jack; a row passes when every check does; its verdict is the analysis's closing one.
std::vector<RowResult> SelectThreadsByAnalysis(const FieldSource& fields,
                                               const AnalysisParameterTexts& parameters);

// kExitCompleted when every check passes, kExitCheckFailed when one fails, kExitError after an
// error.
int AnalysisExitStatus(const AnalysisRun& run);

} // namespace screwjack::cli
