#include "AnalysisMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <string>

namespace screwjack {
namespace {

struct MathCase {
    const char* name;
    std::function<double(double)> function;
    double argument;
    double nearest; // the double nearest to the exact value, from bc -l at 80 digits
};

void PrintTo(const MathCase& c, std::ostream* os) {
    *os << c.name;
}

class AnalysisMathGives : public testing::TestWithParam<MathCase> {};

TEST_P(AnalysisMathGives, TheCorrectlyRoundedDouble) {
    EXPECT_EQ(GetParam().function(GetParam().argument), GetParam().nearest);
}

const MathCase kMathCases[] = {
    {"AtanOfOne", analysis_math::Atan, 1.0, 0.7853981633974483},
    {"AtanOfATenth", analysis_math::Atan, 0.1, 0.09966865249116204},
    {"AtanOfNegative", analysis_math::Atan, -3.7, -1.3068326031691921},
    {"AtanOfSmall", analysis_math::Atan, 1e-5, 9.999999999666668e-06},
    {"AtanOfLarge", analysis_math::Atan, 123456.789, 1.570788226794823},
    {"TanOfSmall", analysis_math::Tan, 0.3, 0.30933624960962325},
    {"TanNearRightAngle", analysis_math::Tan, 1.5, 14.101419947171719},
    {"TanOfMinusQuarterPi", analysis_math::Tan, -0.7853981633974483, -0.9999999999999999},
    {"CosOfFifteenDegrees", analysis_math::Cos, 0.2617993877991494, 0.9659258262890683},
    {"CosOfOnePointTwo", analysis_math::Cos, 1.2, 0.3623577544766736},
    // The lever diameter of the default design, where the C library's cbrt is one unit off.
    {"CbrtOfTheDefaultLever", analysis_math::Cbrt, 8198.833832111966, 20.16434076696155},
    {"CbrtOfMinusTwentySeven", analysis_math::Cbrt, -27.0, -3.0},
    {"CbrtOfTwo", analysis_math::Cbrt, 2.0, 1.2599210498948732},
};

INSTANTIATE_TEST_SUITE_P(Values, AnalysisMathGives, testing::ValuesIn(kMathCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Over the ranges the analysis uses, the nearest double to the C library's long double
// function (eleven or more bits more precise than a double): never further from it than half a
// unit in the last place, with a little room for the reference's own error.
TEST(AnalysisMath, CorrectlyRoundedAgainstTheLongDoubleLibraryOverRandomArguments) {
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> angle(-1.5, 1.5), ratio(-20, 20), volume(1e-6, 1e9);
    auto nearest = [](double value, long double reference) {
        const long double unit = std::nextafter(std::fabs(value), HUGE_VAL) - std::fabs(value);
        return std::fabs(value - reference) <= unit * (0.5L + 0x1p-8L);
    };
    for (int i = 0; i < 100000; ++i) {
        const double x = angle(random), t = ratio(random), v = volume(random);
        ASSERT_TRUE(nearest(analysis_math::Tan(x), std::tan(static_cast<long double>(x)))) << x;
        ASSERT_TRUE(nearest(analysis_math::Cos(x), std::cos(static_cast<long double>(x)))) << x;
        ASSERT_TRUE(nearest(analysis_math::Atan(t), std::atan(static_cast<long double>(t)))) << t;
        ASSERT_TRUE(nearest(analysis_math::Cbrt(v), std::cbrt(static_cast<long double>(v)))) << v;
    }
}

TEST(AnalysisMath, ZeroAndNonFiniteArgumentsPassThrough) {
    EXPECT_EQ(analysis_math::Atan(0.0), 0.0);
    EXPECT_TRUE(std::signbit(analysis_math::Atan(-0.0)));
    EXPECT_EQ(analysis_math::Tan(0.0), 0.0);
    EXPECT_EQ(analysis_math::Cbrt(0.0), 0.0);
    EXPECT_EQ(analysis_math::Atan(HUGE_VAL), 0x1.921fb54442d18p+0);
    EXPECT_TRUE(std::isnan(analysis_math::Tan(HUGE_VAL)));
    EXPECT_TRUE(std::isinf(analysis_math::Cbrt(-HUGE_VAL)));
}

} // namespace
} // namespace screwjack
