#include "Fields.h"

namespace screwjack {

std::optional<FieldName> FindFieldBySymbol(std::string_view symbol) {
    for (const FieldInfo& field : kFields) {
        if (field.symbol == symbol) return field.name;
    }
    return std::nullopt;
}

} // namespace screwjack
