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
    for (JackProposal& proposal : ProposeJacks(fields, parameters)) {
        RowResult& result = results.emplace_back();
        result.row = proposal.row;
        if (proposal.failure) {
            result.outcome = RunOutcome::Error;
            result.error = RunErrorOf(proposal.failure);
        } else {
            result.outcome = proposal.Passed() ? RunOutcome::Completed : RunOutcome::CheckFailed;
            result.verdict = VerdictText(proposal.analysis);
        }
        result.proposal = std::move(proposal);
    }
    return results;
}

int AnalysisExitStatus(const AnalysisRun& run) {
    if (run.error) return kExitError;
    return run.analysis.Passed() ? kExitCompleted : kExitCheckFailed;
}

} // namespace screwjack::cli
