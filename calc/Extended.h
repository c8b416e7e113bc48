#pragma once

#include "Exceptions.h"
#include "Float80.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace screwjack {

// The arithmetic failures, raised out of line: a throw inside the operators below would keep
// the compiler from inlining them, and every formula is a chain of them.
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowZeroDivide() {
    throw EZeroDivide();
}
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowInvalidOp() {
    throw EInvalidOp();
}
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowOverflow() {
    throw EOverflow();
}

// A value at working precision: the 80-bit extended format (Float80, in software, the same
// bits on every platform), rounding to nearest with ties to even. Every operation checks its
// outcome the way a trapping FPU would, so an infinity or a NaN never comes into being: x/0
// raises EZeroDivide, 0/0 EInvalidOp, a result beyond the 80-bit range EOverflow. Underflow
// and inexact results pass.
//
// A formula is written with at least its first operand an Extended; evaluation then runs
// left to right at working precision, and Store() rounds the step's result to a double.
class Extended {
  public:
    Extended() = default;
    constexpr explicit Extended(Float80 value) : value_(value) {}
    template <std::integral T>
    Extended(T value)
        : value_(std::is_signed_v<T> ? Float80::FromInt64(static_cast<std::int64_t>(value))
                                     : Float80::FromUint64(static_cast<std::uint64_t>(value))) {}
    Extended(double value) : value_(Float80::FromDouble(value)) {}
    Extended(float value) : value_(Float80::FromDouble(value)) {}
    // Rounded to the 64-bit significand where long double is wider; for tests and tools only.
    Extended(long double value) : value_(FromLongDouble(value)) {}

    constexpr Float80 Value() const { return value_; }

    friend Extended operator+(Extended a, Extended b) { return Checked(a.value_ + b.value_); }
    friend Extended operator-(Extended a, Extended b) { return Checked(a.value_ - b.value_); }
    friend Extended operator*(Extended a, Extended b) { return Checked(a.value_ * b.value_); }
    friend Extended operator/(Extended a, Extended b) {
        if (b.value_.IsZero()) {
            if (a.value_.IsZero()) ThrowInvalidOp();
            ThrowZeroDivide();
        }
        return Checked(a.value_ / b.value_);
    }
    friend constexpr Extended operator-(Extended a) { return Extended(-a.value_); }

    friend bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend auto operator<=>(Extended a, Extended b) { return a.value_ <=> b.value_; }

  private:
    static Extended Checked(Float80 result) {
        if (result.IsInfinity()) ThrowOverflow();
        return Extended(result);
    }

    Float80 value_;
};

// Rounds a step's result to the nearest double, ties to even; a value beyond the largest
// finite double raises EOverflow, one below the smallest becomes a subnormal or zero.
inline double Store(Extended x) {
    const double stored = x.Value().ToDouble();
    if (std::isinf(stored)) ThrowOverflow();
    return stored;
}

} // namespace screwjack
