#pragma once

#include "AnalysisParameters.h"
#include "FieldSource.h"
#include "FullAnalysis.h"
#include "Runs.h"

#include <optional>

namespace screwjack::cli {

// The run of "analyse" (and of each batch line that asks for it): the full analysis, its error
// and its exit status; AnalysisOutput.h writes it.
struct AnalysisRun {
    FullAnalysis analysis; // the steps made, all of them unless an error ended the run
    std::optional<RunError> error;
};

AnalysisRun RunFullAnalysis(const FieldSource& fields, const AnalysisParameterTexts& parameters);

// kExitCompleted when every check passes, kExitCheckFailed when one fails, kExitError after an
// error.
int AnalysisExitStatus(const AnalysisRun& run);

} // namespace screwjack::cli
