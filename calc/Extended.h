#pragma once

#include "Exceptions.h"

#include <cmath>
#include <concepts>
#include <limits>

namespace screwjack {

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "screwjack needs long double to be the x87 80-bit extended format (64-bit "
              "significand, 15-bit exponent); on this platform the reports would differ");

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

// A value at working precision: the 80-bit extended format, rounding to nearest with ties to
// even. Every operation checks its outcome the way a trapping FPU would, so an infinity or a
// NaN never comes into being: x/0 raises EZeroDivide, 0/0 EInvalidOp, a result beyond the
// 80-bit range EOverflow. Underflow and inexact results pass.
//
// A formula is written with at least its first operand an Extended; evaluation then runs
// left to right at working precision, and Store() rounds the step's result to a double.
class Extended {
  public:
    constexpr Extended() = default;
    template <typename T>
    requires std::is_arithmetic_v<T>
    constexpr Extended(T value) : value_(static_cast<long double>(value)) {}

    constexpr long double Value() const { return value_; }

    friend Extended operator+(Extended a, Extended b) { return Checked(a.value_ + b.value_); }
    friend Extended operator-(Extended a, Extended b) { return Checked(a.value_ - b.value_); }
    friend Extended operator*(Extended a, Extended b) { return Checked(a.value_ * b.value_); }
    friend Extended operator/(Extended a, Extended b) {
        if (b.value_ == 0) {
            if (a.value_ == 0) ThrowInvalidOp();
            ThrowZeroDivide();
        }
        return Checked(a.value_ / b.value_);
    }
    friend Extended operator-(Extended a) { return Extended(-a.value_); }

    friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend constexpr auto operator<=>(Extended a, Extended b) { return a.value_ <=> b.value_; }

  private:
    static Extended Checked(long double result) {
        if (std::isinf(result)) ThrowOverflow();
        return Extended(result);
    }

    long double value_ = 0;
};

// Rounds a step's result to the nearest double, ties to even; a value beyond the largest
// finite double raises EOverflow, one below the smallest becomes a subnormal or zero.
inline double Store(Extended x) {
    const double stored = static_cast<double>(x.Value());
    if (std::isinf(stored)) ThrowOverflow();
    return stored;
}

} // namespace screwjack
