#pragma once

#include "AnalysisParameters.h"
#include "Exceptions.h"
#include "Fields.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screwjack::cli {

// SelectAnalysed: "select --analyse" (and "select-analyse" in a batch line), the threads of the
// table that pass the full analysis.
enum class Command {
    Verify,
    Estimate,
    Select,
    Table,
    Design,
    Analyse,
    Dimensions,
    Drawing,
    SelectAnalysed,
    Batch,
    Help,
    Version
};

// FIELD=TEXT assignments, in the order given.
using FieldTexts = std::vector<std::pair<FieldName, std::string>>;
// PARAMETER=TEXT of the full analysis, in the order given.
using ParameterTexts = std::vector<std::pair<AnalysisParameter, std::string>>;

// drawing's --format.
enum class DrawingFormat { Svg, Pdf, Dxf };

struct Invocation {
    Command command = Command::Help;
    bool json = false;
    bool csv = false;                      // batch: one CSV row per line of input
    std::optional<std::string> designFile; // --design FILE: the fields under the given ones
    std::string inputFile;                 // batch: the file to read; empty for standard input
    FieldTexts fields;
    ParameterTexts parameters;
    // drawing: --format svg|pdf|dxf, -o FILE (empty: standard output), --author TEXT
    DrawingFormat drawingFormat = DrawingFormat::Svg;
    std::string outputFile;
    std::string author;
};

// A command line the program cannot act on; the message is in Polish.
class UsageError : public Exception {
  public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "UsageError"; }
};

// The arguments after the program name: one command word, FIELD=TEXT assignments (FIELD a
// symbol or its alias, TEXT taken byte for byte after the first '='), PARAMETER=TEXT for
// "analyse" and "design" (PARAMETER a key of kAnalysisParameters), "--json", "--design FILE" (or
// "--design=FILE"), for drawing "--format svg|pdf|dxf", "-o FILE" and "--author TEXT" (each also
// as OPTION=VALUE), for batch a FILE ("-" is standard input) and "--csv", and "--help" or "-h",
// which wins over everything else, then "--version", which wins over all but that. Throws
// UsageError.
Invocation ParseArguments(std::span<const std::string> arguments);

// The command a command word ("verify") names.
std::optional<Command> FindCommand(std::string_view word);
std::string_view CommandWord(Command command);

// Adds FIELD=TEXT, FIELD a symbol or an alias. UsageError for a field that does not exist or
// was given already, under either of its names.
void AddField(FieldTexts& fields, std::string_view symbolOrAlias, std::string text);

// Adds PARAMETER=TEXT; false when the key is no parameter's. UsageError for a parameter given
// already.
bool AddParameter(ParameterTexts& parameters, std::string_view key, std::string text);

// UsageError for what a command does not take: parameters are for analyse and design alone,
// table and batch take no fields, select none of the thread dimensions, which come from the
// thread table.
void CheckFieldsFit(Command command, const FieldTexts& fields, const ParameterTexts& parameters);

} // namespace screwjack::cli
