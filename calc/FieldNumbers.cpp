#include "FieldNumbers.h"

#include "Numbers.h"

namespace screwjack {

double ReadReal(const FieldSource& fields, FieldName name) {
    return Store(ParseReal(fields.FieldText(name)));
}

std::int32_t ReadInteger(const FieldSource& fields, FieldName name) {
    return ParseInteger(fields.FieldText(name));
}

} // namespace screwjack
