#include "FieldValues.h"

namespace screwjack::cli {

std::string ThreadRowFields::FieldText(FieldName name) const {
    if (const auto dimension = ThreadFieldText(row_, name)) return std::string(*dimension);
    return others_.FieldText(name);
}

bool IsThreadDimension(FieldName name) {
    return ThreadFieldText(kThreadTable[0], name).has_value();
}

} // namespace screwjack::cli
