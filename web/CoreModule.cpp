// The calculation core as the web page sees it: what it shows (the fields, the analysis
// parameters, the materials, the thread table, the report's colours) and what it runs, as JSON
// texts in the command line's formats.
#include "AnalysisCommand.h"
#include "AnalysisOutput.h"
#include "AnalysisText.h"
#include "BatchRequest.h"
#include "BucklingCurve.h"
#include "Colors.h"
#include "DesignFile.h"
#include "DimensionsOutput.h"
#include "DrawingCommand.h"
#include "ErrorText.h"
#include "Extended.h"
#include "Fields.h"
#include "InputError.h"
#include "InputHelp.h"
#include "JsonOutput.h"
#include "Numbers.h"
#include "Output.h"
#include "ThreadTable.h"
#include "VerdictComparison.h"

#include <emscripten/bind.h>

#include <string>

namespace screwjack::web {
namespace {

using cli::Json;

Json RgbJson(Rgb rgb) {
    return Json::array({rgb.red, rgb.green, rgb.blue});
}

ReportColor ColourNamed(const std::string& name) {
    if (name == cli::ColourName(ReportColor::Green)) return ReportColor::Green;
    if (name == cli::ColourName(ReportColor::Red)) return ReportColor::Red;
    return ReportColor::WindowText;
}

Json ErrorJson(const Exception& failure) {
    return Json{{"kind", failure.KindName()}, {"message", failure.Message()}};
}

// {"error": {"kind", "message"}, "errorBox": the message as the error box shows it}
std::string FailureJson(const Exception& failure) {
    return cli::JsonLine(
        Json{{"error", ErrorJson(failure)}, {"errorBox", ErrorBoxText(failure.Message())}});
}

// The message as the error box shows it, or null.
Json ErrorBoxJson(const std::optional<cli::RunError>& error) {
    if (!error) return nullptr;
    return ErrorBoxText(error->message);
}

std::string ReportRun(const cli::RunResult& result) {
    std::string text;
    cli::JsonText json(text);
    json.BeginObject();
    cli::WriteRunJsonMembers(json, result);
    json.Key("colour").String(cli::ColourName(result.colourAfter));
    json.Members(Json{{"errorBox", ErrorBoxJson(result.error)}});
    json.EndObject();
    return text;
}

// Both verdicts of the design, for the page's summary: "Oblicz"'s last report line with its
// colour, and one sentence on why the two agree or differ.
Json SummaryJson(const cli::FieldValues& values, const cli::AnalysisRun& run) {
    const cli::RunResult check = cli::RunVerification(values);
    CheckVerdict verdict = CheckVerdict::Passed;
    if (check.outcome == cli::RunOutcome::CheckFailed) verdict = CheckVerdict::Failed;
    if (check.outcome == cli::RunOutcome::Error) verdict = CheckVerdict::Error;
    Json line = nullptr;
    if (check.error) {
        line = Json{{"colour", cli::ColourName(ReportColor::Red)},
                    {"text", ErrorBoxText(check.error->message)}};
    } else if (!check.lines.empty()) {
        line = Json{{"colour", cli::ColourName(check.lines.back().colour)},
                    {"text", check.lines.back().text}};
    }
    return Json{{"check", std::move(line)},
                {"checkPassed", verdict == CheckVerdict::Passed},
                {"reason", VerdictComparison(verdict, run.analysis, run.error.has_value())}};
}

std::string AnalysisRun(const cli::FieldValues& values) {
    const cli::AnalysisRun run = cli::RunFullAnalysis(values, values.AsDesign().parameters);
    Json texts = Json::array();
    for (const AnalysisStep& step : run.analysis.steps) {
        Json check = nullptr;
        if (step.check) check = CheckText(step);
        texts.push_back(Json{{"result", ResultText(step)}, {"check", std::move(check)}});
    }
    Json result = cli::AnalysisJson(run);
    result["texts"] = std::move(texts);
    result["verdict"] = run.error ? Json(nullptr) : Json(VerdictText(run.analysis));
    result["errorBox"] = ErrorBoxJson(run.error);
    result["summary"] = SummaryJson(values, run);
    result["dimensions"] = cli::DimensionsJson(run);
    result["drawing"] = cli::DrawingJson(run, values.AsDesign().parameters);
    // The chart's curves need E as the analysis read it, which it did before the critical stress.
    if (run.analysis.Find(AnalysisStepId::CriticalStress)) {
        result["youngsModulus"] = Store(ParseReal(values.FieldText(FieldName::YoungsModulus)));
    }
    return cli::JsonLine(result);
}

} // namespace

// {"fields": [{"symbol", "label", "default", "keyFiltered", "integer", "help",
// "fromThreadTable"}], "parameters": [{"key", "symbol", "label", "unit", "default", "source",
// "help", "choices": null|[{"value",
//  "caption"}], "minimum", "maximum"}], "threads": [rows as "table --json"], "colours":
//  {"green": [r, g, b], "red": [r, g, b]}, "designFile": {...}}. A parameter with choices (the
// screw and nut materials) is a name from its table, with no range.
std::string Catalogue() {
    Json fields = Json::array();
    for (const FieldInfo& field : kFields) {
        fields.push_back(Json{
            {"symbol", field.symbol},
            {"label", field.label},
            {"default", field.defaultText},
            {"keyFiltered", field.keyFiltered},
            {"integer", IsIntegerField(field.name)},
            {"help", FieldHelp(field)},
            {"fromThreadTable", ThreadFieldText(kThreadTable.front(), field.name).has_value()}});
    }
    Json parameters = Json::array();
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        Json choices = nullptr;
        for (const std::string_view name : ParameterChoices(info.parameter)) {
            if (choices.is_null()) choices = Json::array();
            choices.push_back(
                Json{{"value", name}, {"caption", ChoiceCaption(info.parameter, name)}});
        }
        const bool named = !choices.is_null();
        parameters.push_back(Json{{"key", info.key},
                                  {"symbol", info.symbol},
                                  {"label", info.label},
                                  {"unit", info.unit},
                                  {"default", info.defaultText},
                                  {"source", info.source},
                                  {"help", ParameterHelp(info)},
                                  {"choices", std::move(choices)},
                                  {"minimum", named ? Json(nullptr) : Json(info.minimum)},
                                  {"maximum", named ? Json(nullptr) : Json(info.maximum)}});
    }
    return cli::JsonLine(
        Json{{"fields", std::move(fields)},
             {"parameters", std::move(parameters)},
             {"threads", cli::TableJson()["threads"]},
             {"colours", Json{{"green", RgbJson(kGreenRgb)}, {"red", RgbJson(kRedRgb)}}},
             {"designFile", Json{{"extension", design::kDesignFileExtension},
                                 {"limit", design::kDesignFileLimit}}}});
}

