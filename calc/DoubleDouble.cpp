#include "DoubleDouble.h"

#include <cmath>

namespace screwjack::dd {
namespace {

// Terms of a series are added until they fall below this part of the sum.
constexpr double kNegligible = 0x1p-110;

struct SineAndCosine {
    Value sine, cosine;
};

// Taylor series of sine and cosine about 0, for |r| <= π/4 (each term at most 0,79² times the
// last over the next two factorial factors, so some 15 terms each).
SineAndCosine SeriesSineAndCosine(Value r) {
    const Value r2 = r * r;
    Value sine = r, cosine{1, 0};
    Value sineTerm = r, cosineTerm{1, 0};
    for (int n = 1; n < 40; ++n) {
        const double k = 2.0 * n;
        sineTerm = -(sineTerm * r2) / Value{k * (k + 1), 0};
        cosineTerm = -(cosineTerm * r2) / Value{(k - 1) * k, 0};
        sine = sine + sineTerm;
        cosine = cosine + cosineTerm;
        if (std::fabs(cosineTerm.hi) < kNegligible &&
            std::fabs(sineTerm.hi) < kNegligible * std::fabs(sine.hi))
            break;
    }
    return {sine, cosine};
}

// x = r + k·π/2 with |r| <= π/4 (a little more when x is near the half-way point): the
// Cody–Waite reduction with π/2 in three parts, exact enough while |k| < 2^30.
struct Reduced {
    Value r;
    int quadrant; // k mod 4, 0..3
};

Reduced ReduceByHalfPi(Value x) {
    const double k = std::nearbyint(x.hi / kHalfPi[0]);
    Value r = x - TwoProduct(k, kHalfPi[0]);
    r = r - TwoProduct(k, kHalfPi[1]);
    r = r - Value{k * kHalfPi[2], 0};
    const auto whole = static_cast<long long>(k);
    return {r, static_cast<int>(((whole % 4) + 4) % 4)};
}

} // namespace

Value ArcTangent(Value t) {
    if (t.hi == 0) return t;
    const bool negative = t.hi < 0;
    if (negative) t = -t;
    // atan t = π/2 − atan(1/t) above 1.
    const bool inverted = t.hi > 1;
    if (inverted) t = Value{1, 0} / t;
    // atan t = 2·atan(t/(1 + √(1 + t²))), four times: t drops below tan(π/64) ~ 0,049.
    constexpr int kHalvings = 4;
    for (int i = 0; i < kHalvings; ++i)
        t = t / (Value{1, 0} + SquareRoot(Value{1, 0} + t * t));
    // atan t = t − t³/3 + t⁵/5 − …, each term 0,0025 times the last at most.
    const Value t2 = t * t;
    Value power = t, sum = t;
    for (int n = 1; n < 40; ++n) {
        power = -(power * t2);
        const Value term = power / Value{2.0 * n + 1, 0};
        sum = sum + term;
        if (std::fabs(term.hi) < kNegligible * std::fabs(sum.hi)) break;
    }
    Value angle = sum * static_cast<double>(1 << kHalvings);
    if (inverted) angle = kHalfPiValue - angle + Value{kHalfPi[2], 0};
    return negative ? -angle : angle;
}

Value Tangent(Value x) {
    const Reduced reduced = ReduceByHalfPi(x);
    const SineAndCosine sc = SeriesSineAndCosine(reduced.r);
    // tan(r + kπ/2) is tan r for even k, −cot r for odd k.
    return reduced.quadrant % 2 == 0 ? sc.sine / sc.cosine : -(sc.cosine / sc.sine);
}

Value Cosine(Value x) {
    const Reduced reduced = ReduceByHalfPi(x);
    const SineAndCosine sc = SeriesSineAndCosine(reduced.r);
    switch (reduced.quadrant) {
    case 0:
        return sc.cosine;
    case 1:
        return -sc.sine;
    case 2:
        return -sc.cosine;
    default:
        return sc.sine;
    }
}

Value CubeRoot(double x) {
    if (x == 0 || !std::isfinite(x)) return {x, 0};
    const bool negative = x < 0;
    // |x| = m · 2^(3j) with m in [1/8, 1): the root is ∛m · 2^j, ∛m in [1/2, 1).
    int exponent;
    double m = std::frexp(std::fabs(x), &exponent); // m in [1/2, 1)
    int shift = exponent % 3;
    if (shift > 0) shift -= 3; // shift in -2..0, exponent − shift a multiple of 3
    m = std::ldexp(m, shift);
    const int j = (exponent - shift) / 3;
    // Newton's method for y³ = m from 0,7 in doubles (quadratic, well inside ten steps), then
    // one step in double-double, which doubles the 53 correct bits.
    double y = 0.7;
    for (int i = 0; i < 8; ++i)
        y = y - (y * y * y - m) / (3 * y * y);
    const Value yy{y, 0};
    const Value residual = Value{m, 0} - yy * yy * yy;
    Value root = yy + residual / (Value{3, 0} * yy * yy);
    root = {std::ldexp(root.hi, j), std::ldexp(root.lo, j)};
    return negative ? -root : root;
}

} // namespace screwjack::dd
