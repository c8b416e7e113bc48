#include "Float80.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <utility>

namespace screwjack {
namespace {

using u128 = unsigned __int128;

// A finite value is significand · 2^(max(biased exponent, 1) − kUnitExponent).
constexpr int kUnitExponent = Float80::kBias + 63;

int CountLeadingZeros(u128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? std::countl_zero(high)
                     : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// A finite non-zero value as significand · 2^exponent.
struct Unpacked {
    std::uint64_t significand;
    int exponent;
};

Unpacked Unpack(Float80 x) {
    const int biased = x.BiasedExponent();
    return {x.Significand(), (biased == 0 ? 1 : biased) - kUnitExponent};
}

// The same with the significand's top bit set (subnormals made normal).
Unpacked UnpackNormalised(Float80 x) {
    Unpacked u = Unpack(x);
    const int shift = std::countl_zero(u.significand);
    u.significand <<= shift;
    u.exponent -= shift;
    return u;
}

constexpr std::uint16_t SignBit(bool negative) {
    return negative ? 0x8000 : 0;
}

Float80 Zero(bool negative) {
    return Float80::FromBits(SignBit(negative), 0);
}

Float80 Quiet(Float80 nan) {
    return Float80::FromBits(nan.SignAndExponent(), nan.Significand() | (std::uint64_t{1} << 62));
}

// The x87's choice between NaN operands: a NaN operand, made quiet; of two, the one with the
// larger significand.
Float80 PropagateNaN(Float80 a, Float80 b) {
    if (!a.IsNaN()) return Quiet(b);
    if (!b.IsNaN()) return Quiet(a);
    return Quiet(a).Significand() >= Quiet(b).Significand() ? Quiet(a) : Quiet(b);
}

// Rounds kept + rest / 2^shift to a whole number, ties to even; shift in 1..128.
u128 RoundShifted(u128 value, int shift) {
    if (shift >= 129) return 0;
    if (shift == 128) {
        // value / 2^128 lies below 1: above the half it rounds to 1, the half itself to 0.
        const u128 half = u128{1} << 127;
        return value > half ? 1 : 0;
    }
    const u128 kept = value >> shift;
    const u128 rest = value & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
}

// The integer square root of n and its remainder, for 2^126 <= n < 2^128, digit by digit.
std::uint64_t IntegerSquareRoot(u128 n, u128& remainder) {
    u128 root = 0;
    for (u128 bit = u128{1} << 126; bit != 0; bit >>= 2) {
        if (n >= root + bit) {
            n -= root + bit;
            root = (root >> 1) + bit;
        } else {
            root >>= 1;
        }
    }
    remainder = n;
    return static_cast<std::uint64_t>(root);
}

} // namespace

Float80 Float80::Round(bool negative, int exponent, unsigned __int128 magnitude) {
    if (magnitude == 0) return Zero(negative);
    // magnitude · 2^exponent = m · 2^(biased − kUnitExponent − 64) with m's top bit at 127.
    const int leadingZeros = CountLeadingZeros(magnitude);
    const u128 m = magnitude << leadingZeros;
    int biased = exponent - leadingZeros + 64 + kUnitExponent;
    int shift = 64;
    if (biased < 1) {
        // Subnormal: the significand counts units of 2^(1 − kUnitExponent).
        shift += 1 - biased;
        biased = 0;
    }
    u128 significand = RoundShifted(m, shift);
    if (significand >> 64 != 0) { // 1.111… rounded up to 10.000…
        significand >>= 1;
        ++biased;
    } else if (biased == 0 && significand >> 63 != 0) { // a subnormal rounded up to normal
        biased = 1;
    }
    if (biased >= kMaxBiasedExponent) return Infinity(negative);
    return FromBits(static_cast<std::uint16_t>(SignBit(negative) | biased),
                    static_cast<std::uint64_t>(significand));
}

Float80 Float80::FromDouble(double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        if (fraction == 0) return Infinity(negative);
        // Loading a NaN keeps its payload and makes it quiet.
        return FromBits(SignBit(negative) | kMaxBiasedExponent,
                        kIntegerBit | (std::uint64_t{1} << 62) | (fraction << 11));
    }
    if (biased == 0) return Round(negative, 1 - 1075, fraction);
    return Round(negative, biased - 1075, fraction | (std::uint64_t{1} << 52));
}

Float80 Float80::FromInt64(std::int64_t x) {
    const std::uint64_t magnitude =
        x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
    return Round(x < 0, 0, magnitude);
}

Float80 Float80::FromUint64(std::uint64_t x) {
    return Round(false, 0, x);
}

int Float80::BinaryExponent() const {
    const Unpacked u = UnpackNormalised(*this);
    return u.exponent + 63;
}

Float80 operator+(Float80 a, Float80 b) {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    if (a.IsInfinity()) {
        return b.IsInfinity() && a.Negative() != b.Negative() ? Float80::DefaultNaN() : a;
    }
    if (b.IsInfinity()) return b;
    if (a.IsZero() && b.IsZero()) return Zero(a.Negative() && b.Negative());
    if (a.IsZero()) return b;
    if (b.IsZero()) return a;

    // Two bits of headroom above the significands and 62 guard bits below them.
    Unpacked ua = Unpack(a), ub = Unpack(b);
    bool negativeA = a.Negative(), negativeB = b.Negative();
    if (ua.exponent < ub.exponent) {
        std::swap(ua, ub);
        std::swap(negativeA, negativeB);
    }
    const u128 big = u128{ua.significand} << 62;
    u128 small = u128{ub.significand} << 62;
    const int distance = ua.exponent - ub.exponent;
    if (distance >= 128) {
        small = 1; // only its sticky bit is left
    } else if (distance > 0) {
        const bool sticky = (small & ((u128{1} << distance) - 1)) != 0;
        small = (small >> distance) | (sticky ? 1 : 0);
    }
    const int exponent = ua.exponent - 62;
    if (negativeA == negativeB) return Float80::Round(negativeA, exponent, big + small);
    if (big == small) return Zero(false); // an exact cancellation is +0 when rounding to nearest
    return big > small ? Float80::Round(negativeA, exponent, big - small)
                       : Float80::Round(negativeB, exponent, small - big);
}

Float80 operator-(Float80 a, Float80 b) {
    // A NaN operand comes through with its own sign, not negated.
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    return a + -b;
}

Float80 operator*(Float80 a, Float80 b) {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinity() || b.IsInfinity()) {
        return a.IsZero() || b.IsZero() ? Float80::DefaultNaN() : Float80::Infinity(negative);
    }
    if (a.IsZero() || b.IsZero()) return Zero(negative);
    const Unpacked ua = Unpack(a), ub = Unpack(b);
    return Float80::Round(negative, ua.exponent + ub.exponent,
                          u128{ua.significand} * ub.significand);
}

