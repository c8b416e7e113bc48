#include "JsonOutput.h"

namespace screwjack::cli {

Json ErrorJson(const std::optional<RunError>& error) {
    if (!error) return nullptr;
    Json json{{"kind", error->kind}, {"message", error->message}};
    if (const std::optional<RunInput>& input = error->input) {
        Json named = input->field.empty() ? Json{{"parameter", input->parameter}}
                                          : Json{{"field", input->field}};
        named["text"] = input->text;
        named["fault"] = input->fault;
        json["input"] = std::move(named);
    }
    return json;
}

void WriteJson(std::ostream& out, const Json& json) {
    out << JsonLine(json) << '\n';
}

std::string JsonLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace screwjack::cli
