#pragma once

#include <compare>
#include <cstdint>

namespace screwjack {

// The 80-bit extended format in software, on 64-bit integers: a sign, a 15-bit biased exponent
// and a 64-bit significand with an explicit integer bit, exactly as the x87 keeps it in
// memory. Every operation rounds to nearest with ties to even, as the x87 does with its
// precision control at 64 bits, and gives the x87's results bit for bit: subnormal results,
// overflow to an infinity, negative zero, and the x87's default NaN for an invalid operation.
// The operations themselves never fail; Extended (Extended.h) turns infinities and invalid
// operations into the program's failures.
//
// Values are always held in the canonical encodings: a normal value has its integer bit set
// and a biased exponent of 1 to 32766, a subnormal one (and zero) has a biased exponent of 0
// and the integer bit clear, an infinity has the exponent 32767 and the significand 2^63, a
// NaN the exponent 32767 and a significand above 2^63.
class Float80 {
  public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxBiasedExponent = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

    constexpr Float80() = default;
    // The encoding as the x87 stores it: bit 15 of signAndExponent is the sign.
    static constexpr Float80 FromBits(std::uint16_t signAndExponent, std::uint64_t significand) {
        Float80 x;
        x.signAndExponent_ = signAndExponent;
        x.significand_ = significand;
        return x;
    }

    // Exact conversions in.
    static Float80 FromDouble(double x);
    static Float80 FromInt64(std::int64_t x);
    static Float80 FromUint64(std::uint64_t x);

    // The value sign · magnitude · 2^exponent rounded to the format, ties to even; a value
    // beyond the range becomes an infinity, one below it a subnormal or zero. The way every
    // operation ends; also for building values to the bit in tests.
    static Float80 Round(bool negative, int exponent, unsigned __int128 magnitude);

    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr bool Negative() const { return (signAndExponent_ & 0x8000) != 0; }
    constexpr int BiasedExponent() const { return signAndExponent_ & 0x7FFF; }
    constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    constexpr bool IsInfinity() const {
        return BiasedExponent() == kMaxBiasedExponent && significand_ == kIntegerBit;
    }
    constexpr bool IsNaN() const {
        return BiasedExponent() == kMaxBiasedExponent && significand_ != kIntegerBit;
    }
    constexpr bool IsFinite() const { return BiasedExponent() != kMaxBiasedExponent; }

    // The binary exponent b of a finite non-zero |x| = 1.f · 2^b, subnormals included.
    int BinaryExponent() const;

    constexpr Float80 operator-() const {
        return FromBits(signAndExponent_ ^ 0x8000, significand_);
    }
    constexpr Float80 Abs() const { return FromBits(signAndExponent_ & 0x7FFF, significand_); }

    friend Float80 operator+(Float80 a, Float80 b);
    friend Float80 operator-(Float80 a, Float80 b);
    friend Float80 operator*(Float80 a, Float80 b);
    friend Float80 operator/(Float80 a, Float80 b);
    friend Float80 Sqrt(Float80 x);
    // The nearest whole number, ties to even (the x87's frndint); keeps the sign of zero.
    friend Float80 RoundToIntegral(Float80 x);

    // For a whole number x within the 64-bit signed range: x as an integer.
    std::int64_t ToInt64() const;
    // Rounded to the nearest double, ties to even, with double subnormals; an infinity beyond
    // the double range.
    double ToDouble() const;

    // IEEE comparisons: a NaN is unordered, and equal to nothing; -0 equals +0.
    friend bool operator==(Float80 a, Float80 b);
    friend std::partial_ordering operator<=>(Float80 a, Float80 b);

    // The x87's default NaN ("real indefinite"), the result of an invalid operation.
    static constexpr Float80 DefaultNaN() { return FromBits(0xFFFF, 0xC000000000000000ULL); }
    static constexpr Float80 Infinity(bool negative) {
        return FromBits(negative ? 0xFFFF : 0x7FFF, kIntegerBit);
    }

  private:
    std::uint16_t signAndExponent_ = 0;
    std::uint64_t significand_ = 0;
};

// Exact conversions to and from the C++ long double, for tests and tools that compare with
// it: every Float80 value is a long double where that is the x87 format or IEEE quadruple
// precision (arm64, WebAssembly). FromLongDouble rounds a quadruple to the 64-bit significand.
// The calculations never use long double.
long double ToLongDouble(Float80 x);
Float80 FromLongDouble(long double x);

} // namespace screwjack