Float80 operator/(Float80 a, Float80 b) {
    if (a.IsNaN() || b.IsNaN()) return PropagateNaN(a, b);
    const bool negative = a.Negative() != b.Negative();
    if (a.IsInfinity()) return b.IsInfinity() ? Float80::DefaultNaN() : Float80::Infinity(negative);
    if (b.IsInfinity()) return Zero(negative);
    if (b.IsZero()) return a.IsZero() ? Float80::DefaultNaN() : Float80::Infinity(negative);
    if (a.IsZero()) return Zero(negative);

    const Unpacked ua = UnpackNormalised(a), ub = UnpackNormalised(b);
    // Long division in two 64-bit digits: the first in [2^63, 2^64), then the next 64 bits,
    // and what remains as the sticky bit.
    const int shift = ua.significand < ub.significand ? 64 : 63;
    const u128 dividend = u128{ua.significand} << shift;
    const u128 high = dividend / ub.significand;
    const u128 rest = dividend % ub.significand;
    const u128 low = (rest << 64) / ub.significand;
    const bool sticky = (rest << 64) % ub.significand != 0;
    return Float80::Round(negative, ua.exponent - ub.exponent - shift - 64,
                          (high << 64) | low | (sticky ? 1 : 0));
}

Float80 Sqrt(Float80 x) {
    if (x.IsNaN()) return Quiet(x);
    if (x.IsZero()) return x;
    if (x.Negative()) return Float80::DefaultNaN();
    if (x.IsInfinity()) return x;
    const Unpacked u = UnpackNormalised(x);
    // n = significand · 2^shift in [2^126, 2^128) with an even exponent left over.
    const int shift = (u.exponent - 63) % 2 == 0 ? 63 : 64;
    u128 remainder;
    const std::uint64_t root = IntegerSquareRoot(u128{u.significand} << shift, remainder);
    // The root of an integer is never a half: the remainder tells above or below the half.
    const u128 tail = remainder == 0 ? 0 : remainder > root ? (u128{3} << 62) : 1;
    return Float80::Round(false, (u.exponent - shift) / 2 - 64, (u128{root} << 64) | tail);
}

