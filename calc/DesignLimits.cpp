#include "DesignLimits.h"

#include "Exceptions.h"
#include "FieldNumbers.h"
#include "Fields.h"

namespace screwjack {
namespace {

template <typename Number>
Number RequireNotNegative(Number value, FieldName name) {
    if (value < 0) throw EOutOfRange(NegativeFieldMessage(name));
    return value;
}

} // namespace

std::string NegativeFieldMessage(FieldName name) {
    return "Wartość pola " + std::string(Field(name).symbol) + " nie może być ujemna";
}

double ReadNonNegativeReal(const FieldSource& fields, FieldName name) {
    return RequireNotNegative(ReadReal(fields, name), name);
}

std::int32_t ReadNonNegativeInteger(const FieldSource& fields, FieldName name) {
    return RequireNotNegative(ReadInteger(fields, name), name);
}

} // namespace screwjack
