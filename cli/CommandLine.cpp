#include "CommandLine.h"

#include "AnalysisCommand.h"
#include "AnalysisOutput.h"
#include "Arguments.h"
#include "Batch.h"
#include "DesignFile.h"
#include "DimensionsOutput.h"
#include "DrawingCommand.h"
#include "ErrorText.h"
#include "FieldValues.h"
#include "Output.h"
#include "Runs.h"
#include "TerminalText.h"

namespace screwjack::cli {
namespace {

int ReportRun(const RunResult& result, const Invocation& invocation, std::ostream& out,
              std::ostream& err, bool terminal) {
    if (invocation.json) {
        WriteRunJson(out, result);
    } else {
        WriteRunText(out, result, TextStyle{terminal});
    }
    if (result.error) err << EscapeForTerminal(ErrorBoxText(result.error->message)) << '\n';
    return ExitStatus(result.outcome);
}

// Every line's fields over the design's (or the defaults).
int RunBatchInput(const Invocation& invocation, const FieldValues& fields, BatchInput& in,
                  std::ostream& out, std::ostream& err) {
    const BatchFormat format = invocation.csv ? BatchFormat::Csv : BatchFormat::JsonLines;
    try {
        if (invocation.inputFile.empty()) return RunBatch(in, out, format, fields);
        DescriptorInput file = DescriptorInput::Open(invocation.inputFile);
        return RunBatch(file, out, format, fields);
    } catch (const EBatchInput& error) {
        err << "screwjack-cli: " << EscapeForTerminal(error.Message()) << '\n';
        return kExitBatchInput;
    }
}

// "analyse": the full analysis of the fields with the parameters (the design's under those
// given on the command line) as text or JSON.
int RunAnalyseCommand(const FieldSource& fields, const AnalysisParameterTexts& parameters,
                      const Invocation& invocation, std::ostream& out, std::ostream& err,
                      bool terminal) {
    const AnalysisRun run = RunFullAnalysis(fields, parameters);
    if (invocation.json) {
        WriteAnalysisJson(out, run);
    } else {
        WriteAnalysisText(out, run, parameters, TextStyle{terminal});
    }
    if (run.error) err << EscapeForTerminal(ErrorBoxText(run.error->message)) << '\n';
    return AnalysisExitStatus(run);
}

// "dimensions": the final dimensions of every part from the full analysis, as text or JSON, with
// the exit status of "analyse".
int RunDimensionsCommand(const FieldSource& fields, const AnalysisParameterTexts& parameters,
                         const Invocation& invocation, std::ostream& out, std::ostream& err,
                         bool terminal) {
    const AnalysisRun run = RunFullAnalysis(fields, parameters);
    if (invocation.json) {
        WriteDimensionsJson(out, run);
    } else {
        WriteDimensionsText(out, run, TextStyle{terminal});
    }
    if (run.error) err << EscapeForTerminal(ErrorBoxText(run.error->message)) << '\n';
    return AnalysisExitStatus(run);
}

} // namespace

int RunCommandLine(std::span<const std::string> arguments, BatchInput& in, std::ostream& out,
                   std::ostream& err, bool terminal) {
    Invocation invocation;
    try {
        invocation = ParseArguments(arguments);
    } catch (const UsageError& error) {
        err << "screwjack-cli: " << EscapeForTerminal(error.Message()) << "\n\n";
        WriteShortUsage(err);
        return kExitUsage;
    }

    // The design's texts (fields and parameters) under the ones given on the command line; a
    // design file that cannot be
    // used, or fields that cannot make one, end the program before any output.
    FieldValues fields;
    std::string design;
    try {
        if (invocation.designFile)
            fields = FieldValues(design::LoadDesignFile(*invocation.designFile));
    } catch (const design::EDesignFile& error) {
        err << "screwjack-cli: " << EscapeForTerminal(ErrorBoxText(error.Message())) << '\n';
        return kExitDesignFile;
    }
    for (auto& [name, text] : invocation.fields)
        fields.Set(name, std::move(text));
    for (auto& [parameter, text] : invocation.parameters)
        fields.Set(parameter, std::move(text));
    // Texts that make no design file (not UTF-8, longer than a field holds) are the command
    // line's own fault, as a field that does not convert is.
    try {
        if (invocation.command == Command::Design) design = design::WriteDesign(fields.AsDesign());
    } catch (const design::EDesignFile& error) {
        err << "screwjack-cli: " << EscapeForTerminal(ErrorBoxText(error.Message())) << '\n';
        return kExitError;
    }

    switch (invocation.command) {
    case Command::Help:
        WriteUsage(out);
        WriteAnalysisUsage(out);
        return kExitCompleted;
    case Command::Version:
        out << "screwjack-cli " SCREWJACK_VERSION "\n";
        return kExitCompleted;
    case Command::Design:
        out << design;
        return kExitCompleted;
    case Command::Verify:
        return ReportRun(RunVerification(fields), invocation, out, err, terminal);
    case Command::Estimate:
        return ReportRun(RunEstimate(fields), invocation, out, err, terminal);
    case Command::Analyse:
        return RunAnalyseCommand(fields, fields.AsDesign().parameters, invocation, out, err,
                                 terminal);
    case Command::Dimensions:
        return RunDimensionsCommand(fields, fields.AsDesign().parameters, invocation, out, err,
                                    terminal);
    case Command::Drawing:
        return RunDrawingCommand(fields, fields.AsDesign().parameters, invocation, out, err);
    case Command::Table:
        if (invocation.json) {
            WriteTableJson(out);
        } else {
            WriteTableText(out);
        }
        return kExitCompleted;
    case Command::Select:
    case Command::SelectAnalysed: {
        const std::vector<RowResult> rows =
            invocation.command == Command::Select
                ? SelectThreads(fields)
                : SelectThreadsByAnalysis(fields, fields.AsDesign().parameters);
        const std::optional<RunError> inputError = SelectionInputError(rows);
        if (invocation.json) {
            WriteSelectionJson(out, rows);
        } else if (!inputError) {
            WriteSelectionText(out, rows, TextStyle{terminal});
        }
        if (inputError) err << EscapeForTerminal(ErrorBoxText(inputError->message)) << '\n';
        return SelectionExitStatus(rows);
    }
    case Command::Batch:
        return RunBatchInput(invocation, fields, in, out, err);
    }
    return kExitUsage;
}

} // namespace screwjack::cli
