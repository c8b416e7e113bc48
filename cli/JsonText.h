#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace screwjack::cli {

// Writes JSON text straight into a string, for output produced so often that building a JSON
// value first would cost more than the calculation (a batch). Strings come out byte for byte as
// Json::dump writes them: UTF-8 kept, '"', '\' and control characters escaped, invalid UTF-8
// replaced by U+FFFD.
class JsonText {
  public:
    explicit JsonText(std::string& out) : out_(out) {}

    JsonText& BeginObject();
    JsonText& EndObject();
    JsonText& BeginArray();
    JsonText& EndArray();
    JsonText& Key(std::string_view name);
    JsonText& String(std::string_view text);
    JsonText& Number(std::int64_t value);
    JsonText& Null();
    // A value, or the members of an object, already written as JSON text.
    JsonText& Raw(std::string_view json);
    // The members of a JSON object value, for output a command builds as one.
    JsonText& Members(const nlohmann::ordered_json& object);

  private:
    void BeforeValue();
    void AppendString(std::string_view text);

    std::string& out_;
    bool first_ = true;     // nothing written yet in the current object or array
    bool afterKey_ = false; // a key was written; its value follows
};

} // namespace screwjack::cli
