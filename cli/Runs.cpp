#include "Runs.h"

#include "AnalysisParameters.h"
#include "Exceptions.h"
#include "FieldValues.h"
#include "InputError.h"
#include "JackCheckReport.h"
#include "JackDesign.h"

#include <algorithm>

namespace screwjack::cli {
namespace {

RunOutcome OutcomeOf(const JackCheck& check) {
    if (check.failure) return RunOutcome::Error;
    return check.FailedCheck() ? RunOutcome::CheckFailed : RunOutcome::Completed;
}

// A fresh report whose current colour is colourInForce, written by write; its lines and the
// colour it leaves go into result.
template <typename Write>
void RecordReport(RunResult& result, ReportColor colourInForce, Write write) {
    RecordedReport report;
    report.SetLineColor(colourInForce);
    write(report);
    result.colourAfter = report.CurrentColour();
    result.lines = report.TakeLines();
}

} // namespace

RunError RunErrorOf(const Exception& failure) {
    RunError error{failure.KindName(), failure.Message(), std::nullopt};
    if (const auto* input = dynamic_cast<const EInputError*>(&failure)) {
        const std::optional<FieldName> field = input->Field();
        const std::optional<AnalysisParameter> parameter = input->Parameter();
        error.input = RunInput{field ? std::string(Field(*field).symbol) : std::string(),
                               parameter ? std::string(Parameter(*parameter).key) : std::string(),
                               input->Text(), std::string(InputFaultName(input->Fault()))};
    }
    return error;
}

std::optional<RunError> RunErrorOf(const std::exception_ptr& failure) {
    if (!failure) return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const Exception& error) {
        return RunErrorOf(error);
    }
}

RunResult RunVerification(const FieldSource& fields, ReportColor colourInForce) {
    RunResult result;
    const JackCheck& check = result.check.emplace(RunJackCheck(fields));
    result.outcome = OutcomeOf(check);
    result.error = RunErrorOf(check.failure);
    RecordReport(result, colourInForce, [&](ReportSink& report) { WriteJackCheck(check, report); });
    return result;
}

RunResult RunEstimate(const FieldSource& fields, ReportColor colourInForce) {
    RunResult result;
    const CoreEstimate& estimate = result.estimate.emplace(RunCoreEstimate(fields));
    result.error = RunErrorOf(estimate.failure);
    result.outcome = result.error ? RunOutcome::Error : RunOutcome::Completed;
    RecordReport(result, colourInForce,
                 [&](ReportSink& report) { WriteCoreEstimate(estimate, report); });
    return result;
}

std::vector<RowResult> SelectThreads(const FieldSource& fields) {
    std::vector<RowResult> results;
    results.reserve(kThreadTable.size());
    for (const ThreadRow& row : kThreadTable) {
        RowResult& result = results.emplace_back();
        result.row = &row;
        result.check = RunJackCheck(ThreadRowFields(fields, row));
        result.outcome = OutcomeOf(result.check);
        result.error = RunErrorOf(result.check.failure);
        result.verdict = VerdictText(result.check);
    }
    return results;
}

int ExitStatus(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Completed:
        return kExitCompleted;
    case RunOutcome::CheckFailed:
        return kExitCheckFailed;
    case RunOutcome::Error:
        break;
    }
    return kExitError;
}

std::optional<RunError> SelectionInputError(std::span<const RowResult> rows) {
    if (rows.empty() || !rows.front().error) return std::nullopt;
    const RunError& first = *rows.front().error;
    for (const RowResult& row : rows) {
        if (row.outcome != RunOutcome::Error || !row.error || row.error->kind != first.kind ||
            row.error->message != first.message)
            return std::nullopt;
    }
    return first;
}

int SelectionExitStatus(std::span<const RowResult> rows) {
    if (SelectionInputError(rows)) return kExitError;
    const bool anyPasses = std::any_of(rows.begin(), rows.end(), [](const RowResult& row) {
        return row.outcome == RunOutcome::Completed;
    });
    return anyPasses ? kExitCompleted : kExitCheckFailed;
}

} // namespace screwjack::cli
