#include "DecimalOracle.h"
#include "ExpectFailure.h"
#include "Numbers.h"
#include "TextCase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

namespace screwjack {
namespace {

using test::ExpectFailure;

// Joins the parts of a long field text.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text.append(part);
    return text;
}

std::string NotReal(const std::string& text) {
    return "'" + text + "' is not a valid floating point value";
}

// Same value and same sign of zero.
bool Identical(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

struct AcceptedCase {
    const char* name;
    std::string text;
    long double value;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseRealAccepts : public testing::TestWithParam<AcceptedCase> {};

TEST_P(ParseRealAccepts, GivesTheValue) {
    const long double value = ToLongDouble(ParseReal(GetParam().text).Value());
    EXPECT_TRUE(Identical(value, test::RoundedToExtended(GetParam().value)))
        << "\"" << GetParam().text << "\" read as " << test::Scientific(value, 20);
}

// The long double literals are rounded correctly to the 64-bit significand by the compiler (where
// long double is wider, by RoundedToExtended).
const AcceptedCase kAcceptedCases[] = {
    {"LoneComma", ",", 0.0L},
    {"CommaThenDigits", ",5", 0.5L},
    {"DigitsThenComma", "5,", 5.0L},
    {"SurroundingSpaces", " 12,5 ", 12.5L},
    {"ManySpaces", "    7    ", 7.0L},
    {"MinusZero", "-0", -0.0L},
    {"MinusLoneComma", "-,", -0.0L},
    {"PlusSign", "+,25", 0.25L},
    {"Negative", "-22,5", -22.5L},
    {"ExponentShiftsComma", "22,5E1", 225.0L},
    {"LowerCaseExponent", "22,5e-1", 2.25L},
    {"ExponentLetterAlone", "5E", 5.0L},
    {"ExponentLetterAndSign", "5e+", 5.0L},
    {"ExponentLetterAndMinus", "5E-", 5.0L},
    {"ExponentWithLeadingZeros", "1E0000002", 100.0L},
    {"LeadingZeros", "000000000000000000000000000000001", 1.0L},
    {"OneTenth", "0,1", 0.1L},
    {"DefaultLoad", "325", 325.0L},
    {"NineteenDigitsExact", "9223372036854775807", 9223372036854775807.0L},
    {"NineteenDigitsFraction", "1,234567890123456789", 1.234567890123456789L},
    {"TwoToThe53PlusOne", "9007199254740993", 9007199254740993.0L},
    {"LargestSingleStepPower", "1E27", 1e27L},
    {"SmallestSingleStepPower", "1E-27", 1e-27L},
    {"ThirtySecondPower", "1E32", 1e32L},
    {"FractionScaledDown", "123456789012345678,9E-27", 1.234567890123456789e-10L},
    // Larger scales multiply by the rounded factors 10^(|n| mod 32), 10^(32 ((|n| div 32) mod
    // 16)) and 10^(512 (|n| div 512)) in turn, so the result is not always the correctly
    // rounded decimal value: 1E400 reads as 9.99999999999999999965E399.
    // 1 · 10^16 · 10^384 and 1 · 10^416 · 10^3584, each factor and product rounded to 64 bits
    // (as the x87 multiplies 1e16L by 1e384L, and 1e416L by 1e3584L).
    {"AboveTheDoubleRange", "1E400", 0xd.a763fc8cb9ff9e5p+1325L},
    {"FarAboveTheDoubleRange", "1E4000", 0xd.1ba8323fe558c62p+13284L},
    {"LargestExponentThatFits", "1E4932", 1.0L * 1e4L * 1e320L * 1e4608L},
    {"BelowTheDoubleRange", "1E-400", 1.0L / 1e16L / 1e384L},
    {"FractionAndExponent", "2,5E-39", 25.0L / 1e8L / 1e32L},
    {"UnderflowsToZero", "1E-4999", 0.0L},
    {"NegativeUnderflowsToMinusZero", "-1E-4999", -0.0L},
    // A scale of 10^-5120 or less gives 0 without the tables, even where the text's value
    // (10^-1000 here: 10^4120 scaled by 10^-5120) is far from 0.
    {"ScaleOfMinus5120", Join({"1", std::string(3999, '0'), ",", std::string(121, '0'), "E-4999"}),
     0.0L},
    {"MinusAndScaleOfMinus5120",
     Join({"-1", std::string(3999, '0'), ",", std::string(121, '0'), "E-4999"}), -0.0L},
    {"LongFractionPastTheTables", Join({",", std::string(5200, '0'), "1"}), 0.0L},
};

INSTANTIATE_TEST_SUITE_P(FieldTexts, ParseRealAccepts, testing::ValuesIn(kAcceptedCases),
                         [](const auto& info) { return std::string(info.param.name); });

using test::TextCase;

class ParseRealStoreOverflows : public testing::TestWithParam<TextCase> {};

TEST_P(ParseRealStoreOverflows, IsReadButStoringFails) {
    const Extended value = ParseReal(GetParam().text);
    ExpectFailure<EOverflow>([&] { Store(value); }, "Floating point overflow");
}

const TextCase kStoreOverflowCases[] = {
    {"TenToThe400", "1E400"},
    {"TenToThe4000", "1E4000"},
    {"NegativeTenToThe400", "-1E400"},
    {"JustAboveLargestDouble", "1,7976931348623159E308"},
    {"FifteenDigitsAboveLargestDouble", "1,79769313486232E308"},
};

INSTANTIATE_TEST_SUITE_P(FieldTexts, ParseRealStoreOverflows,
                         testing::ValuesIn(kStoreOverflowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseRealStore, TinyValuesBecomeSubnormalOrZero) {
    EXPECT_EQ(Store(ParseReal("1E-400")), 0.0);
    EXPECT_FALSE(std::signbit(Store(ParseReal("1E-400"))));
    EXPECT_EQ(Store(ParseReal("4,94065645841247E-324")), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(Store(ParseReal("1,7976931348623157E308")), std::numeric_limits<double>::max());
}

class ParseRealRejects : public testing::TestWithParam<TextCase> {};

TEST_P(ParseRealRejects, WithTheWholeTextInTheMessage) {
    const std::string& text = GetParam().text;
    ExpectFailure<EConvertError>([&] { ParseReal(text); }, NotReal(text));
}

const TextCase kRejectedCases[] = {
    {"Empty", ""},
    {"OnlySpaces", "   "},
    {"LoneMinus", "-"},
    {"LonePlus", "+"},
    {"TwoSigns", "+-5"},
    {"DoubleMinus", "--5"},
    {"SpaceAfterSign", "- 5"},
    {"StartsWithExponent", "E5"},
    {"SignThenExponent", "-e5"},
    {"SecondComma", "1,2,3"},
    {"FullStop", "1.5"},
    {"TrailingTab", "12,5\t"},
    {"LeadingTab", "\t12,5"},
    {"SpaceInside", "12 5"},
    {"SpaceInsideExponent", "1E 5"},
    {"ExponentDigitLeftOver", "1E5000"},
    {"ExponentLeadingZeroThenLeftOver", "1E05000"},
    {"NegativeExponentLeftOver", "1E-5000"},
    {"CommaInExponent", "1E2,5"},
    {"SecondExponent", "1E2E3"},
    {"ThousandsSeparator", "1 000"},
    {"Letters", "abc"},
    {"HexadecimalPrefix", "$FF"},
    {"Infinity", "INF"},
    {"NotANumber", "NAN"},
    {"TrailingLetter", "5kN"},
    {"NonAsciiDigit", "\xd9\xa5"},
    // The value overflows the 80-bit range (about 1.19E4932).
    {"BeyondTheExtendedRange", "1E4933"},
    {"LargestExponent", "1E4999"},
    {"TooManyDigits", std::string(5000, '9')},
    {"DigitsAndExponentBeyondRange", Join({"1", std::string(4000, '0'), "E999"})},
};

INSTANTIATE_TEST_SUITE_P(FieldTexts, ParseRealRejects, testing::ValuesIn(kRejectedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An overflow on the way makes the text invalid even when a scale of 10^-5120 or less would
// otherwise give 0.
TEST(ParseRealRejectsOverflow, AccumulatedDigitsBeforeScalingToZero) {
    for (const std::string& text :
         {Join({std::string(5000, '9'), ",", std::string(200, '0'), "E-4999"}),
          Join({std::string(5000, '9'), ",", std::string(5200, '0')}),
          Join({"-", std::string(5000, '9'), "E-4999"})}) {
        ExpectFailure<EConvertError>([&] { ParseReal(text); }, NotReal(text));
    }
}

TEST(ParseRealScaling, ScaleOfMinus5119StillUsesTheTables) {
    const std::string text =
        Join({"1", std::string(3999, '0'), ",", std::string(120, '0'), "E-4999"}); // 10^-1000
    const long double value = ToLongDouble(ParseReal(text).Value());
    const long double exact = test::CorrectlyRoundedExtended("1e-1000");
    EXPECT_NEAR(value / exact, 1.0L, 1e-15L);
}

// Up to 19 significant digits and a scale of at most 10^27 either way: one correctly rounded
// operation on exact operands, so the result is the decimal value rounded to 64 bits, which
// glibc's strtold gives independently.
TEST(ParseRealScaling, NineteenDigitsAndSmallScaleAreCorrectlyRounded) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> scale(-27, 27);
    std::uniform_int_distribution<int> form(0, 2);
    for (int i = 0; i < 200000; ++i) {
        std::string digits;
        const int count = digitCount(random);
        for (int d = 0; d < count; ++d)
            digits += static_cast<char>('0' + digit(random));
        const int n = scale(random);
        std::string text;
        switch (form(random)) {
        case 0: // Exponent only.
            text = digits + "E" + std::to_string(n);
            break;
        case 1: { // Comma inside the digits, the rest of the scale in the exponent.
            const int fraction = std::min(count, std::max(0, -n));
            text = digits.substr(0, static_cast<std::size_t>(count - fraction)) + "," +
                   digits.substr(static_cast<std::size_t>(count - fraction)) + "e" +
                   std::to_string(n + fraction);
            break;
        }
        default: // Negative sign.
            text = "-" + digits + "E" + std::to_string(n);
            break;
        }
        const long double expected = test::CorrectlyRoundedExtended(test::WithFullStop(text));
        const long double value = ToLongDouble(ParseReal(text).Value());
        ASSERT_TRUE(value == expected)
            << "\"" << text << "\" read as " << test::Scientific(value, 20)
            << ", correctly rounded " << test::Scientific(expected, 20);
    }
}

// Distance in units of the last place of the 64-bit significand.
long double UlpsApart(long double value, long double reference) {
    return std::fabs(value - reference) / test::ExtendedUnit(reference);
}

// Larger scales take up to three rounded factors and three rounded operations: each adds at
// most half a unit in the last place, so the result stays within 6 units of the decimal value.
// The round trip of the report's numbers relies on this bound.
TEST(ParseRealScaling, LargeScalesStayWithinSixUnitsInTheLastPlace) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> leadingDigit(0, 8);
    std::uniform_int_distribution<int> scale(-4950, 4930);
    long double worst = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string text(1, static_cast<char>('1' + leadingDigit(random)));
        text += ',';
        for (int d = 0; d < 14; ++d)
            text += static_cast<char>('0' + digit(random));
        text += 'E';
        text += std::to_string(scale(random));
        const long double expected = test::CorrectlyRoundedExtended(test::WithFullStop(text));
        if (!std::isnormal(expected)) continue; // Outside the 80-bit normal range.
        const long double value = ToLongDouble(ParseReal(text).Value());
        const long double ulps = UlpsApart(value, expected);
        worst = std::max(worst, ulps);
        ASSERT_LE(ulps, 6.5L) << "\"" << text << "\"";
    }
    EXPECT_GT(worst, 0) << "no scale was inexact: the check proves nothing";
    RecordProperty("WorstUlps", std::to_string(static_cast<double>(worst)));
}

} // namespace
} // namespace screwjack
