#pragma once

#include "FieldSource.h"

#include <cstdint>

namespace screwjack {

// A field's text as the calculations take it: a real (decimal comma) stored to a double, or a
// 32-bit integer. Conversion failures raise EConvertError, a real beyond the double range
// EOverflow.
double ReadReal(const FieldSource& fields, FieldName name);
std::int32_t ReadInteger(const FieldSource& fields, FieldName name);

} // namespace screwjack
