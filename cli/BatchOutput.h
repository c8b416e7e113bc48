#pragma once

#include "AnalysisCommand.h"
#include "Runs.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace screwjack::cli {

enum class BatchFormat {
    JsonLines, // one JSON object per line of input
    Csv,       // a header, then one row per line of input
};

// The line of input a result answers: its number (from 1), the command it ran (none when the
// request itself is wrong) and the exit status that command would end with on its own (2 for a
// wrong request).
struct BatchLine {
    std::size_t number = 0;
    std::optional<std::string_view> command;
    int status = 0;
};

// {"line": 3, "command": "verify", "status": 0, <members>}: members are those of the object
// the command's --json writes, or "error" for a wrong request.
void AppendJsonResult(std::string& out, const BatchLine& line, std::string_view members);
// The members of a wrong request's result: "error": {"kind": "UsageError", "message": ...}.
std::string RequestErrorMembers(std::string_view kind, std::string_view message);

// A result's values for the CSV columns after line, command and status.
struct CsvValues {
    std::string verdict;      // the verdict of a run that ended without an error (the last line
                              // of its report), or the closing verdict of the analysis
    std::string passing;      // select: the threads that pass, separated by ", "
    std::string errorKind;    // the error that ended the run, or what is wrong with the request
    std::string errorMessage; //
    std::vector<std::string> numbers; // the run's values, one per column; empty: none
};

CsvValues RunCsvValues(const RunResult& result);
CsvValues SelectionCsvValues(std::span<const RowResult> rows);
// The closing verdict of the full analysis, or its error; it has no report numbers.
CsvValues AnalysisCsvValues(const AnalysisRun& run);

// RFC 4180 with "\n" line ends; a value that holds a comma, a quote or a line break is quoted.
// Columns: line, command, status, verdict, passing, error_kind, error_message, then one column
// per value of the run's record, as the report writes it (decimal comma), empty where the run
// did not get that far: l_mm, i_mm, lambda, sigma_kr_MPa, sigma_kr_kN_cm2, n, ds_cm, Mt_kN_cm,
// Rm_mm, Mo_kN_cm, Mc_kN_cm, sigma_c_MPa, tau_MPa, sigma_z_MPa, H_cm, Hf_mm, d1_cm.
void AppendCsvHeader(std::string& out);
void AppendCsvResult(std::string& out, const BatchLine& line, const CsvValues& values);

} // namespace screwjack::cli
