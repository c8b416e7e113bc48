#include "Runs.h"

#include "Exceptions.h"
#include "FieldValues.h"
#include "JackDesign.h"

namespace screwjack::cli {
namespace {

RunError ErrorOf(const Exception& failure) {
    return {failure.KindName(), failure.Message()};
}

// Every failed check sets red right before its verdict and ends the run; the closing verdict is
// green. So the colour in force after a run that raised nothing tells how it ended.
RunOutcome OutcomeOfVerification(ReportColor colourAfterRun) {
    return colourAfterRun == ReportColor::Red ? RunOutcome::CheckFailed : RunOutcome::Completed;
}

} // namespace

RunResult RunVerification(const FieldSource& fields, ReportColor colourInForce) {
    RecordedReport report;
    report.SetLineColor(colourInForce);
    RunResult result;
    try {
        CheckJackDesign(fields, report);
        result.outcome = OutcomeOfVerification(report.CurrentColour());
    } catch (const Exception& failure) {
        result.outcome = RunOutcome::Error;
        result.error = ErrorOf(failure);
    }
    result.colourAfter = report.CurrentColour();
    result.lines = report.TakeLines();
    return result;
}

RunResult RunEstimate(const FieldSource& fields, ReportColor colourInForce) {
    RecordedReport report;
    report.SetLineColor(colourInForce);
    RunResult result;
    try {
        EstimateCoreDiameter(fields, report);
    } catch (const Exception& failure) {
        result.outcome = RunOutcome::Error;
        result.error = ErrorOf(failure);
    }
    result.colourAfter = report.CurrentColour();
    result.lines = report.TakeLines();
    return result;
}

std::vector<RowResult> SelectThreads(const FieldSource& fields) {
    std::vector<RowResult> results;
    results.reserve(kThreadTable.size());
    // One report for all rows keeps the verdict's buffer; a run that raises nothing always sets
    // its own colour before its last verdict, so nothing of the previous row shows through.
    LastLineReport report;
    for (const ThreadRow& row : kThreadTable) {
        RowResult& result = results.emplace_back();
        result.row = &row;
        try {
            CheckJackDesign(ThreadRowFields(fields, row), report);
            result.outcome = OutcomeOfVerification(report.CurrentColour());
            result.verdict = report.LastLine();
        } catch (const Exception& failure) {
            result.outcome = RunOutcome::Error;
            result.error = ErrorOf(failure);
        }
    }
    return results;
}

} // namespace screwjack::cli
