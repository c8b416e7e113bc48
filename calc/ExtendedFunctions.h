#pragma once

#include "Float80.h"

namespace screwjack {

// The tangent and the arctangent at working precision: evaluated in double-double (about 100
// bits, DoubleDouble.h) and rounded once to the 64-bit significand, so they are the correctly
// rounded values but for arguments whose exact value lies within about 2^-100 (relative) of a
// rounding midpoint. The x87's own instructions, which gave these values before, are not
// always correctly rounded; where the two differ, the stored doubles differ only in rare cases
// (see the README). Never fail: a NaN gives a NaN, an infinite angle the default NaN.

// For |x| below 2^30 reduced by a π/2 of 160 bits; beyond, by the 64-bit π/2 exactly, as the
// x87's own reduction works (no calculation gets there).
Float80 ExtendedTangent(Float80 x);
Float80 ExtendedArcTangent(Float80 t);

} // namespace screwjack
