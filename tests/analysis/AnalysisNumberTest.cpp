#include "AnalysisNumber.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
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

TEST(AnalysisNumberText, NeverWritesAValueThatIsNotFinite) {
    EXPECT_THROW(FormatAnalysisNumber(std::numeric_limits<double>::quiet_NaN()), EInvalidOp);
    EXPECT_THROW(FormatAnalysisNumber(std::numeric_limits<double>::infinity()), EOverflow);
    EXPECT_THROW(FormatAnalysisNumber(-std::numeric_limits<double>::infinity()), EOverflow);
}

} // namespace
} // namespace screwjack
