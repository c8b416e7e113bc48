// The body, the side load, the screw's head, the end stop and the base, worked by hand for two
// jacks. The default one (Tr 28×5, 20 kN, h 325, Dz 50, Dw 22; CuSn12 nut in an EN-GJL-250
// body on C24 softwood, Fs = Q/200) with the sizes as made: Dn 40,202 → 42 (R′40), Dk
// 50,202 + 1,798 = 52 → 53, hk 6,41 → 6,7, Hn 63; dd 20,16 → bar 22, Hc = 25, ds = 35 → 36,
// gs = 5,6; T = 96,590 N·m, lf = 413, λ = 146,84, σc = 50,301, τ = 43,187, α = 180/115:
//   kb = 250/6 = 41,667; seat p = 80000/(π·(53² − 42²)) = 80000/3282,96 = 24,368 ≤ 41,176
//   Dg = max(53, 42 + 2·8) = 58 → 60
//   σE = π²·200000/146,84² = 91,54; bending 100·413/(1118,4·(1 − 50,301/91,54)) = 82,0
//   σb = √(132,3² + (1,5652·43,187)²) = 148,55 < 180
//   dl = 23 → 24; dh = max(50, 48, 28) = 50; hh = 48
//   A = 1963,50 − 1200 = 763,50; Wg = 12271,8 − 10000 = 2271,8; Wo = 24543,7 − 10000 = 14543,7
//   σh = √((26,195 + 100·49/2271,8)² + (1,5652·96590/14543,7)²) = √(28,352² + 10,395²) = 30,198
//   Fst = 96,590/(12,75·tan 9,4820° + 0,15·(36 + 28,5)/4) = 96,590/4,5483 = 21,237 kN
//   dst = √(2·21237/(π·115)) = 10,843 → 12; τst = 42474/(π·144) = 93,89 ≤ 115
//   σst = 21237/(397,61 − 270) = 166,42 ≤ 180
//   a = 413 + 325 + 5,6 + 10 = 753,6; σk = 20000/1441,99 + 100·753,6/16114,1 = 18,546 ≤ 41,667
//   base: √(80000/(π·1,15) + 42²) = 154,62 → 160, where p = 1,068 + 100·762,6/400221 = 1,259
//   > 1,15; at 170: p = 0,93842 + 100·(753,6 + 16)/480532 = 1,0986 ≤ 1,15 with hp =
//   55·√(3·1,0986/41,667) = 15,468 → 16
//   Hb = 16 + 10 + 5,6 + 325 + (63 − 6,7) = 412,9
// The second, Tr 40×7 under 40 kN with h 300, Dz 70, Dw 30, ks 100, in an EN-GJL-200 body on
// C12/15 concrete with Fs = 1 kN, worked the same way (and again in Python): its seat, side load
// and stop's end fail.
#include "DesignFixtures.h"
#include "FullAnalysis.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace screwjack::testing {
namespace {

using enum FieldName;
using enum AnalysisStepId;

struct PartStepExample {
    std::string name;
    bool second; // the Tr 40×7 jack, else the default
    AnalysisStepId id;
    double value;
    std::optional<double> limit;
    std::optional<bool> passed;
};

FullAnalysis AnalyseExample(bool second) {
    std::map<FieldName, std::string> fields;
    AnalysisParameterTexts parameters;
    if (second) {
        fields = {{LiftHeight, "300"},         {Load, "40"},
                  {MajorDiameter, "40"},       {Pitch, "7"},
                  {PitchDiameter, "36,5"},     {CoreDiameter, "32"},
                  {NutMinorDiameter, "33"},    {CollarOuterDiameter, "70"},
                  {CollarInnerDiameter, "30"}, {AllowableTorsion, "100"}};
        parameters.Set(AnalysisParameter::Body, "EN-GJL-200");
        parameters.Set(AnalysisParameter::Ground, "C12/15");
        parameters.Set(AnalysisParameter::SideLoad, "1");
    }
    FullAnalysis analysis;
    AnalyseJack(MapFields(fields), parameters, analysis);
    return analysis;
}

class PartSteps : public ::testing::TestWithParam<PartStepExample> {};

TEST_P(PartSteps, MatchTheHandCalculation) {
    const PartStepExample& example = GetParam();
    const FullAnalysis analysis = AnalyseExample(example.second);
    const AnalysisStep* step = analysis.Find(example.id);
    ASSERT_NE(step, nullptr);
    EXPECT_NEAR(step->value, example.value, 1e-4 * example.value);
    ASSERT_EQ(step->check.has_value(), example.limit.has_value());
    if (!step->check) return;
    EXPECT_NEAR(step->check->limit, *example.limit, 1e-4 * *example.limit);
    EXPECT_EQ(step->check->passed, *example.passed);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, PartSteps,
    ::testing::Values(
        PartStepExample{"BodyAllowable", false, BodyAllowableStress, 41.666667, {}, {}},
        PartStepExample{"SeatPressure", false, BodySeatPressure, 24.368221, 41.176471, true},
        PartStepExample{"BodyOuterDiameter", false, BodyOuterDiameter, 58, {}, {}},
        PartStepExample{"SideLoadByRule", false, SideLoad, 0.1, {}, {}},
        PartStepExample{"SideLoadStress", false, SideLoadStress, 148.55027, 180, true},
        PartStepExample{"LeverHole", false, LeverHoleDiameter, 23, {}, {}},
        PartStepExample{"HeadDiameter", false, HeadDiameter, 50, {}, {}},
        PartStepExample{"HeadHeight", false, HeadHeight, 48, {}, {}},
        PartStepExample{"HeadSection", false, HeadSectionStress, 30.197759, 180, true},
        PartStepExample{"StopForce", false, EndStopForce, 21.236736, {}, {}},
        PartStepExample{"StopPin", false, EndStopPinDiameter, 10.84264, {}, {}},
        PartStepExample{"StopShear", false, EndStopShear, 93.886987, 115, true},
        PartStepExample{"StopSection", false, EndStopSection, 166.421902, 180, true},
        PartStepExample{"BodyWall", false, BodyWallStress, 18.546318, 41.666667, true},
        PartStepExample{"BaseDiameter", false, BaseDiameter, 170, {}, {}},
        PartStepExample{"BasePlate", false, BasePlateThickness, 15.468295, {}, {}},
        PartStepExample{"BasePressure", false, BasePressure, 1.098568, 1.15, true},
        PartStepExample{"BodyHeight", false, BodyHeight, 412.9, {}, {}},
        // EN-GJL-200 (200/6 = 33,33) is weaker than the bronze (41,18): the seat fails.
        PartStepExample{"WeakBodySeat", true, BodySeatPressure, 35.343221, 33.333333, false},
        PartStepExample{"TypedSideLoad", true, SideLoad, 1, {}, {}},
        PartStepExample{"TypedSideLoadStress", true, SideLoadStress, 242.649882, 180, false},
        PartStepExample{"WideHead", true, HeadSectionStress, 34.038418, 180, true},
        PartStepExample{"HeavyStop", true, EndStopForce, 42.097881, {}, {}},
        PartStepExample{"HeavyStopPin", true, EndStopPinDiameter, 16.37081, {}, {}},
        PartStepExample{"HeavyStopShear", true, EndStopShear, 67.000858, 100, true},
        PartStepExample{"HeavyStopSection", true, EndStopSection, 256.307246, 180, false},
        PartStepExample{"WeakBodyWall", true, BodyWallStress, 39.666869, 33.333333, false},
        // On concrete the base need not be wider than the body's R′40 size: 130.
        PartStepExample{"ConcreteBase", true, BaseDiameter, 130, {}, {}},
        PartStepExample{"ConcreteBasePlate", true, BasePlateThickness, 20.560808, {}, {}},
        PartStepExample{"ConcreteBasePressure", true, BasePressure, 7.515499, 8, true},
        PartStepExample{"SecondBodyHeight", true, BodyHeight, 415, {}, {}}),
    [](const ::testing::TestParamInfo<PartStepExample>& info) { return info.param.name; });

// A side load at the Euler stress: no bending can be added to a column that buckles already, and
// the step says so instead of dividing by zero.
TEST(PartSteps, SideLoadOnAColumnPastEulerFails) {
    AnalysisParameterTexts parameters;
    parameters.Set(AnalysisParameter::FreeLength, "2000");
    FullAnalysis analysis;
    AnalyseJack(MapFields(), parameters, analysis);
    const AnalysisStep* step = analysis.Find(SideLoadStress);
    ASSERT_NE(step, nullptr);
    // λ = 4000/5,625 = 711,1: σE = π²·200000/711,1² = 3,904 below σc = 50,301.
    EXPECT_NEAR(step->value, 50.301, 0.001);
    EXPECT_NEAR(step->check->limit, 3.904, 0.001);
    EXPECT_FALSE(step->check->passed);
}

// The column as drawn, 63 + 325 + 48 + 25 = 461 mm, fails against the rule's shorter 413 and asks
// for lf = 461; a typed lf of 461 passes, 460,9 does not.
TEST(PartSteps, DrawnColumnLongerThanLfFails) {
    const FullAnalysis byRule = AnalyseExample(false);
    const AnalysisStep* drawn = byRule.Find(DrawnFreeLength);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->value, 461);
    ASSERT_TRUE(drawn->check.has_value());
    EXPECT_EQ(drawn->check->limit, 413);
    EXPECT_FALSE(drawn->check->passed);
    EXPECT_EQ(drawn->check->advice, "wpisz lf = 461 mm (parametr lf) i sprawdź ponownie");
    for (const auto& [lf, passes] : {std::pair{"461", true}, std::pair{"460,9", false}}) {
        AnalysisParameterTexts parameters;
        parameters.Set(AnalysisParameter::FreeLength, lf);
        FullAnalysis typed;
        AnalyseJack(MapFields(), parameters, typed);
        EXPECT_EQ(typed.Find(DrawnFreeLength)->check->passed, passes) << lf;
    }
}

} // namespace
} // namespace screwjack::testing
