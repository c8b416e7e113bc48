#include "ExpectFailure.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

namespace screwjack {
namespace {

constexpr long double kTwoTo63 = 9223372036854775808.0L;

struct RoundToIntegerCase {
    const char* name;
    long double value;
    std::int64_t nearest;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const RoundToIntegerCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundToIntegerGives : public testing::TestWithParam<RoundToIntegerCase> {};

TEST_P(RoundToIntegerGives, TheNearestTiesToEven) {
    EXPECT_EQ(RoundToInteger(Extended(GetParam().value)), GetParam().nearest);
}

const RoundToIntegerCase kRoundToIntegerCases[] = {
    {"TwoAndAHalf", 2.5L, 2},
    {"ThreeAndAHalf", 3.5L, 4},
    {"MinusTwoAndAHalf", -2.5L, -2},
    {"MinusThreeAndAHalf", -3.5L, -4},
    {"Half", 0.5L, 0},
    {"MinusHalf", -0.5L, 0},
    {"JustBelowHalf", 0.49999999999999999995L, 0},
    {"JustAboveHalf", 0.50000000000000000005L, 1},
    {"Whole", 390.0L, 390},
    // The 64-bit significand holds every integer of the 64-bit range and the halves below
    // 2^63, so the limits are exact.
    {"Largest", kTwoTo63 - 1, INT64_MAX},
    {"HalfBelowLargestGoesEven", kTwoTo63 - 1.5L, INT64_MAX - 1},
    {"Smallest", -kTwoTo63, INT64_MIN},
    {"HalfAboveSmallestGoesEven", -kTwoTo63 + 0.5L, INT64_MIN},
};

INSTANTIATE_TEST_SUITE_P(Values, RoundToIntegerGives, testing::ValuesIn(kRoundToIntegerCases),
                         [](const auto& info) { return std::string(info.param.name); });

class RoundToIntegerFails : public testing::TestWithParam<long double> {};

TEST_P(RoundToIntegerFails, OutsideTheSixtyFourBitRange) {
    test::ExpectFailure<EInvalidOp>([&] { RoundToInteger(Extended(GetParam())); },
                                    "Invalid floating point operation");
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToIntegerFails,
                         testing::Values(kTwoTo63,
                                         kTwoTo63 - 0.5L, // The tie goes to the even 2^63.
                                         -kTwoTo63 - 1, 1e300L, -1e300L, 1e4000L));

struct RoundDecimalsCase {
    const char* name;
    double value;
    int decimals;
    double rounded;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const RoundDecimalsCase& c, std::ostream* os) {
    *os << c.name;
}

class RoundDecimalsGives : public testing::TestWithParam<RoundDecimalsCase> {};

TEST_P(RoundDecimalsGives, TheRoundedDouble) {
    const double rounded = RoundDecimals(GetParam().value, GetParam().decimals);
    EXPECT_EQ(rounded, GetParam().rounded);
    EXPECT_EQ(std::signbit(rounded), std::signbit(GetParam().rounded));
}

const RoundDecimalsCase kRoundDecimalsCases[] = {
    // Only an exactly representable value can fall on a tie; it goes to the even neighbour.
    {"ExactTieDown", 0.0625, 3, 0.062},
    {"ExactTieUp", 0.1875, 3, 0.188},
    {"ExactTieTwoDecimals", 0.125, 2, 0.12},
    {"ExactTieTwoDecimalsUp", 0.375, 2, 0.38},
    // The double nearest to these decimal ties lies below them.
    {"DecimalTieBelow", 1.0005, 3, 1.0},
    {"DecimalTieBelowTwoDecimals", 2.675, 2, 2.67},
    {"Ordinary", 123.4567, 2, 123.46},
    {"NegativeOrdinary", -123.4567, 3, -123.457},
    {"NegativeToPositiveZero", -0.0004, 3, 0.0},
    {"NegativeZeroToPositiveZero", -0.0, 2, 0.0},
    {"NoDecimals", 2.5, 0, 2.0},
    {"AlreadyRound", 5.625, 3, 5.625},
};

INSTANTIATE_TEST_SUITE_P(Values, RoundDecimalsGives, testing::ValuesIn(kRoundDecimalsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundDecimals, NegativeResultOfZeroIsWrittenAsZero) {
    EXPECT_EQ(FormatReal(RoundDecimals(-0.0004, 3)), "0");
}

TEST(RoundDecimals, FailsWhenTheScaledValueLeavesTheSixtyFourBitRange) {
    for (double value : {1e17, -1e17, 1e300}) {
        test::ExpectFailure<EInvalidOp>([&] { RoundDecimals(value, 3); },
                                        "Invalid floating point operation");
    }
}

} // namespace
} // namespace screwjack
