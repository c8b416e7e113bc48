#include "BatchOutput.h"

#include "AnalysisText.h"
#include "JsonText.h"
#include "ReportLines.h"

#include <array>

namespace screwjack::cli {
namespace {

// A number of the report: the occurrence-th line (from 0) that has the number line's form.
struct NumberColumn {
    std::string_view name;
    const NumberLine* line;
    int occurrence;
};

constexpr std::array<NumberColumn, 17> kNumberColumns{{
    {"l_mm", &kFreeLengthLine, 0},
    {"i_mm", &kRadiusOfGyrationLine, 0},
    {"lambda", &kSlendernessLine, 0},
    {"sigma_kr_MPa", &kCriticalStressLine, 0},
    {"sigma_kr_kN_cm2", &kCriticalStressKnCm2Line, 0},
    {"n", &kSafetyFactorLine, 0},
    {"ds_cm", &kMeanDiameterLine, 0},
    {"Mt_kN_cm", &kThreadTorqueLine, 0},
    {"Rm_mm", &kThrustRadiusLine, 0},
    {"Mo_kN_cm", &kThrustTorqueLine, 0},
    {"Mc_kN_cm", &kTotalTorqueLine, 0},
    {"sigma_c_MPa", &kStressLine, 0},
    {"tau_MPa", &kStressLine, 1},
    {"sigma_z_MPa", &kStressLine, 2},
    {"H_cm", &kNutHeightLine, 0},
    {"Hf_mm", &kFinalNutHeightLine, 0},
    {"d1_cm", &kCoreDiameterEstimateLine, 0},
}};

constexpr std::array<std::string_view, 7> kLeadingColumns{
    "line", "command", "status", "verdict", "passing", "error_kind", "error_message"};

bool IsNumberText(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789,E-") == std::string_view::npos;
}

// The number of a report line of that form, if it is one.
std::optional<std::string_view> NumberIn(std::string_view text, const NumberLine& line) {
    if (text.size() < line.before.size() + line.after.size()) return std::nullopt;
    if (!text.starts_with(line.before) || !text.ends_with(line.after)) return std::nullopt;
    text.remove_prefix(line.before.size());
    text.remove_suffix(line.after.size());
    if (!IsNumberText(text)) return std::nullopt;
    return text;
}

void AppendValue(std::string& row, std::string_view value) {
    if (value.find_first_of(",\"\r\n") == std::string_view::npos) {
        row += value;
        return;
    }
    row += '"';
    for (char c : value) {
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
    } else if (!result.lines.empty()) {
        values.verdict = result.lines.back().text;
    }
    values.numbers.resize(kNumberColumns.size());
    for (std::size_t column = 0; column < kNumberColumns.size(); ++column) {
        int seen = 0;
        for (const ReportLine& line : result.lines) {
            const auto number = NumberIn(line.text, *kNumberColumns[column].line);
            if (number && seen++ == kNumberColumns[column].occurrence) {
                values.numbers[column] = *number;
                break;
            }
        }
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
    for (const NumberColumn& column : kNumberColumns)
        out.append(",").append(column.name);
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
    for (std::size_t column = 0; column < kNumberColumns.size(); ++column) {
        row += ',';
        if (column < values.numbers.size()) AppendValue(row, values.numbers[column]);
    }
    row += '\n';
}

} // namespace screwjack::cli
