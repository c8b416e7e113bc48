#pragma once

#include "JsonOutput.h"
#include "JsonText.h"
#include "Runs.h"

#include <ostream>
#include <span>
#include <string_view>

namespace screwjack::cli {

// Plain text is the report's lines, one per line, UTF-8. For a terminal, green and red lines
// are wrapped in ANSI escape sequences (lines in the view's own colour are left plain), and the
// control characters and invalid UTF-8 a line may hold are escaped.
struct TextStyle {
    bool terminal = false;
};

// "default", "green" or "red", as the JSON output names a line's colour.
const char* ColourName(ReportColor colour);

// The columns a UTF-8 text takes in a terminal, one per code point.
std::size_t DisplayWidth(std::string_view text);

// One line as the style asks: for a terminal escaped, green and red in ANSI colour sequences.
void WriteLine(std::ostream& out, std::string_view text, ReportColor colour, TextStyle style);

void WriteRunText(std::ostream& out, const RunResult& result, TextStyle style);
// {"lines": [{"colour": "default"|"green"|"red", "text": ...}, ...], "error": null|{...}}
void WriteRunJson(std::ostream& out, const RunResult& result);
// The members of that object, for output that adds members of its own (a batch).
void WriteRunJsonMembers(JsonText& json, const RunResult& result);
// null or {"kind": "EConvertError", "message": ...}, as ErrorJson makes it.
void WriteErrorJson(JsonText& json, const std::optional<RunError>& error);

void WriteTableText(std::ostream& out);
void WriteTableJson(std::ostream& out);
// {"threads": [{"designation", "series", "d", "P", "d2", "d3", "D1", "D4", "Sr", "fine",
//               "coarse"}, ...]}: the rows' texts, null for a pitch a row does not have.
Json TableJson();

void WriteSelectionText(std::ostream& out, std::span<const RowResult> rows, TextStyle style);
// {"rows": [{"designation", "outcome", "verdict", "error"}, ...], "passing": [designation, ...]};
// select --analyse adds to each row "failed" (the failing checks' keys), "people" (at the lever),
// "fields" and "parameters" (the proposed design's texts), and "proposal" (the smallest passing
// thread's designation, or null) after "passing".
void WriteSelectionJson(std::ostream& out, std::span<const RowResult> rows);
void WriteSelectionJsonMembers(JsonText& json, std::span<const RowResult> rows);

// The description of the command line, in Polish: the commands alone, or with the fields,
// their defaults and the exit statuses (the analysis parameters follow, from WriteAnalysisUsage).
void WriteShortUsage(std::ostream& out);
void WriteUsage(std::ostream& out);

} // namespace screwjack::cli
