#include "Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

namespace screwjack {
namespace {

struct DoubleCase {
    const char* name;
    double value;
    const char* text;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const DoubleCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatRealOfDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(FormatRealOfDouble, WritesTheExactText) {
    EXPECT_EQ(FormatReal(GetParam().value), GetParam().text);
}

const DoubleCase kDoubleCases[] = {
    // The examples of the report's number format.
    {"Whole", 390, "390"},
    {"ThreeDecimals", 5.625, "5,625"},
    {"DecimalNotExact", 138.667, "138,667"},
    {"OneTenth", 0.1, "0,1"},
    {"SumOfTenths", 0.1 + 0.2, "0,3"},
    {"OneThird", 1.0 / 3, "0,333333333333333"},
    {"TwoThirds", 2.0 / 3, "0,666666666666667"},
    {"RoundsUp", 0.1234567890123456, "0,123456789012346"},
    {"DoubleJustBelowHalf", 0.1234567890123455, "0,123456789012345"},
    {"CarryToOne", 0.9999999999999999, "1"},
    {"SmallestPlain", 0.0001, "0,0001"},
    {"PlainWithLeadingZeros", 0.00012345, "0,00012345"},
    {"RoundsUpIntoPlainRange", 0.00009999999999999995, "0,0001"},
    {"FirstPowerBelowPlainRange", 0.00001, "1E-5"},
    {"ScientificWithFraction", 0.000015, "1,5E-5"},
    {"FifteenNines", 1e15 - 1, "999999999999999"},
    {"CarryIntoScientific", 1e15 - 0.1, "1E15"},
    {"FirstScientificWhole", 1e15, "1E15"},
    {"TwoToThe60", 1152921504606846976.0, "1,15292150460685E18"},
    {"TenToThe20", 1e20, "1E20"},
    {"Negative", -2.5, "-2,5"},
    {"NegativeZero", -0.0, "0"},
    // Beyond the examples.
    {"PositiveZero", 0.0, "0"},
    {"NegativeScientific", -1.5e-7, "-1,5E-7"},
    {"LargeExponent", 1e300, "1E300"},
    {"WholeWithFraction", 1234.5, "1234,5"},
    {"PlainBelowOne", 0.5, "0,5"},
    {"Rounded15DigitsWhole", 123456789012345.67, "123456789012346"},
    // 2.42107249376944|49998... : the 18-digit integer ends in 500, so the 16th digit alone
    // rounds up where correct rounding would not; 7.12385711966099|4996... also carries and
    // drops the trailing zeros.
    {"SixteenthDigitAloneDecides", 2.421072493769445, "2,42107249376945"},
    {"SixteenthDigitCarries", 7.123857119660995, "7,123857119661"},
    // The binary estimate of the decimal exponent is one too large just below 10^-205 and
    // 10^-264.
    {"EstimateTooLargeBelow1Em205", 9.99999999999999e-206, "9,99999999999999E-206"},
    {"EstimateTooLargeBelow1Em264", 9.99999999999999e-265, "9,99999999999999E-265"},
    {"LargestDouble", DBL_MAX, "1,79769313486232E308"},
    {"SmallestNormal", DBL_MIN, "2,2250738585072E-308"},
    {"SmallestSubnormal", std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"},
    {"NegativeLargest", -DBL_MAX, "-1,79769313486232E308"},
};

INSTANTIATE_TEST_SUITE_P(Examples, FormatRealOfDouble, testing::ValuesIn(kDoubleCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct IntegerCase {
    const char* name;
    std::int64_t value;
    const char* text;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << c.name;
}

class FormatRealOfInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(FormatRealOfInteger, WritesTheExactText) {
    EXPECT_EQ(FormatReal(GetParam().value), GetParam().text);
}

const IntegerCase kIntegerCases[] = {
    {"Zero", 0, "0"},
    {"Small", 390, "390"},
    {"NegativeSmall", -7, "-7"},
    {"FifteenNines", 999999999999999, "999999999999999"},
    {"TenToThe15", 1000000000000000, "1E15"},
    // The integer is converted exactly, so its 16th digit 5 is an exact half: rounded up.
    {"ExactHalfRoundsUp", 1000000000000005, "1,00000000000001E15"},
    // 19 digits: the 18-digit integer rounds ...4999 to ...500, and its 16th digit 5 then
    // rounds up, although correct rounding to 15 digits would round down.
    {"EighteenDigitRoundingCarriesIntoSixteenth", 1000000000000004999, "1,00000000000001E18"},
    {"Largest", INT64_MAX, "9,22337203685478E18"},
    {"Smallest", INT64_MIN, "-9,22337203685478E18"},
};

INSTANTIATE_TEST_SUITE_P(Examples, FormatRealOfInteger, testing::ValuesIn(kIntegerCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FormatRealOfInteger, ThirtyTwoBitOverloadWritesTheSame) {
    EXPECT_EQ(FormatReal(std::int32_t{-2147483647 - 1}), "-2147483648");
    EXPECT_EQ(FormatReal(std::int32_t{42}), "42");
}

} // namespace
} // namespace screwjack
