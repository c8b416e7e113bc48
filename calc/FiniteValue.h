#pragma once

#include "Exceptions.h"

#include <cmath>

namespace screwjack {

// The full analysis computes in plain doubles, where a fault shows up as an infinity or a NaN
// instead of a trap. These turn such a result into the failure "Oblicz" would have raised, so
// that no infinite or undefined value is ever shown.

inline double RequireFinite(double x) {
    if (std::isnan(x)) throw EInvalidOp();
    if (std::isinf(x)) throw EOverflow();
    return x;
}

// a / b, failing as the checked working-precision division does: x/0 with EZeroDivide, 0/0
// with EInvalidOp.
inline double CheckedQuotient(double a, double b) {
    if (b == 0) {
        if (a == 0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return RequireFinite(a / b);
}

} // namespace screwjack
