#include "ExpectFailure.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace screwjack {
namespace {

using test::ExpectFailure;

const char* const kZeroDivide = "Floating point division by zero";
const char* const kInvalidOp = "Invalid floating point operation";
const char* const kOverflow = "Floating point overflow";
// The smallest subnormal and the largest finite value of the 80-bit format.
const Extended kSmallest(Float80::FromBits(0, 1));
const Extended kLargest(Float80::FromBits(0x7FFE, ~std::uint64_t{0}));

TEST(CheckedArithmetic, DivisionByZero) {
    ExpectFailure<EZeroDivide>([] { Extended(5) / Extended(0); }, kZeroDivide);
    ExpectFailure<EZeroDivide>([] { Extended(-5) / Extended(-0.0); }, kZeroDivide);
    ExpectFailure<EZeroDivide>([] { kSmallest / Extended(0); }, kZeroDivide);
}

TEST(CheckedArithmetic, InvalidOperations) {
    ExpectFailure<EInvalidOp>([] { Extended(0) / Extended(0); }, kInvalidOp);
    ExpectFailure<EInvalidOp>([] { Extended(-0.0) / Extended(0); }, kInvalidOp);
    ExpectFailure<EInvalidOp>([] { SquareRoot(Extended(-1)); }, kInvalidOp);
    ExpectFailure<EInvalidOp>([] { SquareRoot(-kSmallest); }, kInvalidOp);
}

TEST(CheckedArithmetic, StoringBeyondTheDoubleRangeOverflows) {
    const Extended product = Extended(1e200) * Extended(1e200);
    EXPECT_GT(ToLongDouble(product.Value()), 1e399L); // Fine at working precision.
    ExpectFailure<EOverflow>([&] { Store(product); }, kOverflow);
    ExpectFailure<EOverflow>([&] { Store(-product); }, kOverflow);
}

TEST(CheckedArithmetic, StoringBelowTheDoubleRangeGivesZeroOrSubnormal) {
    const double zero = Store(Extended(1e-200) * Extended(1e-200));
    EXPECT_EQ(zero, 0.0);
    EXPECT_FALSE(std::signbit(zero));
    EXPECT_EQ(Store(Extended(DBL_MIN) / Extended(4)), DBL_MIN / 4);
}

TEST(CheckedArithmetic, IntermediateBeyondTheExtendedRangeOverflows) {
    const std::function<void()> operations[] = {
        [] { kLargest* Extended(2); },
        [] { kLargest + kLargest; },
        [] { -kLargest - kLargest; },
        [] { kLargest / Extended(0.5); },
        [] { Extended(1e4000L) * Extended(1e4000L); },
    };
    for (const auto& operation : operations)
        ExpectFailure<EOverflow>(operation, kOverflow);
}

TEST(CheckedArithmetic, FailuresShareTheCommonBase) {
    try {
        Extended(1) / Extended(0);
        FAIL() << "no failure";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.KindName(), "EZeroDivide");
    }
}

// Stored as a double, each function's result lies within one unit in the last place of the
// true value; the references are exact to more digits than a double holds.
struct FunctionCase {
    const char* name;
    std::function<Extended()> compute;
    long double reference;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const FunctionCase& c, std::ostream* os) {
    *os << c.name;
}

class ElementaryFunction : public testing::TestWithParam<FunctionCase> {};

TEST_P(ElementaryFunction, StoredWithinOneUnitInTheLastPlace) {
    const double stored = Store(GetParam().compute());
    const double below = std::nextafter(stored, -HUGE_VAL);
    const double above = std::nextafter(stored, HUGE_VAL);
    EXPECT_GT(GetParam().reference, below);
    EXPECT_LT(GetParam().reference, above);
}

const FunctionCase kFunctionCases[] = {
    {"SquareRootOfTwo", [] { return SquareRoot(Extended(2)); },
     1.41421356237309504880168872420969808L},
    {"SquareRootOfSquare", [] { return SquareRoot(Extended(6.25)); }, 2.5L},
    {"SquareRootOfZero", [] { return SquareRoot(Extended(0)); }, 0.0L},
    {"SquareRootOfTiny", [] { return SquareRoot(Extended(1e-300)); },
     1.00000000000000001252954591760437976e-150L},
    {"TangentOfThreeDegrees", [] { return Tangent(Extended(0.05235987755982988)); },
     0.0524077792830411996728044851798636529L},
    {"TangentOfZero", [] { return Tangent(Extended(0)); }, 0.0L},
    {"TangentNearRightAngle", [] { return Tangent(Extended(1.5707963267948966)); },
     16331239353195369.7559677370415289165L},
    {"ArcTangentOfOne", [] { return ArcTangent(Extended(1)); },
     0.785398163397448309615660845819875721L},
    {"ArcTangentOfSmall", [] { return ArcTangent(Extended(0.1)); },
     0.0996686524911620328745997071312707873L},
    {"ArcTangentOfHuge", [] { return ArcTangent(Extended(-1e300)); },
     -1.57079632679489661923132169163975144L},
};

INSTANTIATE_TEST_SUITE_P(Values, ElementaryFunction, testing::ValuesIn(kFunctionCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screwjack
