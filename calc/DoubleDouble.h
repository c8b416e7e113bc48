#pragma once

#include <cmath>

namespace screwjack::dd {

// Double-double arithmetic: a value held as the unevaluated sum hi + lo of two doubles, about
// 106 bits of significand, from plain IEEE double operations only (no fused multiply-add, no
// library call), so that it gives the same bits on every platform built with
// -ffp-contract=off. The error-free transformations are Knuth's TwoSum and Dekker's TwoProduct
// with Veltkamp's split (Dekker, "A floating-point technique for extending the available
// precision", Numer. Math. 18, 1971; Shewchuk, "Adaptive precision floating-point
// arithmetic", 1997). The helpers of the program's own elementary functions.
struct Value {
    double hi = 0;
    double lo = 0;
};

// a + b exactly, for |a| >= |b| or a == 0.
inline Value QuickTwoSum(double a, double b) {
    const double s = a + b;
    return {s, b - (s - a)};
}

// a + b exactly.
inline Value TwoSum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

// a = hi + lo with each half of 26 bits; |a| below 2^996.
inline Value Split(double a) {
    const double t = 134217729.0 * a; // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}

// a · b exactly.
inline Value TwoProduct(double a, double b) {
    const double p = a * b;
    const Value x = Split(a), y = Split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

inline Value operator+(Value a, Value b) {
    Value s = TwoSum(a.hi, b.hi);
    const Value t = TwoSum(a.lo, b.lo);
    s.lo += t.hi;
    s = QuickTwoSum(s.hi, s.lo);
    s.lo += t.lo;
    return QuickTwoSum(s.hi, s.lo);
}

inline Value operator-(Value a) {
    return {-a.hi, -a.lo};
}

inline Value operator-(Value a, Value b) {
    return a + -b;
}

inline Value operator*(Value a, Value b) {
    Value p = TwoProduct(a.hi, b.hi);
    p.lo += a.hi * b.lo + a.lo * b.hi;
    return QuickTwoSum(p.hi, p.lo);
}

inline Value operator*(Value a, double b) {
    Value p = TwoProduct(a.hi, b);
    p.lo += a.lo * b;
    return QuickTwoSum(p.hi, p.lo);
}

// Long division in three partial quotients.
inline Value operator/(Value a, Value b) {
    const double q1 = a.hi / b.hi;
    Value r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    const double q3 = r.hi / b.hi;
    return QuickTwoSum(q1, q2) + Value{q3, 0};
}

// One Newton step from the correctly rounded double root; a > 0.
inline Value SquareRoot(Value a) {
    const double x = std::sqrt(a.hi); // correctly rounded everywhere (IEEE 754)
    const Value r = a - TwoProduct(x, x);
    return TwoSum(x, r.hi / (2 * x));
}

// π/2 as the sum of three doubles (the error of the third is below 2^-160), and twice it.
inline constexpr double kHalfPi[3] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54,
                                      -0x1.f1976b7ed8fbcp-110};
inline constexpr Value kHalfPiValue{kHalfPi[0], kHalfPi[1]};

// The elementary functions to about 2^-100 relative error (DoubleDouble.cpp).
Value ArcTangent(Value t); // any finite t
Value Tangent(Value x);    // |x| below 2^30 to full accuracy
Value Cosine(Value x);     // |x| below 2^30 to full accuracy
Value CubeRoot(double x);  // finite x

} // namespace screwjack::dd
