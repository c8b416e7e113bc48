#include "ExpectFailure.h"
#include "Numbers.h"
#include "TextCase.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace screwjack {
namespace {

struct AcceptedCase {
    const char* name;
    std::string text;
    std::int32_t value;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << c.name;
}

class ParseIntegerAccepts : public testing::TestWithParam<AcceptedCase> {};

TEST_P(ParseIntegerAccepts, GivesTheValue) {
    EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value);
}

const AcceptedCase kAcceptedCases[] = {
    {"LeadingSpaces", "   180", 180},
    {"PlusSign", "+7", 7},
    {"LeadingZeros", "007", 7},
    {"Zero", "0", 0},
    {"MinusZero", "-0", 0},
    {"Negative", " -5", -5},
    {"DollarHex", "$1F", 31},
    {"LowerXHex", "x1F", 31},
    {"UpperXHex", "X1F", 31},
    {"ZeroLowerXHex", "0x1F", 31},
    {"ZeroUpperXHex", "0X1F", 31},
    {"LowerCaseHexDigits", "$7fffffff", 2147483647},
    {"AllBitsSet", "$FFFFFFFF", -1},
    {"SignBitPattern", "$80000000", -2147483647 - 1},
    {"MinusHex", "-$1", -1},
    {"MinusHexWrapsAround", "-$80000000", -2147483647 - 1},
    {"MinusAllBitsSet", "-$FFFFFFFF", 1},
    {"HexLeadingZerosAreFree", "$0000000000000FF", 255},
    {"SpacesThenSignThenHex", "  +0x10", 16},
    {"Largest", "2147483647", 2147483647},
    {"Smallest", "-2147483648", -2147483647 - 1},
    {"DecimalLeadingZerosAreFree", "000000000000002147483647", 2147483647},
};

INSTANTIATE_TEST_SUITE_P(FieldTexts, ParseIntegerAccepts, testing::ValuesIn(kAcceptedCases),
                         [](const auto& info) { return std::string(info.param.name); });

using test::TextCase;

class ParseIntegerRejects : public testing::TestWithParam<TextCase> {};

TEST_P(ParseIntegerRejects, WithTheWholeTextInTheMessage) {
    const std::string& text = GetParam().text;
    test::ExpectFailure<EConvertError>([&] { ParseInteger(text); },
                                       "'" + text + "' is not a valid integer value");
}

const TextCase kRejectedCases[] = {
    {"Empty", ""},
    {"OnlySpaces", "   "},
    {"LoneMinus", "-"},
    {"LonePlus", "+"},
    {"TwoSigns", "+-5"},
    {"SpaceAfterSign", "- 5"},
    {"TrailingSpace", "180 "},
    {"LeadingTab", "\t180"},
    {"Comma", "50,5"},
    {"FullStop", "50.5"},
    {"Exponent", "1E3"},
    {"JustAboveLargest", "2147483648"},
    {"JustBelowSmallest", "-2147483649"},
    {"ManyDigits", "99999999999"},
    {"DollarWithoutDigits", "$"},
    {"XWithoutDigits", "x"},
    {"ZeroXWithoutDigits", "0x"},
    {"NineSignificantHexDigits", "$123456789"},
    {"NineHexDigitsAfterZeros", "0x000100000000"},
    {"BadHexDigit", "$1G"},
    {"HexThenSign", "$-1"},
    {"SpaceAfterPrefix", "$ 1"},
    {"SecondPrefix", "$$1"},
    {"DecimalThenHexLetter", "12A"},
};

INSTANTIATE_TEST_SUITE_P(FieldTexts, ParseIntegerRejects, testing::ValuesIn(kRejectedCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screwjack
