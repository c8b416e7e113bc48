// The software extended type on cases worked out by hand (the same on every platform; on x86
// X87OracleTest.cpp also holds it against the x87 itself).

#include "Float80.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace screwjack {
namespace {

constexpr std::uint64_t kOne = Float80::kIntegerBit;

// 2^exponent · significand / 2^63, with the sign: the format's own fields.
Float80 Make(bool negative, int exponent, std::uint64_t significand) {
    return Float80::FromBits(
        static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (exponent + Float80::kBias)),
        significand);
}

Float80 Subnormal(std::uint64_t significand) {
    return Float80::FromBits(0, significand);
}

struct Float80Case {
    const char* name;
    std::function<Float80()> compute;
    Float80 expected;
};

void PrintTo(const Float80Case& c, std::ostream* os) {
    *os << c.name;
}

class Float80Gives : public testing::TestWithParam<Float80Case> {};

TEST_P(Float80Gives, TheExpectedBits) {
    const Float80 result = GetParam().compute();
    EXPECT_EQ(result.SignAndExponent(), GetParam().expected.SignAndExponent());
    EXPECT_EQ(result.Significand(), GetParam().expected.Significand());
}

const Float80 one = Make(false, 0, kOne);
const Float80 halfUnit = Make(false, -64, kOne); // half a unit in the last place of 1

const Float80Case kFloat80Cases[] = {
    // 1 + 2^-64 lies half-way between 1 and its neighbour: to the even one, 1.
    {"TieToEvenStays", [] { return one + halfUnit; }, one},
    // (1 + 2^-63) + 2^-64: half-way between an odd and an even significand, up to the even.
    {"TieToEvenUp", [] { return Make(false, 0, kOne | 1) + halfUnit; }, Make(false, 0, kOne | 2)},
    {"AboveTieUp", [] { return one + Make(false, -64, kOne | 1); }, Make(false, 0, kOne | 1)},
    {"ExactCancellationIsPlusZero", [] { return one - one; }, Float80()},
    {"MinusZeroPlusMinusZero", [] { return -Float80() + -Float80(); }, -Float80()},
    {"OneThird", [] { return one / Float80::FromInt64(3); },
     Make(false, -2, 0xAAAAAAAAAAAAAAABULL)},
    {"SquareRootOfTwo", [] { return Sqrt(Float80::FromInt64(2)); },
     Make(false, 0, 0xB504F333F9DE6484ULL)},
    {"SquareRootOfMinusZero", [] { return Sqrt(-Float80()); }, -Float80()},
    {"SquareRootOfNegativeIsTheDefaultNaN", [] { return Sqrt(-one); }, Float80::DefaultNaN()},
    // The smallest subnormal halved is a tie between 0 and itself: to the even 0.
    {"SmallestSubnormalHalved", [] { return Subnormal(1) * Make(false, -1, kOne); }, Float80()},
    {"ThreeHalvesOfTheSmallestSubnormal", [] { return Subnormal(3) * Make(false, -1, kOne); },
     Subnormal(2)},
    {"SubnormalRoundsUpToNormal", [] { return Subnormal(kOne - 1) + Subnormal(1); },
     Float80::FromBits(1, kOne)},
    {"OverflowIsInfinity",
     [] { return Make(false, 16383, ~std::uint64_t{0}) * Float80::FromInt64(2); },
     Float80::Infinity(false)},
    {"ZeroTimesInfinityIsTheDefaultNaN", [] { return Float80() * Float80::Infinity(true); },
     Float80::DefaultNaN()},
    {"DivisionByZeroIsInfinity", [] { return -one / Float80(); }, Float80::Infinity(true)},
    {"RoundTwoAndAHalf", [] { return RoundToIntegral(Make(false, 1, 0xA000000000000000ULL)); },
     Float80::FromInt64(2)},
    {"RoundMinusThreeAndAHalf",
     [] { return RoundToIntegral(Make(true, 1, 0xE000000000000000ULL)); }, Float80::FromInt64(-4)},
    {"RoundMinusTwoFifthsToMinusZero",
     [] { return RoundToIntegral(Make(true, -2, 0xCCCCCCCCCCCCCCCDULL)); }, -Float80()},
    {"FromLargestInt64", [] { return Float80::FromInt64(INT64_MIN); }, Make(true, 63, kOne)},
};

INSTANTIATE_TEST_SUITE_P(Cases, Float80Gives, testing::ValuesIn(kFloat80Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Float80, StoresAsTheNearestDoubleTiesToEven) {
    // 1 + 2^-53 is half-way between 1 and 1 + 2^-52: to the even 1.
    EXPECT_EQ(Make(false, 0, kOne | (std::uint64_t{1} << 10)).ToDouble(), 1.0);
    // 1 + 3·2^-53 is half-way between 1 + 2^-52 and 1 + 2^-51: to the even 1 + 2^-51.
    EXPECT_EQ(Make(false, 0, kOne | (std::uint64_t{3} << 10)).ToDouble(), 1.0 + 0x1p-51);
    EXPECT_EQ(Make(false, -1074, kOne).ToDouble(), 0x1p-1074);     // the smallest subnormal
    EXPECT_EQ(Make(false, -1075, kOne).ToDouble(), 0.0);           // its half, to even 0
    EXPECT_EQ(Make(false, -1075, kOne | 1).ToDouble(), 0x1p-1074); // just above the half
    EXPECT_TRUE(std::isinf(Make(false, 1024, kOne).ToDouble()));
    EXPECT_TRUE(std::signbit(Make(true, -2000, kOne).ToDouble()));
}

TEST(Float80, ComparesAsNumbers) {
    EXPECT_TRUE(-Float80() == Float80());
    EXPECT_TRUE(Subnormal(1) > Float80());
    EXPECT_TRUE(-one < Subnormal(1));
    EXPECT_TRUE(Make(true, 3, kOne) < Make(true, 2, kOne));
    EXPECT_FALSE(Float80::DefaultNaN() == Float80::DefaultNaN());
    EXPECT_FALSE(Float80::DefaultNaN() < one);
    EXPECT_FALSE(Float80::DefaultNaN() > one);
}

TEST(Float80, ConvertsDoublesAndIntegersExactly) {
    for (const double x : {0.1, -2.5, 0x1p-1074, 1.7976931348623157e308, 390.0}) {
        EXPECT_EQ(Float80::FromDouble(x).ToDouble(), x);
    }
    EXPECT_EQ(Float80::FromInt64(INT64_MAX).ToInt64(), INT64_MAX);
    EXPECT_EQ(Float80::FromInt64(-390).ToInt64(), -390);
}

} // namespace
} // namespace screwjack
