#include "AnalysisNumber.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace screwjack {
namespace {

struct NumberText {
    double value;
    std::string text;
};

void PrintTo(const NumberText& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class AnalysisNumberText : public ::testing::TestWithParam<NumberText> {};

TEST_P(AnalysisNumberText, HasFourSignificantDigitsAndTheDecimalComma) {
    EXPECT_EQ(FormatAnalysisNumber(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisNumberText,
    ::testing::Values(NumberText{390, "390"}, NumberText{5.625, "5,625"},
                      NumberText{138.6666666, "138,7"}, NumberText{0.3736888, "0,3737"},
                      NumberText{50.30082, "50,3"}, // the zero of 50,30 is dropped
                      // whole digits are never rounded away
                      NumberText{200000, "200000"}, NumberText{123456.7, "123457"},
                      NumberText{9.99996, "10"}, // rounding carries into a new digit
                      NumberText{0, "0"}, NumberText{-0.0, "0"}, NumberText{-2.5, "-2,5"},
                      NumberText{0.0001, "0,0001"}, NumberText{0.00012346, "0,0001235"},
                      // from the binary value: 0,12355 and 1,0005 are stored a little below,
                      // 0,12335 a little above
                      NumberText{0.12355, "0,1235"}, NumberText{-1.0005, "-1"},
                      NumberText{0.12335, "0,1234"},
                      // exact ties go to the even digit
                      NumberText{1.0625, "1,062"}, NumberText{1.1875, "1,188"},
                      NumberText{12344.5, "12344"}, NumberText{12345.5, "12346"},
                      NumberText{0.00009999996, "0,0001"}, NumberText{0.000012346, "1,235E-5"},
                      NumberText{1e15, "1E15"}, NumberText{999999999999999, "999999999999999"},
                      NumberText{-4.2e-300, "-4,2E-300"}));

// Against the C library's correctly rounded printf: "%.3e" gives four significant digits and
// "%.0f" the whole digits, both from the exact binary value with ties to even.
TEST(AnalysisNumberText, ReadsBackAsPrintfRoundsOverRandomMagnitudes) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> decade(-6, 17);
    for (int k = 0; k < 100000; ++k) {
        const double x = (k % 2 ? -1 : 1) * std::pow(10.0, decade(random));
        const double magnitude = std::abs(x);
        std::array<char, 64> expected{};
        std::snprintf(expected.data(), expected.size(),
                      magnitude >= 1000 && magnitude < 1e15 ? "%.0f" : "%.3e", x);

        std::string text = FormatAnalysisNumber(x);
        ASSERT_EQ(text.find('.'), std::string::npos) << text;
        if (const auto comma = text.find(','); comma != std::string::npos) {
            const auto end = text.find('E');
            ASSERT_NE(text[(end == std::string::npos ? text.size() : end) - 1], '0') << text;
            text[comma] = '.';
        }
        ASSERT_EQ(std::strtod(text.c_str(), nullptr), std::strtod(expected.data(), nullptr))
            << x << " gave " << FormatAnalysisNumber(x) << ", printf " << expected.data();
    }
}

TEST(AnalysisNumberText, NeverWritesAValueThatIsNotFinite) {
    EXPECT_THROW(FormatAnalysisNumber(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
    EXPECT_THROW(FormatAnalysisNumber(std::numeric_limits<double>::infinity()), EOverflow);
    EXPECT_THROW(FormatAnalysisNumber(-std::numeric_limits<double>::infinity()), EOverflow);
}

} // namespace
} // namespace screwjack
