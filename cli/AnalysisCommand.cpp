#include "AnalysisCommand.h"

#include "ExitCodes.h"

namespace screwjack::cli {

AnalysisRun RunFullAnalysis(const FieldSource& fields, const AnalysisParameterTexts& parameters) {
    AnalysisRun run;
    try {
        AnalyseJack(fields, parameters, run.analysis);
    } catch (const Exception& failure) {
        run.error = RunError{failure.KindName(), failure.Message()};
    }
    return run;
}

int AnalysisExitStatus(const AnalysisRun& run) {
    if (run.error) return kExitError;
    return run.analysis.Passed() ? kExitCompleted : kExitCheckFailed;
}

} // namespace screwjack::cli
