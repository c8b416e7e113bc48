#pragma once

#include "Exceptions.h"
#include "ExitCodes.h"
#include "FieldSource.h"
#include "JackCheck.h"
#include "JackProposal.h"
#include "RecordedReport.h"
#include "ThreadTable.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace screwjack::cli {

// How a command's run ended.
enum class RunOutcome {
    Completed,   // the closing verdict of the verification, or the estimate's line
    CheckFailed, // a red verdict ended the verification
    Error,       // a conversion or arithmetic failure ended it
};

// The field or parameter whose text the full analysis could not take.
struct RunInput {
    std::string field;     // the field's symbol ("Q"), or empty
    std::string parameter; // the parameter's key ("Fr"), or empty
    std::string text;      // as typed
    std::string fault;     // "empty", "not_a_number", ... (InputFaultName)
};

struct RunError {
    std::string kind;    // "EConvertError", "EZeroDivide", "EInvalidOp", "EOverflow"
    std::string message; // without the full stop the error box adds
    std::optional<RunInput> input;
};

// The error of a run that failure ended, with the input it names, if any.
RunError RunErrorOf(const Exception& failure);
// The same for a failure kept as an exception; nothing without one.
std::optional<RunError> RunErrorOf(const std::exception_ptr& failure);

struct RunResult {
    std::vector<ReportLine> lines; // its report
    RunOutcome outcome = RunOutcome::Completed;
    std::optional<RunError> error;
    // The colour in force when the run ended, which the next run's first lines take.
    ReportColor colourAfter = ReportColor::WindowText;
    // The record of the run: of the verification, or of the estimate.
    std::optional<JackCheck> check;
    std::optional<CoreEstimate> estimate;
};

// One verification ("Oblicz") into a fresh report whose current colour is colourInForce: a
// fresh program's, or the one an earlier run left in a report that keeps its colour.
RunResult RunVerification(const FieldSource& fields,
                          ReportColor colourInForce = ReportColor::WindowText);

// One preliminary estimate ("Oblicz wstępne wymiary") into a fresh report, as above.
RunResult RunEstimate(const FieldSource& fields,
                      ReportColor colourInForce = ReportColor::WindowText);

// How the verification ended for one row of the thread table.
struct RowResult {
    const ThreadRow* row = nullptr;
    RunOutcome outcome = RunOutcome::Completed;
    std::string verdict; // the closing or the red verdict; empty after an error
    std::optional<RunError> error;
    JackCheck check;
    // select --analyse: the jack the wizard sized on this thread, which the row's outcome is of.
    std::optional<JackProposal> proposal;
};

// The verification once per row of the thread table, the row supplying d, P, d2, d3 and D1.
std::vector<RowResult> SelectThreads(const FieldSource& fields);

// The exit status of a verification or an estimate that ended so.
int ExitStatus(RunOutcome outcome);
// The exit status of select: whether any thread passes; kExitError when every row ended with
// the same error (SelectionInputError).
int SelectionExitStatus(std::span<const RowResult> rows);
// The error every row of a selection ended with, when all ended with the same one: it lies in
// the design's own fields or parameters (a load that is no number), not in any thread, and is
// reported once, as verify and analyse report theirs.
std::optional<RunError> SelectionInputError(std::span<const RowResult> rows);

} // namespace screwjack::cli