Float80 RoundToIntegral(Float80 x) {
    if (x.IsNaN()) return Quiet(x);
    if (!x.IsFinite() || x.IsZero()) return x;
    const Unpacked u = Unpack(x);
    if (u.exponent >= 0) return x;
    const auto whole = static_cast<std::uint64_t>(RoundShifted(u.significand, -u.exponent));
    return whole == 0 ? Zero(x.Negative()) : Float80::Round(x.Negative(), 0, whole);
}

std::int64_t Float80::ToInt64() const {
    if (IsZero()) return 0;
    const Unpacked u = Unpack(*this);
    const std::uint64_t magnitude =
        u.exponent >= 0 ? u.significand << u.exponent : u.significand >> -u.exponent;
    return static_cast<std::int64_t>(Negative() ? 0 - magnitude : magnitude);
}

double Float80::ToDouble() const {
    const std::uint64_t sign = std::uint64_t{Negative()} << 63;
    if (IsNaN()) {
        return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52) |
                                     (std::uint64_t{1} << 51) |
                                     ((significand_ & ~kIntegerBit) >> 11));
    }
    if (IsInfinity()) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    if (IsZero()) return std::bit_cast<double>(sign);
    const Unpacked u = UnpackNormalised(*this);
    // value = m · 2^(biased − 1075) with 2^52 <= m < 2^53 for a normal double.
    int biased = u.exponent + 63 - 52 + 1075;
    int shift = 11;
    if (biased < 1) {
        shift += 1 - biased;
        biased = 0;
    }
    auto m = static_cast<std::uint64_t>(RoundShifted(u.significand, shift));
    if (m >> 53 != 0) {
        m >>= 1;
        ++biased;
    } else if (biased == 0 && m >> 52 != 0) {
        biased = 1;
    }
    if (biased >= 0x7FF) return std::bit_cast<double>(sign | (std::uint64_t{0x7FF} << 52));
    return std::bit_cast<double>(sign | (std::uint64_t(biased) << 52) |
                                 (m & ((std::uint64_t{1} << 52) - 1)));
}

std::partial_ordering operator<=>(Float80 a, Float80 b) {
    if (a.IsNaN() || b.IsNaN()) return std::partial_ordering::unordered;
    if (a.IsZero() && b.IsZero()) return std::partial_ordering::equivalent;
    if (a.Negative() != b.Negative()) {
        return a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
    }
    // Canonical encodings order as their magnitudes: exponent first, then significand.
    const auto magnitude = [](Float80 x) {
        return (u128{static_cast<std::uint64_t>(x.BiasedExponent())} << 64) | x.Significand();
    };
    const u128 ma = magnitude(a), mb = magnitude(b);
    if (ma == mb) return std::partial_ordering::equivalent;
    return (ma < mb) != a.Negative() ? std::partial_ordering::less : std::partial_ordering::greater;
}

bool operator==(Float80 a, Float80 b) {
    return (a <=> b) == std::partial_ordering::equivalent;
}

long double ToLongDouble(Float80 x) {
    if (x.IsNaN()) return x.Negative() ? -NAN : NAN;
    if (x.IsInfinity()) return x.Negative() ? -HUGE_VALL : HUGE_VALL;
    if (x.IsZero()) return x.Negative() ? -0.0L : 0.0L;
    const Unpacked u = Unpack(x);
    const long double magnitude = std::ldexp(static_cast<long double>(u.significand), u.exponent);
    return x.Negative() ? -magnitude : magnitude;
}

Float80 FromLongDouble(long double x) {
    if (std::isnan(x)) return std::signbit(x) ? Float80::DefaultNaN() : -Float80::DefaultNaN();
    if (std::isinf(x)) return Float80::Infinity(std::signbit(x));
    if (x == 0) return Zero(std::signbit(x));
    int exponent;
    const long double fraction = std::frexp(std::fabs(x), &exponent);
    // The whole significand as an integer below 2^LDBL_MANT_DIG, in two 64-bit halves.
    const long double whole = std::ldexp(fraction, LDBL_MANT_DIG);
    const long double highPart = std::floor(std::ldexp(whole, -64));
    const long double lowPart = whole - std::ldexp(highPart, 64);
    const u128 magnitude =
        (u128{static_cast<std::uint64_t>(highPart)} << 64) | static_cast<std::uint64_t>(lowPart);
    return Float80::Round(std::signbit(x), exponent - LDBL_MANT_DIG, magnitude);
}

} // namespace screwjack
