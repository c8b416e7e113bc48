#include "JsonOutput.h"

namespace screwjack::cli {

Json ErrorJson(const std::optional<RunError>& error) {
    if (!error) return nullptr;
    return Json{{"kind", error->kind}, {"message", error->message}};
}

void WriteJson(std::ostream& out, const Json& json) {
    out << JsonLine(json) << '\n';
}

std::string JsonLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace screwjack::cli
