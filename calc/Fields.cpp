#include "Fields.h"

namespace screwjack {

std::optional<FieldName> FindField(std::string_view controlOrSymbol) {
    for (const FieldInfo& field : kFields) {
        if (field.control == controlOrSymbol || field.symbol == controlOrSymbol) return field.name;
    }
    return std::nullopt;
}

} // namespace screwjack
