#include "AnalysisCommand.h"

#include "AnalysisOutput.h"
#include "CommandLine.h"
#include "ErrorText.h"
#include "TerminalText.h"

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

int AnalysisExitStatus(const AnalysisRun& run) {
    if (run.error) return kExitError;
    return run.analysis.Passed() ? kExitCompleted : kExitCheckFailed;
}

} // namespace screwjack::cli
