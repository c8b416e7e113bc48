#pragma once

#include "AnalysisParameters.h"
#include "Exceptions.h"
#include "Fields.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace screwjack::cli {

enum class Command { Verify, Estimate, Select, Table, Design, Analyse, Help };

struct Invocation {
    Command command = Command::Help;
    bool json = false;
    std::optional<std::string> designFile; // --design FILE: the fields under the given ones
    std::vector<std::pair<FieldName, std::string>> fields; // FIELD=TEXT, in the order given
    // PARAMETER=TEXT of the full analysis, in the order given.
    std::vector<std::pair<AnalysisParameter, std::string>> parameters;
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
// "--design=FILE") and "--help" or "-h", which wins over everything else. Throws UsageError.
Invocation ParseArguments(std::span<const std::string> arguments);

} // namespace screwjack::cli
