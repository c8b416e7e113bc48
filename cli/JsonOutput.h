#pragma once

#include "Runs.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>

namespace screwjack::cli {

using Json = nlohmann::ordered_json;

// The "error" member of every --json output: null, or {"kind": ..., "message": ...}; a field or
// parameter the full analysis could not take adds "input": {"field": symbol | "parameter": key,
// "text", "fault"}.
Json ErrorJson(const std::optional<RunError>& error);

// One JSON document on one line. Field texts may hold any bytes; JSON output needs UTF-8, so
// invalid sequences become U+FFFD.
void WriteJson(std::ostream& out, const Json& json);
// The same line as a text, without the line break.
std::string JsonLine(const Json& json);

} // namespace screwjack::cli
