// The analysis's own words: the count of failed checks in Polish, and the buckling hint by the
// part of the curve the screw is on.
#include "AnalysisText.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace screwjack {
namespace {

struct CountCase {
    std::size_t count;
    const char* text;
};

void PrintTo(const CountCase& c, std::ostream* out) {
    *out << c.count;
}

class FailedChecksCount : public testing::TestWithParam<CountCase> {};

TEST_P(FailedChecksCount, TakesThePolishPlural) {
    EXPECT_EQ(FailedChecksCountText(GetParam().count), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Counts, FailedChecksCount,
                         testing::Values(CountCase{1, "1 niespełniony warunek"},
                                         CountCase{2, "2 niespełnione warunki"},
                                         CountCase{4, "4 niespełnione warunki"},
                                         CountCase{5, "5 niespełnionych warunków"},
                                         CountCase{12, "12 niespełnionych warunków"},
                                         CountCase{14, "14 niespełnionych warunków"},
                                         CountCase{22, "22 niespełnione warunki"},
                                         CountCase{25, "25 niespełnionych warunków"}),
                         [](const testing::TestParamInfo<CountCase>& info) {
                             return std::to_string(info.param.count);
                         });

// On Euler's hyperbola σkr = π²·E/λ² holds no yield strength: the hint names the geometry only.
TEST(BucklingAdvice, FitsTheBranch) {
    const std::string euler(BucklingAdvice(BucklingRange::Euler));
    const std::string johnson(BucklingAdvice(BucklingRange::Johnson));
    EXPECT_NE(euler.find("skróć słup"), std::string::npos);
    EXPECT_NE(euler.find("mocniejszy materiał nie pomaga"), std::string::npos);
    EXPECT_EQ(johnson, "zwiększ średnicę rdzenia d3 albo weź mocniejszy materiał");
}

} // namespace
} // namespace screwjack
