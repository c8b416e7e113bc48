#include "AnalysisCommand.h"

#include "AnalysisText.h"
#include "ExitCodes.h"
#include "FieldValues.h"

namespace screwjack::cli {

AnalysisRun RunFullAnalysis(const FieldSource& fields, const AnalysisParameterTexts& parameters) {
    AnalysisRun run;
    try {
        AnalyseJack(fields, parameters, run.analysis);
    } catch (const Exception& failure) {
        run.error = RunErrorOf(failure);
    }
    return run;
}

std::vector<RowResult> SelectThreadsByAnalysis(const FieldSource& fields,
                                               const AnalysisParameterTexts& parameters) {
    std::vector<RowResult> results;
    results.reserve(kThreadTable.size());
    for (const ThreadRow& row : kThreadTable) {
        RowResult& result = results.emplace_back();
        result.row = &row;
        const AnalysisRun run = RunFullAnalysis(ThreadRowFields(fields, row), parameters);
        if (run.error) {
            result.outcome = RunOutcome::Error;
            result.error = run.error;
        } else {
            result.outcome =
                run.analysis.Passed() ? RunOutcome::Completed : RunOutcome::CheckFailed;
            result.verdict = VerdictText(run.analysis);
        }
    }
    return results;
}

int AnalysisExitStatus(const AnalysisRun& run) {
    if (run.error) return kExitError;
    return run.analysis.Passed() ? kExitCompleted : kExitCheckFailed;
}

} // namespace screwjack::cli
