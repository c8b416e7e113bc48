#include "FullAnalysis.h"
#include "AnalysisText.h"
#include "DesignFixtures.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace screwjack::testing {
namespace {

using enum FieldName;
using enum AnalysisStepId;
using ParameterMap = std::map<AnalysisParameter, std::string>;

AnalysisParameterTexts Parameters(const ParameterMap& changed) {
    AnalysisParameterTexts texts;
    for (const auto& [parameter, text] : changed)
        texts.Set(parameter, text);
    return texts;
}

FullAnalysis Analyse(const std::map<FieldName, std::string>& fields = {},
                     const ParameterMap& parameters = {}) {
    FullAnalysis analysis;
    AnalyseJack(MapFields(fields), Parameters(parameters), analysis);
    return analysis;
}

const AnalysisStep& StepOf(const FullAnalysis& analysis, AnalysisStepId id) {
    const AnalysisStep* step = analysis.Find(id);
    if (!step) throw std::runtime_error("step not made");
    return *step;
}

// The default fields (h 325, E 200000, Q 20, μ 0,1, Dz 50, Dw 22, kc 180, ks 115, d3 22,5,
// P 5, d2 25,5, d 28, D1 23) and parameters (Fr 250, kg 120, μo 0,15, pdop 12, ktn 25, E295,
// nmin 1,5), worked through by hand with a pocket calculator and again in Python:
//   l = 1,2·325 = 390; lw = 780; i = 22,5/4 = 5,625; λ = 780/5,625 = 138,667 ≥ 89 → Euler
//   A3 = π·22,5²/4 = 397,608; σc = 20000/397,608 = 50,301
//   σkr = π²·200000/138,667² = 102,656; n = 102,656/50,301 = 2,0408
//   γ = atan(5/(π·25,5)) = 3,5714°; ρ′ = atan(0,1/0,965926) = 5,9106°
//   Tt = 20·12,75·tan 9,4820° = 42,590; To = 0,15·20·72/4 = 54; T = 96,590
//   Tl = 20·12,75·tan 2,3392° + 54 = 64,417; ηt = 0,062415/0,167024 = 0,37369
//   η = 100/(2π·96,590) = 0,16477; τ = 96590/(π·22,5³/16) = 43,187
//   σz = √(50,301² + (1,5652·43,187)²) = 84,259
//   H = 400000/(π·255·12) = 41,609; z = ⌈8,32⌉ = 9
//   τn = 20000/(π·28·0,634·45) = 7,9693; τs = 20000/(π·22,5·0,634·45) = 9,9174
//   L = 96590/250 = 386,36; dd = ∛(32·96590/(π·120)) = 20,164
struct ExpectedStep {
    std::string id;
    double value;
    std::optional<double> limit; // set for a check
};

const std::vector<ExpectedStep> kDefaultSteps{
    {"free_length", 390, {}},
    {"buckling_length", 780, {}},
    {"radius_of_gyration", 5.625, {}},
    {"slenderness", 138.666666666667, {}},
    {"slenderness_limit", 89, {}},
    {"core_area", 397.607820219958, {}},
    {"compressive_stress", 50.3008215204015, {}},
    {"critical_stress", 102.656295776863, {}},
    {"buckling_safety", 2.04084729978470, 1.5},
    {"lead_angle", 3.57140914367417, {}},
    {"friction_angle", 5.91063891540456, {}},
    {"self_locking", 3.57140914367417, 5.91063891540456},
    {"thread_torque", 42.5902355061240, {}},
    {"collar_torque", 54, {}},
    {"total_torque", 96.5902355061240, {}},
    {"lowering_torque", 64.4167400874535, {}},
    {"thread_efficiency", 0.373688807306573, {}},
    {"jack_efficiency", 0.164773325438061, {}},
    {"torsional_stress", 43.1872728605075, {}},
    {"equivalent_stress", 84.2590687838109, 180},
    {"nut_height", 41.6091354488615, {}},
    {"nut_threads", 9, 10},
    {"nut_thread_shear", 7.96930264342774, 25},
    {"screw_thread_shear", 9.91735440071007, 115},
    {"lever_length", 386.360942024496, {}},
    {"lever_diameter", 20.1643407669615, {}},
};

TEST(FullAnalysis, DefaultFieldsGiveTheHandWorkedValuesInStepOrder) {
    const FullAnalysis analysis = Analyse();
    ASSERT_EQ(analysis.steps.size(), kDefaultSteps.size());
    for (std::size_t k = 0; k < kDefaultSteps.size(); ++k) {
        const AnalysisStep& step = analysis.steps[k];
        const ExpectedStep& expected = kDefaultSteps[k];
        SCOPED_TRACE(expected.id);
        EXPECT_EQ(StepInfo(step.id).key, expected.id);
        EXPECT_NEAR(step.value, expected.value, 1e-12 * std::abs(expected.value));
        ASSERT_EQ(step.check.has_value(), expected.limit.has_value());
        if (step.check) {
            EXPECT_NEAR(step.check->limit, *expected.limit, 1e-12 * *expected.limit);
            EXPECT_TRUE(step.check->passed);
        }
    }
    EXPECT_EQ(analysis.bucklingMethod, BucklingMethod::Euler);
    EXPECT_TRUE(analysis.Passed());
    EXPECT_EQ(VerdictText(analysis), "Wszystkie warunki spełnione.");
}

TEST(FullAnalysis, DefaultStepsShowTheirFormulasFilledIn) {
    const FullAnalysis analysis = Analyse();
    struct Shown {
        AnalysisStepId id;
        std::string label, formula, substituted, result;
    };
    const std::vector<Shown> shown{
        {Slenderness, "Smukłość śruby", "λ = lw/i", "λ = 780/5,625", "138,7"},
        {CompressiveStress, "Naprężenia ściskające", "σc = Q/A3", "σc = 20·10³/397,6", "50,3 MPa"},
        {CriticalStress, "Naprężenia krytyczne", "σkr = π²·E/λ² — wzór Eulera",
         "σkr = π²·200000/138,7²", "102,7 MPa"},
        {FrictionAngle, "Pozorny kąt tarcia w gwincie", "ρ′ = atan(μ/cos 15°)",
         "ρ′ = atan(0,1/cos 15°)", "5,911°"},
        {ThreadTorque, "Moment tarcia w gwincie", "Tt = Q·(d2/2)·tan(γ + ρ′)",
         "Tt = 20·(25,5/2)·tan(3,571° + 5,911°)", "42,59 N·m"},
        {EquivalentStress, "Naprężenia zastępcze w rdzeniu", "σz = √(σc² + (α·τ)²), α = kc/ks",
         "σz = √(50,3² + (1,565·43,19)²), α = 180/115", "84,26 MPa"},
        {NutHeight, "Wymagana wysokość nakrętki", "H = 4·Q·P/(π·(d² − D1²)·pdop)",
         "H = 4·20·10³·5/(π·(28² − 23²)·12)", "41,61 mm"},
        {ThreadEfficiency, "Sprawność gwintu", "ηt = tan γ/tan(γ + ρ′)",
         "ηt = tan 3,571°/tan(3,571° + 5,911°)", "0,3737"},
        {LeverDiameter, "Średnica dźwigni", "dd = ∛(32·T/(π·kg))", "dd = ∛(32·96,59·10³/(π·120))",
         "20,16 mm"},
    };
    for (const Shown& expected : shown) {
        const AnalysisStep& step = StepOf(analysis, expected.id);
        EXPECT_EQ(step.label, expected.label);
        EXPECT_EQ(step.formula, expected.formula);
        EXPECT_EQ(step.substituted, expected.substituted);
        EXPECT_EQ(ResultText(step), expected.result);
    }
    EXPECT_EQ(CheckText(StepOf(analysis, BucklingSafety)), "n ≥ nmin: 2,041 ≥ 1,5 — spełniony");
    EXPECT_EQ(CheckText(StepOf(analysis, SelfLocking)), "γ < ρ′: 3,571 < 5,911 — spełniony");
}

struct WorkedExample {
    std::string name;
    std::map<FieldName, std::string> fields;
    ParameterMap parameters;
    AnalysisStepId id;
    double expected;
    double tolerance; // half a unit of the source's last digit
};

void PrintTo(const WorkedExample& example, std::ostream* os) {
    *os << example.name;
}

// Tr 55×9 (d 55, d2 50,5, d3 45, D1 46) under 50 kN, μ 0,1: the worked power-screw example of
// the issue, every figure recomputed by hand.
const std::map<FieldName, std::string> kTr55x9{{MajorDiameter, "55"},    {Pitch, "9"},
                                               {PitchDiameter, "50,5"},  {CoreDiameter, "45"},
                                               {NutMinorDiameter, "46"}, {Load, "50"}};

std::map<FieldName, std::string> Tr55x9With(std::map<FieldName, std::string> more) {
    more.insert(kTr55x9.begin(), kTr55x9.end());
    return more;
}

class WorkedExampleCase : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExampleCase, MatchesTheHandCalculation) {
    const WorkedExample& example = GetParam();
    const FullAnalysis analysis = Analyse(example.fields, example.parameters);
    EXPECT_NEAR(StepOf(analysis, example.id).value, example.expected, example.tolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkedExampleCase,
    ::testing::Values(
        // γ = atan(9/(π·50,5)) = atan(0,05673) = 3,25°
        WorkedExample{"Tr55x9LeadAngle", kTr55x9, {}, LeadAngle, 3.25, 0.005},
        // ρ′ = atan(0,1/cos 15°) = atan(0,10353) = 5,91°
        WorkedExample{"Tr55x9FrictionAngle", kTr55x9, {}, FrictionAngle, 5.91, 0.005},
        // ηt = tan 3,25°/tan 9,16° = 0,0567/0,1612 = 0,352
        WorkedExample{"Tr55x9ThreadEfficiency", kTr55x9, {}, ThreadEfficiency, 0.352, 0.0005},
        // H = 4·50000·9/(π·(55² − 46²)·12) = 1800000/34269 = 52,5 mm
        WorkedExample{"Tr55x9NutHeight", kTr55x9, {}, NutHeight, 52.5, 0.05},
        // z = ⌈52,53/9⌉ = 6; τn = 50000/(π·55·0,634·9·6) = 8,45 MPa
        WorkedExample{"Tr55x9NutThreadShear", kTr55x9, {}, NutThreadShear, 8.45, 0.005},
        // Tt = 50·25,25·tan 9,157° = 203,52; To = 0,013·50·(56 + 22)/4 = 12,675; T = 216,19
        WorkedExample{"Tr55x9TotalTorque",
                      Tr55x9With({{CollarOuterDiameter, "56"}, {CollarInnerDiameter, "22"}}),
                      {{AnalysisParameter::CollarFriction, "0,013"}},
                      TotalTorque,
                      216.19,
                      0.005},
        // L = 216,19 N·m / 250 N = 0,8648 m
        WorkedExample{"Tr55x9LeverLength",
                      Tr55x9With({{CollarOuterDiameter, "56"}, {CollarInnerDiameter, "22"}}),
                      {{AnalysisParameter::CollarFriction, "0,013"}},
                      LeverLength,
                      864.8,
                      0.05},
        // dd = ∛(32·216194/(π·120)) = ∛18351 = 26,38 mm
        WorkedExample{"Tr55x9LeverDiameter",
                      Tr55x9With({{CollarOuterDiameter, "56"}, {CollarInnerDiameter, "22"}}),
                      {{AnalysisParameter::CollarFriction, "0,013"}},
                      LeverDiameter,
                      26.38,
                      0.005},
        // λ = 2·1,2·140,625/(22,5/4) = 60 < 105: Tetmajer's line of S235, 310 − 1,14·60
        WorkedExample{"S235TetmajerAt60",
                      {{LiftHeight, "140,625"}},
                      {{AnalysisParameter::ScrewMaterial, "S235"}},
                      CriticalStress,
                      241.6,
                      1e-9},
        // The line of E295 at λ 60: 335 − 0,62·60
        WorkedExample{
            "E295TetmajerAt60", {{LiftHeight, "140,625"}}, {}, CriticalStress, 297.8, 1e-9},
        // C45 (Re 305): λgr = π·√(2·200000/305) = π·36,214 = 113,77
        WorkedExample{"C45SlendernessLimit",
                      {},
                      {{AnalysisParameter::ScrewMaterial, "C45"}},
                      SlendernessLimit,
                      113.77,
                      0.005},
        // Johnson's parabola for C45 at λ 60: 305 − (305·60/2π)²/200000 = 305 − 42,41
        WorkedExample{"C45JohnsonAt60",
                      {{LiftHeight, "140,625"}},
                      {{AnalysisParameter::ScrewMaterial, "C45"}},
                      CriticalStress,
                      262.59,
                      0.005},
        // Euler at the limit of E295, λ = 89: π²·200000/89² = 249,2
        WorkedExample{
            "E295EulerAtTheLimit", {{LiftHeight, "208,59375"}}, {}, CriticalStress, 249.2, 0.05},
        // The lowering torque of the defaults with a frictionless collar:
        // 20·12,75·tan(5,9106° − 3,5714°) = 255·0,040852 = 10,417 N·m
        WorkedExample{"LoweringTorqueWithoutCollar",
                      {},
                      {{AnalysisParameter::CollarFriction, "0"}},
                      LoweringTorque,
                      10.417,
                      0.0005}),
    [](const ::testing::TestParamInfo<WorkedExample>& info) { return info.param.name; });

struct MethodCase {
    std::string lift;
    std::string material;
    BucklingMethod method;
    std::string formula;
};

TEST(FullAnalysis, BucklingMethodFollowsTheSlendernessLimitOfTheMaterial) {
    // d3 22,5: λ = 9,6·h/22,5, so h 140,625 gives 60, 208,59375 gives 89, 246,09375 gives 105.
    const std::vector<MethodCase> cases{
        {"140,625", "S235", BucklingMethod::Tetmajer, "σkr = a − b·λ — prosta Tetmajera"},
        {"246,09375", "S235", BucklingMethod::Euler, "σkr = π²·E/λ² — wzór Eulera"},
        {"208,59375", "E335", BucklingMethod::Euler, "σkr = π²·E/λ² — wzór Eulera"},
        {"208", "E335", BucklingMethod::Tetmajer, "σkr = a − b·λ — prosta Tetmajera"},
        {"140,625", "C45", BucklingMethod::Johnson,
         "σkr = Re − (Re·λ/(2π))²/E — parabola Johnsona"},
        {"325", "C45", BucklingMethod::Euler, "σkr = π²·E/λ² — wzór Eulera"},
    };
    for (const MethodCase& c : cases) {
        SCOPED_TRACE(c.material + " h " + c.lift);
        const FullAnalysis analysis =
            Analyse({{LiftHeight, c.lift}}, {{AnalysisParameter::ScrewMaterial, c.material}});
        EXPECT_EQ(analysis.bucklingMethod, c.method);
        EXPECT_EQ(StepOf(analysis, CriticalStress).formula, c.formula);
    }
}

TEST(FullAnalysis, FailedChecksAreListedInTheVerdictAndTheRunGoesOn) {
    // μ 0,05 on Tr 28×5: ρ′ = atan(0,05/cos 15°) = 2,963° below γ 3,571°: not self-locking.
    // pdop 4: H = 400000/(π·255·4) = 124,8 mm, z = 25 > 10.
    const FullAnalysis analysis =
        Analyse({{ThreadFriction, "0,05"}}, {{AnalysisParameter::AllowableNutPressure, "4"}});
    EXPECT_EQ(analysis.steps.size(), 26u);
    std::vector<std::string> failed;
    for (const AnalysisStep* step : analysis.FailedChecks())
        failed.emplace_back(StepInfo(step->id).key);
    EXPECT_EQ(failed, (std::vector<std::string>{"self_locking", "nut_threads"}));
    EXPECT_FALSE(analysis.Passed());
    EXPECT_EQ(StepOf(analysis, NutThreads).value, 25);
    EXPECT_EQ(CheckText(StepOf(analysis, NutThreads)),
              "z ≤ 10: 25 ≤ 10 — niespełniony: weź gwint o większej średnicy lub skoku");
    EXPECT_EQ(VerdictText(analysis),
              "Niespełnione warunki: Samohamowność gwintu, Liczba zwojów nakrętki.");
}

TEST(FullAnalysis, TenNutThreadsPassElevenFail) {
    // H = 4·20000·5/(π·(28² − 23²)·pdop) = 400000/(801,1·pdop): pdop 10 gives 49,93 mm, z 10;
    // pdop 9,9 gives 50,44 mm, z 11.
    const AnalysisStep ten =
        StepOf(Analyse({}, {{AnalysisParameter::AllowableNutPressure, "10"}}), NutThreads);
    EXPECT_EQ(ten.value, 10);
    EXPECT_TRUE(ten.check->passed);
    const AnalysisStep eleven =
        StepOf(Analyse({}, {{AnalysisParameter::AllowableNutPressure, "9,9"}}), NutThreads);
    EXPECT_EQ(eleven.value, 11);
    EXPECT_FALSE(eleven.check->passed);
}

struct FailureCase {
    std::string name;
    std::map<FieldName, std::string> fields;
    ParameterMap parameters;
    std::string kind;
    std::string message;
    std::size_t stepsBefore; // the steps made before the failure
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class FailingAnalysis : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailingAnalysis, RaisesTheFailureAndKeepsTheStepsBefore) {
    const FailureCase& c = GetParam();
    FullAnalysis analysis;
    try {
        AnalyseJack(MapFields(c.fields), Parameters(c.parameters), analysis);
        FAIL() << "no failure";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.KindName(), c.kind);
        EXPECT_EQ(failure.Message(), c.message);
    }
    EXPECT_EQ(analysis.steps.size(), c.stepsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailingAnalysis,
    ::testing::Values(
        // The messages "Oblicz" gives for the same fields.
        FailureCase{"EmptyHeight",
                    {{LiftHeight, ""}},
                    {},
                    "EConvertError",
                    "'' is not a valid floating point value",
                    0},
        FailureCase{"CollarDiameterWithComma",
                    {{CollarOuterDiameter, "50,5"}},
                    {},
                    "EConvertError",
                    "'50,5' is not a valid integer value",
                    0},
        FailureCase{
            "LoadBeyondDouble", {{Load, "1E400"}}, {}, "EOverflow", "Floating point overflow", 0},
        FailureCase{"ThreadFrictionNotANumber",
                    {{ThreadFriction, "0.1"}},
                    {},
                    "EConvertError",
                    "'0.1' is not a valid floating point value",
                    0},
        FailureCase{"ParameterNotANumber",
                    {},
                    {{AnalysisParameter::HandForce, "dużo"}},
                    "EConvertError",
                    "'dużo' is not a valid floating point value",
                    0},
        // Arithmetic: the steps before stay, as the lines of "Oblicz" do.
        FailureCase{"PitchDiameterZero",
                    {{PitchDiameter, "0"}},
                    {},
                    "EZeroDivide",
                    "Floating point division by zero",
                    9},
        FailureCase{"CoreDiameterZero",
                    {{CoreDiameter, "0"}},
                    {},
                    "EZeroDivide",
                    "Floating point division by zero",
                    3},
        FailureCase{
            "LoadZero", {{Load, "0"}}, {}, "EZeroDivide", "Floating point division by zero", 8},
        FailureCase{"TorsionZero",
                    {{AllowableTorsion, "0"}},
                    {},
                    "EZeroDivide",
                    "Floating point division by zero",
                    19},
        FailureCase{"DEqualsD1",
                    {{NutMinorDiameter, "28"}},
                    {},
                    "EZeroDivide",
                    "Floating point division by zero",
                    20},
        // P 0: H = 0, and z = ⌈0/0⌉.
        FailureCase{
            "PitchZero", {{Pitch, "0"}}, {}, "EInvalidOp", "Invalid floating point operation", 21},
        FailureCase{"ModulusOverflowsTheCriticalStress",
                    {{YoungsModulus, "1E308"}},
                    {},
                    "EOverflow",
                    "Floating point overflow",
                    7},
        // Values the full analysis does not take.
        FailureCase{"NegativeHeight",
                    {{LiftHeight, "-325"}},
                    {},
                    "EOutOfRange",
                    "Pełna analiza nie przyjmuje ujemnej wartości pola h",
                    0},
        FailureCase{"NutMinorAboveMajor",
                    {{NutMinorDiameter, "29"}},
                    {},
                    "EOutOfRange",
                    "Średnica d nie może być mniejsza od średnicy D1 nakrętki",
                    0},
        FailureCase{"HandForceAboveRange",
                    {},
                    {{AnalysisParameter::HandForce, "1000,5"}},
                    "EOutOfRange",
                    "Parametr Fr (siła ręki na dźwigni) = 1000,5 N poza zakresem 10–1000 N",
                    0},
        FailureCase{"CollarFrictionAboveRange",
                    {},
                    {{AnalysisParameter::CollarFriction, "0,6"}},
                    "EOutOfRange",
                    "Parametr μo (współczynnik tarcia na powierzchni oporowej) = 0,6 poza "
                    "zakresem 0–0,5",
                    0},
        FailureCase{"SafetyBelowRange",
                    {},
                    {{AnalysisParameter::RequiredBucklingSafety, "0,9"}},
                    "EOutOfRange",
                    "Parametr nmin (wymagany współczynnik bezpieczeństwa na wyboczenie) = 0,9 "
                    "poza zakresem 1–10",
                    0},
        FailureCase{"UnknownMaterial",
                    {},
                    {{AnalysisParameter::ScrewMaterial, "s235"}},
                    "EOutOfRange",
                    "Nieznany materiał śruby: s235 (do wyboru: S235, E295, E335, C45)",
                    0}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST(FullAnalysis, ParameterRangesIncludeTheirEnds) {
    const FullAnalysis analysis = Analyse({}, {{AnalysisParameter::HandForce, "10"},
                                               {AnalysisParameter::AllowableLeverBending, "1000"},
                                               {AnalysisParameter::CollarFriction, "0"},
                                               {AnalysisParameter::AllowableNutPressure, "100"},
                                               {AnalysisParameter::AllowableNutShear, "1"},
                                               {AnalysisParameter::RequiredBucklingSafety, "10"}});
    // L = 96,59·10³/10 less the collar torque of 54: T = Tt = 42,590, L = 4259,0 mm
    EXPECT_NEAR(StepOf(analysis, LeverLength).value, 4259.02, 0.005);
}

} // namespace
} // namespace screwjack::testing
