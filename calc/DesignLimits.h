#pragma once

#include "FieldSource.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace screwjack {

// What no jack can have, whatever calculation reads its fields. Each is refused with
// EOutOfRange, whose message names the field.

// A negative length, load, modulus or allowable stress: every field of "Oblicz" is a size of
// something real, so below zero it describes no jack. Zero is let through: the calculations
// meet it with their own verdicts and arithmetic errors.
std::string NegativeFieldMessage(FieldName name);

// The nut's minor diameter above the screw's major one: the trapezoidal profile of ISO 2904
// has D1 = d − P, always below d; above it the nut's bearing area d² − D1² turns negative and
// with it the nut height "Oblicz" writes.
inline constexpr std::string_view kNutMinorNotBelowMajorMessage =
    "Średnica D1 nakrętki musi być mniejsza od średnicy d";

// A field read as ReadReal and ReadInteger do, refused when negative.
double ReadNonNegativeReal(const FieldSource& fields, FieldName name);
std::int32_t ReadNonNegativeInteger(const FieldSource& fields, FieldName name);

} // namespace screwjack