// A request line as batch takes it ({"command": "verify", "fields": {...}}; verify, estimate
// or analyse), run on the default design under its fields. verify and estimate write into a
// report whose current colour is colourInForce ("default", "green" or "red"), as the window's
// report keeps it from run to run, and give what "verify --json" prints, the colour in force at
// the end ("colour") and the error box's text ("errorBox", or null). analyse gives what
// "analyse --json" prints, with each step's result and check as the report words them
// ("texts"), the closing verdict, the error box's text, E as the analysis read it
// ("youngsModulus", once the critical stress is made) for the chart's curves, the dimensions
// list as "dimensions --json" prints it ("dimensions"), the assembly drawing ("drawing",
// cli::DrawingJson) and the summary of both verdicts ("summary": {"check": null|{"colour",
// "text"}, "checkPassed", "reason"}).
// A field or parameter that does not convert is named in "error": {"input": {...}}. A wrong request
// gives {"error": {"kind": "UsageError", "message"}, "errorBox"}.
std::string Run(const std::string& request, const std::string& colourInForce) {
    try {
        const cli::BatchRequest parsed = cli::ParseBatchRequest(request);
        const cli::FieldValues values = cli::RequestValues(parsed, cli::FieldValues());
        switch (parsed.command->command) {
        case cli::Command::Verify:
            return ReportRun(cli::RunVerification(values, ColourNamed(colourInForce)));
        case cli::Command::Estimate:
            return ReportRun(cli::RunEstimate(values, ColourNamed(colourInForce)));
        case cli::Command::Analyse:
            return AnalysisRun(values);
        default:
            throw cli::UsageError("strona nie wykonuje polecenia " +
                                  std::string(cli::CommandWord(parsed.command->command)));
        }
    } catch (const cli::UsageError& failure) {
        return FailureJson(failure);
    }
}

// A design file's text, opened under the file's name: {"fields": {symbol: text},
// "parameters": {key: text}}, or {"error": {"kind": "EDesignFile", "message"}, "errorBox"} with
// the message of a design that cannot be opened. size is the file's size in bytes, refused above
// the limit before the text is looked at.
std::string OpenDesign(const std::string& name, const std::string& text, double size) {
    try {
        if (size > static_cast<double>(design::kDesignFileLimit)) {
            throw design::CannotOpenDesign(
                name, design::DesignFileTooLarge(static_cast<unsigned long long>(size)));
        }
        design::Design design;
        try {
            design = design::ParseDesign(text);
        } catch (const design::EDesignFile& fault) {
            throw design::CannotOpenDesign(name, fault.Message());
        }
        Json fields = Json::object();
        for (const FieldInfo& field : kFields)
            fields[std::string(field.symbol)] = design.Text(field.name);
        Json parameters = Json::object();
        for (const AnalysisParameterInfo& info : kAnalysisParameters)
            parameters[std::string(info.key)] = design.parameters.Text(info.parameter);
        return cli::JsonLine(
            Json{{"fields", std::move(fields)}, {"parameters", std::move(parameters)}});
    } catch (const design::EDesignFile& failure) {
        return FailureJson(failure);
    }
}

// The design file's text for a request's fields and parameters ({"command": "analyse",
// "fields": {...}, "parameters": {...}}, every field and parameter given or left at its
// default): {"text"} or {"error", "errorBox"}.
std::string SaveDesign(const std::string& request) {
    try {
        const cli::BatchRequest parsed = cli::ParseBatchRequest(request);
        const cli::FieldValues values = cli::RequestValues(parsed, cli::FieldValues());
        return cli::JsonLine(Json{{"text", design::WriteDesign(values.AsDesign())}});
    } catch (const Exception& failure) {
        return FailureJson(failure);
    }
}

// σkr of the buckling chart's curve at slenderness lambda, for the Re (MPa) and E (MPa) the
// analysis used: the same function as the analysis's step, so the chart draws what was checked.
double CriticalStress(double yieldStrength, double E, double lambda) {
    return BucklingCurve{yieldStrength, E}.CriticalStress(lambda);
}

} // namespace screwjack::web

EMSCRIPTEN_BINDINGS(screwjack_core) {
    emscripten::function("catalogue", &screwjack::web::Catalogue);
    emscripten::function("run", &screwjack::web::Run);
    emscripten::function("openDesign", &screwjack::web::OpenDesign);
    emscripten::function("saveDesign", &screwjack::web::SaveDesign);
    emscripten::function("criticalStress", &screwjack::web::CriticalStress);
}
