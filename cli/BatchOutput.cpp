#include "BatchOutput.h"

#include "AnalysisText.h"
#include "JackCheckReport.h"
#include "JsonText.h"
#include "Numbers.h"
#include "TerminalText.h"

#include <array>

namespace screwjack::cli {
namespace {

// A value of the verification's record, in the column of that name.
struct CheckColumn {
    std::string_view name;
    std::optional<double> JackCheck::*value;
};

constexpr std::array<CheckColumn, 16> kCheckColumns{{
    {"l_mm", &JackCheck::freeLength},
    {"i_mm", &JackCheck::radiusOfGyration},
    {"lambda", &JackCheck::slenderness},
    {"sigma_kr_MPa", &JackCheck::criticalStress},
    {"sigma_kr_kN_cm2", &JackCheck::criticalStressKnCm2},
    {"n", &JackCheck::safetyFactor},
    {"ds_cm", &JackCheck::meanDiameter},
    {"Mt_kN_cm", &JackCheck::threadTorque},
    {"Rm_mm", &JackCheck::thrustRadius},
    {"Mo_kN_cm", &JackCheck::thrustTorque},
    {"Mc_kN_cm", &JackCheck::totalTorque},
    {"sigma_c_MPa", &JackCheck::compressiveStress},
    {"tau_MPa", &JackCheck::torsionalStress},
    {"sigma_z_MPa", &JackCheck::combinedStress},
    {"H_cm", &JackCheck::nutHeight},
    {"Hf_mm", &JackCheck::finalNutHeight},
}};
// The estimate's value, in the column after them.
constexpr std::string_view kEstimateColumn = "d1_cm";
constexpr std::size_t kNumberColumnCount = kCheckColumns.size() + 1;

constexpr std::array<std::string_view, 7> kLeadingColumns{
    "line", "command", "status", "verdict", "passing", "error_kind", "error_message"};

// A value as the report writes it (decimal comma); empty when the run did not get that far.
std::string NumberText(const std::optional<double>& value) {
    return value ? FormatReal(*value) : std::string();
}

// A value escaped as the text output escapes it (EscapeForTerminal), so that a request cannot
// steer the terminal through the CSV either; its line breaks stay, quoted as CSV quotes them.
void AppendValue(std::string& row, std::string_view value) {
    const std::string safe = EscapeForTerminalKeepingLineBreaks(value);
    if (safe.find_first_of(",\"\r\n") == std::string::npos) {
        row += safe;
        return;
    }
    row += '"';
    for (char c : safe) {
        if (c == '"') row += '"';
        row += c;
    }
    row += '"';
}

} // namespace

void AppendJsonResult(std::string& out, const BatchLine& line, std::string_view members) {
    JsonText json(out);
    json.BeginObject().Key("line").Number(static_cast<std::int64_t>(line.number));
    json.Key("command");
    if (line.command) {
        json.String(*line.command);
    } else {
        json.Null();
    }
    json.Key("status").Number(line.status).Raw(members).EndObject();
    out += '\n';
}

std::string RequestErrorMembers(std::string_view kind, std::string_view message) {
    std::string members;
    JsonText json(members);
    json.Key("error").BeginObject().Key("kind").String(kind).Key("message").String(message);
    json.EndObject();
    return members;
}

CsvValues RunCsvValues(const RunResult& result) {
    CsvValues values;
    if (result.error) {
        values.errorKind = result.error->kind;
        values.errorMessage = result.error->message;
    }
    values.numbers.resize(kNumberColumnCount);
    if (result.check) {
        values.verdict = VerdictText(*result.check);
        for (std::size_t column = 0; column < kCheckColumns.size(); ++column)
            values.numbers[column] = NumberText((*result.check).*kCheckColumns[column].value);
    }
    if (result.estimate) {
        values.verdict = VerdictText(*result.estimate);
        values.numbers.back() = NumberText(result.estimate->coreDiameter);
    }
    return values;
}

CsvValues AnalysisCsvValues(const AnalysisRun& run) {
    CsvValues values;
    if (run.error) {
        values.errorKind = run.error->kind;
        values.errorMessage = run.error->message;
    } else {
        values.verdict = VerdictText(run.analysis);
    }
    return values;
}

CsvValues SelectionCsvValues(std::span<const RowResult> rows) {
    CsvValues values;
    if (const std::optional<RunError> error = SelectionInputError(rows)) {
        values.errorKind = error->kind;
        values.errorMessage = error->message;
        return values;
    }
    for (const RowResult& row : rows) {
        if (row.outcome != RunOutcome::Completed) continue;
        if (!values.passing.empty()) values.passing += ", ";
        values.passing += ThreadDesignation(*row.row);
    }
    return values;
}

void AppendCsvHeader(std::string& out) {
    for (std::string_view column : kLeadingColumns)
        out.append(column == kLeadingColumns.front() ? "" : ",").append(column);
    for (const CheckColumn& column : kCheckColumns)
        out.append(",").append(column.name);
    out.append(",").append(kEstimateColumn);
    out += '\n';
}

void AppendCsvResult(std::string& row, const BatchLine& line, const CsvValues& values) {
    row += std::to_string(line.number);
    row += ',';
    row += line.command.value_or("");
    row += ',';
    row += std::to_string(line.status);
    for (const std::string* value :
         {&values.verdict, &values.passing, &values.errorKind, &values.errorMessage}) {
        row += ',';
        AppendValue(row, *value);
    }
    for (std::size_t column = 0; column < kNumberColumnCount; ++column) {
        row += ',';
        if (column < values.numbers.size()) AppendValue(row, values.numbers[column]);
    }
    row += '\n';
}

} // namespace screwjack::cli
