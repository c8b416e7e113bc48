#pragma once

#include "Arguments.h"
#include "BatchCommands.h"
#include "FieldValues.h"

#include <string_view>

namespace screwjack::cli {

// One line of batch input: {"command": "verify", "fields": {"h": "325", "Q": "20"}}, with
// "parameters": {"Fr": "200"} for analyse. Every member may be left out (the command is then
// verify, the fields and parameters keep their defaults); field names are symbols or their
// aliases and parameter names their keys, as on the command line, and every text is a JSON
// string, taken as it is.
struct BatchRequest {
    const BatchCommand* command = nullptr;
    FieldTexts fields;
    ParameterTexts parameters;
};

// Throws UsageError naming what is wrong with the line: not JSON, not an object, an unknown or
// repeated member, command, field or parameter, a value of the wrong type, a field or parameter
// the command does not take.
BatchRequest ParseBatchRequest(std::string_view line);

// The request's fields and parameters set over those of base.
FieldValues RequestValues(const BatchRequest& request, const FieldValues& base);

} // namespace screwjack::cli
