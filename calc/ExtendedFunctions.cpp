#include "ExtendedFunctions.h"

#include "DoubleDouble.h"

namespace screwjack {
namespace {

// Below this magnitude tan x and atan x round to x itself: they differ from x by about
// x³/3, less than half a unit in the last place of x below 2^-32.
const Float80 kTiny = Float80::Round(false, -33, 1);
// From here on atan t rounds as π/2 does (1/t is far below the distance of π/2 from a
// rounding midpoint).
const Float80 kHuge = Float80::Round(false, 100, 1);
// From here on the tangent's argument is reduced exactly in Float80.
const Float80 kLarge = Float80::Round(false, 30, 1);

// π/2 rounded to the 64-bit significand.
constexpr Float80 kHalfPi80 = Float80::FromBits(0x3FFF, 0xC90FDAA22168C235ULL);

dd::Value ToDoubleDouble(Float80 x) {
    const double hi = x.ToDouble();
    // The rest has at most 11 significant bits, so it is a double exactly.
    return {hi, (x - Float80::FromDouble(hi)).ToDouble()};
}

// The double-double value rounded once to the 64-bit significand: the exact sum of its two
// parts, rounded by the format's addition.
Float80 Rounded(dd::Value v) {
    return Float80::FromDouble(v.hi) + Float80::FromDouble(v.lo);
}

// x = r + k·(π/2 rounded to 64 bits) exactly, |r| <= π/4 or so: the remainder of the two
// significands by repeated doubling, as the x87's partial remainder computes it. For |x| of
// 2^30 and more.
struct ExactReduction {
    Float80 r;
    bool oddQuadrant;
};

ExactReduction ReduceExactly(Float80 x) {
    const auto divisor = static_cast<unsigned __int128>(kHalfPi80.Significand());
    const int shift = x.BiasedExponent() - kHalfPi80.BiasedExponent();
    unsigned __int128 remainder = x.Significand() % divisor;
    bool odd = (x.Significand() / divisor) % 2 != 0;
    for (int i = 0; i < shift; ++i) {
        remainder <<= 1;
        odd = false; // the quotient doubles
        if (remainder >= divisor) {
            remainder -= divisor;
            odd = true;
        }
    }
    // The nearest multiple: a remainder above half the divisor counts one more π/2.
    bool negativeRest = false;
    if (remainder * 2 > divisor) {
        remainder = divisor - remainder;
        negativeRest = true;
        odd = !odd;
    }
    const Float80 r = Float80::Round(negativeRest != x.Negative(),
                                     kHalfPi80.BiasedExponent() - Float80::kBias - 63, remainder);
    return {r, odd};
}

} // namespace

Float80 ExtendedTangent(Float80 x) {
    if (x.IsNaN()) return x + x;
    if (x.IsInfinity()) return Float80::DefaultNaN();
    if (x.Abs() < kTiny) return x;
    if (x.Abs() < kLarge) return Rounded(dd::Tangent(ToDoubleDouble(x)));
    const ExactReduction reduced = ReduceExactly(x);
    const dd::Value r = ToDoubleDouble(reduced.r);
    if (!reduced.oddQuadrant) return Rounded(dd::Tangent(r));
    if (reduced.r.IsZero()) return Float80::Round(x.Negative(), 16320, ~std::uint64_t{0});
    return Rounded(-(dd::Value{1, 0} / dd::Tangent(r)));
}

Float80 ExtendedArcTangent(Float80 t) {
    if (t.IsNaN()) return t + t;
    if (t.Abs() < kTiny) return t;
    if (t.Abs() >= kHuge) {
        const Float80 halfPi = Rounded(dd::kHalfPiValue);
        return t.Negative() ? -halfPi : halfPi;
    }
    return Rounded(dd::ArcTangent(ToDoubleDouble(t)));
}

} // namespace screwjack
