#include "BatchCommands.h"

#include "AnalysisCommand.h"
#include "AnalysisOutput.h"
#include "CommandLine.h"
#include "Output.h"
#include "Runs.h"

#include <array>

namespace screwjack::cli {
namespace {

CommandOutput RunOutput(const RunResult& result, BatchFormat format) {
    CommandOutput output;
    output.status = ExitStatus(result.outcome);
    if (format == BatchFormat::Csv) {
        output.csv = RunCsvValues(result);
    } else {
        JsonText json(output.json);
        WriteRunJsonMembers(json, result);
    }
    return output;
}

CommandOutput Verify(const FieldValues& fields, BatchFormat format) {
    return RunOutput(RunVerification(fields), format);
}

CommandOutput Estimate(const FieldValues& fields, BatchFormat format) {
    return RunOutput(RunEstimate(fields), format);
}

CommandOutput SelectionOutput(const std::vector<RowResult>& rows, BatchFormat format) {
    CommandOutput output;
    output.status = SelectionExitStatus(rows);
    if (format == BatchFormat::Csv) {
        output.csv = SelectionCsvValues(rows);
    } else {
        JsonText json(output.json);
        WriteSelectionJsonMembers(json, rows);
    }
    return output;
}

CommandOutput Select(const FieldValues& fields, BatchFormat format) {
    return SelectionOutput(SelectThreads(fields), format);
}

CommandOutput SelectAnalysed(const FieldValues& values, BatchFormat format) {
    return SelectionOutput(SelectThreadsByAnalysis(values, values.AsDesign().parameters), format);
}

CommandOutput Analyse(const FieldValues& values, BatchFormat format) {
    const AnalysisRun run = RunFullAnalysis(values, values.AsDesign().parameters);
    CommandOutput output;
    output.status = AnalysisExitStatus(run);
    if (format == BatchFormat::Csv) {
        output.csv = AnalysisCsvValues(run);
    } else {
        JsonText(output.json).Members(AnalysisJson(run));
    }
    return output;
}

// One entry per command; a command added to the command line reaches batch lines with its entry
// here.
constexpr std::array<BatchCommand, 5> kBatchCommands{{
    {Command::Verify, Verify},
    {Command::Estimate, Estimate},
    {Command::Select, Select},
    {Command::Analyse, Analyse},
    {Command::SelectAnalysed, SelectAnalysed},
}};

} // namespace

const BatchCommand* FindBatchCommand(Command command) {
    for (const BatchCommand& entry : kBatchCommands) {
        if (entry.command == command) return &entry;
    }
    return nullptr;
}

} // namespace screwjack::cli
