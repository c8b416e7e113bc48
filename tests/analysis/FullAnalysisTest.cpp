#include "FullAnalysis.h"
#include "AnalysisText.h"
#include "DesignFixtures.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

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
// P 5, d2 25,5, d 28, D1 23) and parameters (Fr 250, kg 120, μo 0,15, pdop and ktn of the
// CuSn12 nut: 12 and 0,6·140/3,4 = 24,706, E295, nmin 5, lf by its rule, crown free, one
// start), worked through by hand with a pocket calculator and again in Python:
//   the nut first: H = 400000/(π·255·12) = 41,609, z = 9, z′ = 9, Hn = 5·11 + 8 = 63
//   lf = 325 + 63 + 50/2 = 413; lw = 826; i = 22,5/4 = 5,625; λ = 826/5,625 = 146,844
//   Re of E295 for 16 < d ≤ 40 mm (EN 10025-2) = 285; kc 180 ≤ 285/1,5 = 190;
//   ks 115 > 0,577·285/1,5 = 109,63: the typed ks claims more than E295 carries
//   λgr = π·√(400000/285) = 117,69 → Euler
//   A3 = π·22,5²/4 = 397,608; σc = 20000/397,608 = 50,301
//   σkr = π²·200000/146,844² = 91,541; n = 91,541/50,301 = 1,8199
//   Ph = 1·5; γ = atan(5/(π·25,5)) = 3,5714°; ρ′ = atan(0,1/0,965926) = 5,9106°
//   Tt = 20·12,75·tan 9,4820° = 42,590; To = 0,15·20·72/4 = 54; T = 96,590
//   Tl = 20·12,75·tan 2,3392° + 54 = 64,417; ηt = 0,062415/0,167024 = 0,37369
//   η = 100/(2π·96,590) = 0,16477; τ = 96590/(π·22,5³/16) = 43,187
//   σz = √(50,301² + (1,5652·43,187)²) = 84,259
//   H = 400000/(π·255·12) = 41,609; z = ⌈8,32⌉ = 9
//   τn = 20000/(π·28·0,634·45) = 7,9693; τs = 20000/(π·22,5·0,634·45) = 9,9174
//   L = 96590/250 = 386,36; dd = ∛(32·96590/(π·120)) = 20,164
// and the nut, crown and lever past them:
//   z′ = max(9, 8) = 9 ≤ 10; Hn = 5·(9 + 2) + 2·4 = 63; kn = 140/3,4 = 41,176
//   σg = 6·20000/(π·28·9·5) = 120000/3958,4 = 30,315
//   D4 = 28 + 2·0,25 = 28,5 (ISO 2904); Dn = √(4·1,3·20000/(π·41,176) + 28,5²) =
//   √(803,97 + 812,25) = 40,202, a wall of 5,85 above the 5 mm of a bronze casting
//   Dk = max(√(80000/(π·41,176) + 40,202²), 40,202 + 2·5) = max(47,27, 50,202) = 50,202
//   hk = 20000/(π·40,202·24,706) = 6,4096 ≥ 5; p = 80000/(π·(2500 − 484)) = 12,631
//   L 386,36 ≤ 1000, one person; "Oblicz": σkr = 9,8596·200000/138,667² = 102,552,
//   ρ′ = 5,9°, H = 400000/(π·255·0,15·180) = 18,493, Hf = 10·5 + 8 = 58
struct ExpectedStep {
    std::string id;
    double value;
    std::optional<double> limit; // set for a check
};

const std::vector<ExpectedStep> kDefaultSteps{
    {"free_length", 413, {}},
    {"buckling_length", 826, {}},
    {"radius_of_gyration", 5.625, {}},
    {"slenderness", 146.844444444444, {}},
    {"yield_strength", 285, {}},
    {"allowable_compression", 180, 190},
    {"allowable_torsion", 115, 109.63},
    {"slenderness_limit", 117.694844204859, {}},
    {"core_area", 397.607820219958, {}},
    {"compressive_stress", 50.3008215204015, {}},
    {"critical_stress", 91.5407992522727, {}},
    {"buckling_safety", 1.81986688259445, 5},
    {"lead", 5, {}},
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
    {"nut_thread_shear", 7.96930264342774, 24.7058823529412},
    {"screw_thread_shear", 9.91735440071007, 115},
    {"nut_min_threads", 9, 10},
    {"nut_final_height", 63, {}},
    {"nut_allowable_stress", 41.1764705882353, {}},
    {"nut_thread_bending", 30.3152272555991, 41.1764705882353},
    {"nut_outer_diameter", 40.2021122183709, {}},
    {"nut_flange_diameter", 50.2021122183709, {}},
    {"nut_flange_height", 6.4095993333117, {}},
    {"collar_pressure", 12.631344689833, 17},
    {"lever_length", 386.360942024496, {}},
    {"lever_diameter", 20.1643407669615, {}},
    {"lever_limit", 386.360942024496, 1000},
    {"lever_people", 1, {}},
    // The body, side load, head, stop and base as JackPartStepsTest.cpp works them by hand.
    {"body_allowable_stress", 41.666666666666664, {}},
    {"body_seat_pressure", 24.36822095186914, 41.1764705882353},
    {"body_outer_diameter", 58, {}},
    {"side_load", 0.1, {}},
    {"side_load_stress", 148.55026980207626, 180},
    {"lever_hole_diameter", 23, {}},
    {"head_diameter", 50, {}},
    {"head_height", 48, {}},
    {"head_section_stress", 30.197758616535054, 180},
    {"end_stop_force", 21.23673620338647, {}},
    {"end_stop_pin_diameter", 10.842639726573193, {}},
    {"end_stop_shear", 93.8869872752102, 115},
    {"end_stop_section", 166.42190240990405, 180},
    {"body_wall_stress", 18.54631800185944, 41.666666666666664},
    {"base_diameter", 170, {}},
    {"base_plate_thickness", 15.468295060734985, {}},
    {"base_pressure", 1.0985681913955845, 1.15},
    {"body_height", 412.9, {}},
    // 63 + 325 + 48 + 25: longer than lf 413 by the head and crown as drawn, so it fails.
    {"drawn_free_length", 461, 413},
    {"oblicz_critical_stress", 102.552, {}},
    {"oblicz_friction_angle", 5.9, {}},
    {"oblicz_nut_height", 18.4929490883829, {}},
    {"oblicz_nut_final_height", 58, {}},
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
            // n = 1,82 is below nmin = 5, ks above what E295 carries and the column as drawn
            // longer than the rule's lf: the three checks the default design fails.
            EXPECT_EQ(step.check->passed, std::string(expected.id) != "buckling_safety" &&
                                              std::string(expected.id) != "allowable_torsion" &&
                                              std::string(expected.id) != "drawn_free_length");
        }
    }
    EXPECT_EQ(analysis.bucklingRange, BucklingRange::Euler);
    EXPECT_FALSE(analysis.Passed());
    EXPECT_EQ(VerdictText(analysis),
              "Niespełnione warunki: Dopuszczalne naprężenia ks a stal śruby, "
              "Współczynnik bezpieczeństwa na wyboczenie, Długość swobodna śruby z wymiarów "
              "części.");
}

TEST(FullAnalysis, DefaultStepsShowTheirFormulasFilledIn) {
    const FullAnalysis analysis = Analyse();
    struct Shown {
        AnalysisStepId id;
        std::string label, formula, substituted, result;
    };
    const std::vector<Shown> shown{
        {FreeLength, "Długość swobodna śruby", "lf = h + Hn + Dz/2", "lf = 325 + 63 + 50/2",
         "413 mm"},
        {BucklingLength, "Długość wyboczeniowa śruby", "lw = 2·lf — korona swobodna", "lw = 2·413",
         "826 mm"},
        {Slenderness, "Smukłość śruby", "λ = lw/i", "λ = 826/5,625", "146,8"},
        {CompressiveStress, "Naprężenia ściskające", "σc = Q/A3", "σc = 20·10³/397,6", "50,3 MPa"},
        {CriticalStress, "Naprężenia krytyczne", "σkr = π²·E/λ² — wzór Eulera",
         "σkr = π²·200000/146,8²", "91,54 MPa"},
        {Lead, "Skok gwintu (wznios na obrót)", "Ph = nw·P", "Ph = 1·5", "5 mm"},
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
    EXPECT_EQ(CheckText(StepOf(analysis, BucklingSafety)),
              "n ≥ nmin: 1,82 ≥ 5 — niespełniony: zwiększ średnicę rdzenia d3 albo skróć słup "
              "(mniejsze h); na hiperboli Eulera mocniejszy materiał nie pomaga");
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

// lf 168,75 on the core of d3 22,5, crown free: λ = 2·168,75/5,625 = 60.
const std::pair<const AnalysisParameter, std::string> kLambda60{AnalysisParameter::FreeLength,
                                                                "168,75"};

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
        // λ = 2·168,75/(22,5/4) = 60 < λgr 132,5: Johnson's parabola of S235 (Re 225 for
        // d 28): 225·(1 − 225·3600/(4π²·200000)) = 225·(1 − 0,102588) = 201,92
        WorkedExample{"S235JohnsonAt60",
                      {},
                      {{AnalysisParameter::ScrewMaterial, "S235"}, kLambda60},
                      CriticalStress,
                      201.92,
                      0.005},
        // E295 (Re 285) at λ 60: 285·(1 − 285·3600/7895684) = 285·0,870056 = 247,97
        WorkedExample{"E295JohnsonAt60", {}, {kLambda60}, CriticalStress, 247.97, 0.005},
        // C45 (Re 305): λgr = π·√(2·200000/305) = π·36,214 = 113,77
        WorkedExample{"C45SlendernessLimit",
                      {},
                      {{AnalysisParameter::ScrewMaterial, "C45"}},
                      SlendernessLimit,
                      113.77,
                      0.005},
        // Johnson's parabola for C45 at λ 60: 305 − (305·60/2π)²/200000 = 305 − 42,41
        WorkedExample{"C45JohnsonAt60",
                      {},
                      {{AnalysisParameter::ScrewMaterial, "C45"}, kLambda60},
                      CriticalStress,
                      262.59,
                      0.005},
        // λ = 89 is below λgr 117,69 of E295 now: 285·(1 − 285·7921/7895684) = 203,51, where
        // Euler's 249,2 overstated the column
        WorkedExample{"E295JohnsonAt89",
                      {},
                      {{AnalysisParameter::FreeLength, "250,3125"}},
                      CriticalStress,
                      203.51,
                      0.005},
        // Shigley's Example 8-1 figures fed through the thread bending of the nut: a thread of
        // root diameter 28 and pitch 4 carrying 0,38·6,4 kN on one thread gives 41,5 MPa; here
        // Q = 2,432 kN, d 28, P 4 with z = 1 (pdop 100 makes H < P): 6·2432/(π·28·4) = 41,47
        WorkedExample{"ShigleyThreadBending",
                      {{Load, "2,432"},
                       {Pitch, "4"},
                       {PitchDiameter, "26"},
                       {NutMinorDiameter, "24"},
                       {CoreDiameter, "23,5"}},
                      {{AnalysisParameter::AllowableNutPressure, "100"}},
                      NutThreadBending,
                      41.5,
                      0.05},
        // Collar of Dz 56, Dw 22 under 50 kN: 4·50000/(π·(3136 − 484)) = 200000/8331,5 = 24,01
        WorkedExample{"Tr55x9CollarPressure",
                      Tr55x9With({{CollarOuterDiameter, "56"}, {CollarInnerDiameter, "22"}}),
                      {},
                      CollarPressure,
                      24.01,
                      0.005},
        // A steel nut (E295, Re 285), machined from a bar: kn = 285/3,4 = 83,82; Dn =
        // √(4·1,3·20000/(π·83,82) + 28,5²) = √(394,95 + 812,25) = 34,74
        WorkedExample{"SteelNutOuterDiameter",
                      {},
                      {{AnalysisParameter::NutMaterial, "E295"}},
                      NutOuterDiameter,
                      34.74,
                      0.005},
        // Grey cast iron (Rm 250 / 6): kn = 41,67, kt = 25; Dn = max(√(104000/(π·41,67) +
        // 812,25), 28,5 + 2·8) = max(40,08, 44,5) = 44,5; hk = max(20000/(π·44,5·25), 8) =
        // max(5,72, 8): the 8 mm wall of a grey-iron casting
        WorkedExample{"CastIronNutOuterDiameter",
                      {},
                      {{AnalysisParameter::NutMaterial, "EN-GJL-250"}},
                      NutOuterDiameter,
                      44.5,
                      0},
        WorkedExample{"CastIronNutFlangeHeight",
                      {},
                      {{AnalysisParameter::NutMaterial, "EN-GJL-250"}},
                      NutFlangeHeight,
                      8,
                      0},
        // Q 0,5 kN: H = 10000/(π·255·12) = 1,04 mm, z = 1 → the nut is built with zmin = 8
        // threads: Hn = 5·(8 + 2) + 2·4 = 58 mm
        WorkedExample{"SmallLoadNutFinalHeight", {{Load, "0,5"}}, {}, NutFinalHeight, 58, 0},
        // Tr 60×9 (d2 55,5) under 100 kN: γ = 2,956°, Tt = 100·27,75·tan 8,867° = 432,84,
        // To = 0,15·100·72/4 = 270, L = 702,84·10³/250 = 2811,4 mm: ⌈2,811⌉ = 3 people at 1 m
        WorkedExample{"Tr60x9LeverPeople",
                      {{MajorDiameter, "60"},
                       {Pitch, "9"},
                       {PitchDiameter, "55,5"},
                       {CoreDiameter, "50"},
                       {NutMinorDiameter, "51"},
                       {Load, "100"}},
                      {},
                      LeverPeople,
                      3,
                      0},
        // The lowering torque of the defaults with a frictionless collar:
        // 20·12,75·tan(5,9106° − 3,5714°) = 255·0,040852 = 10,417 N·m
        WorkedExample{"LoweringTorqueWithoutCollar",
                      {},
                      {{AnalysisParameter::CollarFriction, "0"}},
                      LoweringTorque,
                      10.417,
                      0.0005}),
    [](const ::testing::TestParamInfo<WorkedExample>& info) { return info.param.name; });

struct RangeCase {
    std::string lift;
    std::string material;
    BucklingRange range;
    std::string formula;
};

TEST(FullAnalysis, CriticalStressFollowsTheTransitionSlendernessOfTheMaterial) {
    // d3 22,5: λ = 8·lf/22,5. λgr = π·√(400000/Re) with Re for d 28: S235 225 → 132,46,
    // E335 325 → 110,21, C45 305 → 113,77.
    const std::string euler = "σkr = π²·E/λ² — wzór Eulera";
    const std::string johnson = "σkr = Re·(1 − Re·λ²/(4π²·E)) — parabola Johnsona";
    const std::vector<RangeCase> cases{
        {"168,75", "S235", BucklingRange::Johnson, johnson},  // λ 60
        {"372,375", "S235", BucklingRange::Johnson, johnson}, // λ 132,4
        {"372,72", "S235", BucklingRange::Euler, euler},      // λ 132,52
        {"309,96", "E335", BucklingRange::Johnson, johnson},  // λ 110,21
        {"310,08", "E335", BucklingRange::Euler, euler},      // λ 110,25
        {"168,75", "C45", BucklingRange::Johnson, johnson},
        {"390", "C45", BucklingRange::Euler, euler},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.material + " lf " + c.lift);
        const FullAnalysis analysis = Analyse({}, {{AnalysisParameter::ScrewMaterial, c.material},
                                                   {AnalysisParameter::FreeLength, c.lift}});
        EXPECT_EQ(analysis.bucklingRange, c.range);
        EXPECT_EQ(StepOf(analysis, CriticalStress).formula, c.formula);
        EXPECT_LE(StepOf(analysis, CriticalStress).value, StepOf(analysis, YieldStrength).value);
    }
}

TEST(FullAnalysis, FailedChecksAreListedInTheVerdictAndTheRunGoesOn) {
    // μ 0,05 on Tr 28×5: ρ′ = atan(0,05/cos 15°) = 2,963° below γ 3,571°: not self-locking.
    // pdop 4: H = 400000/(π·255·4) = 124,8 mm, z = 25 > 10.
    // The nut of z′ = 25 threads is Hn = 5·27 + 8 = 143 mm tall, which lengthens the column to
    // lf = 325 + 143 + 25 = 493 (λ 175,3, n = 1,28 < 1,5); the typed ks 115 above
    // 0,577·285/1,5 = 109,63 is in the list too.
    const FullAnalysis analysis =
        Analyse({{ThreadFriction, "0,05"}}, {{AnalysisParameter::AllowableNutPressure, "4"},
                                             {AnalysisParameter::RequiredBucklingSafety, "1,5"}});
    EXPECT_EQ(analysis.steps.size(), kAnalysisSteps.size());
    std::vector<std::string> failed;
    for (const AnalysisStep* step : analysis.FailedChecks())
        failed.emplace_back(StepInfo(step->id).key);
    // The nut built with z′ = max(25, 8) threads is beyond ten as well. The side load Q/200 on
    // that column: σE = π²·200000/175,3² = 64,2 MPa, so the bending 100·493/1118,4 = 44,1 MPa
    // grows by 1/(1 − 50,30/64,2) = 4,6 to 203 MPa, past kc 180 before the torsion joins. As
    // drawn the column is 143 + 325 + 48 + 25 = 541 mm, longer than that lf.
    EXPECT_EQ(failed, (std::vector<std::string>{"allowable_torsion", "buckling_safety",
                                                "self_locking", "nut_threads", "nut_min_threads",
                                                "side_load_stress", "drawn_free_length"}));
    EXPECT_FALSE(analysis.Passed());
    EXPECT_EQ(StepOf(analysis, NutThreads).value, 25);
    EXPECT_EQ(CheckText(StepOf(analysis, NutThreads)),
              "z ≤ 10: 25 ≤ 10 — niespełniony: weź gwint o większej średnicy lub skoku");
    EXPECT_EQ(VerdictText(analysis),
              "Niespełnione warunki: Dopuszczalne naprężenia ks a stal śruby, "
              "Współczynnik bezpieczeństwa na wyboczenie, Samohamowność gwintu, Liczba zwojów "
              "nakrętki, Liczba czynnych zwojów nakrętki (co "
              "najmniej zmin), Naprężenia zastępcze w wysuniętej śrubie z siłą boczną, Długość "
              "swobodna śruby z wymiarów części.");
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

// A check whose limit is a parameter, held at its boundary: the limit typed as the default
// design's own value (to the last digit) is met, the next double on the failing side is not.
struct BoundaryCase {
    std::string name;
    AnalysisStepId step;
    AnalysisParameter limit;
    double failingSide; // +inf for "value ≥ limit", 0 for "value ≤ limit"
};

void PrintTo(const BoundaryCase& c, std::ostream* os) {
    *os << c.name;
}

class CheckBoundary : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(CheckBoundary, JustMetThenJustFailed) {
    const BoundaryCase& c = GetParam();
    const double value = StepOf(Analyse(), c.step).value;
    const AnalysisStep met = StepOf(Analyse({}, {{c.limit, ExactText(value)}}), c.step);
    ASSERT_EQ(met.check->limit, value);
    EXPECT_TRUE(met.check->passed);
    const double beyond = std::nextafter(value, c.failingSide);
    const AnalysisStep failed = StepOf(Analyse({}, {{c.limit, ExactText(beyond)}}), c.step);
    ASSERT_EQ(failed.check->limit, beyond);
    EXPECT_FALSE(failed.check->passed);
}

INSTANTIATE_TEST_SUITE_P(
    ParameterLimits, CheckBoundary,
    ::testing::Values(
        BoundaryCase{"buckling_nmin", BucklingSafety, AnalysisParameter::RequiredBucklingSafety,
                     INFINITY},
        BoundaryCase{"nut_shear_ktn", NutThreadShear, AnalysisParameter::AllowableNutShear, 0},
        BoundaryCase{"collar_pk", CollarPressure, AnalysisParameter::AllowableCollarPressure, 0},
        BoundaryCase{"lever_Lmax", LeverLimit, AnalysisParameter::LeverLengthLimit, 0}),
    [](const auto& info) { return info.param.name; });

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
        // A text that does not convert: the field named in Polish (InputErrorTest has them all).
        FailureCase{"EmptyHeight",
                    {{LiftHeight, ""}},
                    {},
                    "EConvertError",
                    "Pole h: puste, wpisz liczbę",
                    0},
        FailureCase{"LoadBeyondDouble",
                    {{Load, "1E400"}},
                    {},
                    "EOverflow",
                    "Pole Q: «1E400» wykracza poza zakres liczb",
                    0},
        // A modulus no steel has, named with its field.
        FailureCase{"ModulusBeyondSteel",
                    {{YoungsModulus, "1E308"}},
                    {},
                    "EOutOfRange",
                    "Moduł Younga E = 1E308 MPa poza zakresem stali śruby 190000–210000 MPa",
                    0},
        // Designs that cannot exist, refused before any step with the field named.
        FailureCase{"NegativeHeight",
                    {{LiftHeight, "-325"}},
                    {},
                    "EOutOfRange",
                    "Pełna analiza nie przyjmuje ujemnej wartości pola h",
                    0},
        FailureCase{"LoadZero",
                    {{Load, "0"}},
                    {},
                    "EOutOfRange",
                    "Pełna analiza wymaga wartości pola Q większej od zera",
                    0},
        FailureCase{"PitchZero",
                    {{Pitch, "0"}},
                    {},
                    "EOutOfRange",
                    "Pełna analiza wymaga wartości pola P większej od zera",
                    0},
        FailureCase{"TorsionZero",
                    {{AllowableTorsion, "0"}},
                    {},
                    "EOutOfRange",
                    "Pełna analiza wymaga wartości pola ks większej od zera",
                    0},
        FailureCase{"CompressionZero",
                    {{AllowableCompression, "0"}},
                    {},
                    "EOutOfRange",
                    "Pełna analiza wymaga wartości pola kc większej od zera",
                    0},
        FailureCase{"CoreDiameterZero",
                    {{CoreDiameter, "0"}},
                    {},
                    "EOutOfRange",
                    "Pełna analiza wymaga wartości pola d3 większej od zera",
                    0},
        FailureCase{"HeightZero",
                    {{LiftHeight, "0"}},
                    {},
                    "EOutOfRange",
                    "Pełna analiza wymaga wartości pola h większej od zera",
                    0},
        FailureCase{"ModulusZero",
                    {{YoungsModulus, "0"}},
                    {},
                    "EOutOfRange",
                    "Pełna analiza wymaga wartości pola E większej od zera",
                    0},
        FailureCase{"CoreAboveMajor",
                    {{CoreDiameter, "30"}},
                    {},
                    "EOutOfRange",
                    "Średnica rdzenia d3 musi być mniejsza od średnicy podziałowej d2: gwint o "
                    "d3 ≥ d2 nie istnieje",
                    0},
        FailureCase{"PitchDiameterZero",
                    {{PitchDiameter, "0"}},
                    {},
                    "EOutOfRange",
                    "Średnica rdzenia d3 musi być mniejsza od średnicy podziałowej d2: gwint o "
                    "d3 ≥ d2 nie istnieje",
                    0},
        FailureCase{"PitchDiameterAboveMajor",
                    {{PitchDiameter, "40"}},
                    {},
                    "EOutOfRange",
                    "Średnica podziałowa d2 musi być mniejsza od średnicy d: gwint o d2 ≥ d nie "
                    "istnieje",
                    0},
        FailureCase{"DEqualsD1",
                    {{NutMinorDiameter, "28"}},
                    {},
                    "EOutOfRange",
                    "Średnica D1 nakrętki musi być mniejsza od średnicy d",
                    0},
        FailureCase{"NutMinorAboveMajor",
                    {{NutMinorDiameter, "29"}},
                    {},
                    "EOutOfRange",
                    "Średnica D1 nakrętki musi być mniejsza od średnicy d",
                    0},
        FailureCase{"PitchAbovePitchDiameter",
                    {{Pitch, "30"}},
                    {},
                    "EOutOfRange",
                    "Skok P musi być mniejszy od średnicy podziałowej d2",
                    0},
        FailureCase{"CollarDiametersSwapped",
                    {{CollarOuterDiameter, "22"}, {CollarInnerDiameter, "50"}},
                    {},
                    "EOutOfRange",
                    "Średnica wewnętrzna Dw powierzchni oporowej musi być mniejsza od zewnętrznej "
                    "Dz",
                    0},
        // γ + ρ′ beyond 90° made the thread torque, the lever and the efficiency negative.
        FailureCase{"FrictionAndPitchBeyondARightAngle",
                    {{ThreadFriction, "50"}},
                    {},
                    "EOutOfRange",
                    "Współczynnik tarcia w gwincie mu = 50 poza zakresem 0–0,5",
                    0},
        FailureCase{"FrictionJustAboveTheRange",
                    {{ThreadFriction, "0,5001"}},
                    {},
                    "EOutOfRange",
                    "Współczynnik tarcia w gwincie mu = 0,5001 poza zakresem 0–0,5",
                    0},
        FailureCase{"ScrewBeyondTheMaterialTable",
                    {{MajorDiameter, "300"}},
                    {},
                    "EOutOfRange",
                    "Średnica d = 300 mm poza tablicą granicy plastyczności materiału E295 (do "
                    "250 mm)",
                    0},
        FailureCase{"UnknownNutMaterial",
                    {},
                    {{AnalysisParameter::NutMaterial, "CuSn"}},
                    "EOutOfRange",
                    "Nieznany materiał nakrętki: CuSn (do wyboru: CuSn12, EN-GJL-250, E295)",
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

namespace screwjack::testing {
namespace {

// The designs a machine-design teacher found the analysis passing, each as it should come out.
TEST(FullAnalysisReview, AShortColumnIsHeldToItsYieldStrength) {
    // lf 120: λ = 8·120/22,5 = 42,667; S235 (Re 225 for d 28): 225·(1 − 225·1820,44/7895684) =
    // 213,33 < Re, n = 213,33/50,301 = 4,241 < 5
    const FullAnalysis analysis = Analyse({}, {{AnalysisParameter::ScrewMaterial, "S235"},
                                               {AnalysisParameter::RequiredBucklingSafety, "5"},
                                               {AnalysisParameter::FreeLength, "120"}});
    EXPECT_NEAR(StepOf(analysis, CriticalStress).value, 213.33, 0.005);
    EXPECT_NEAR(StepOf(analysis, BucklingSafety).value, 4.241, 0.0005);
    EXPECT_FALSE(StepOf(analysis, BucklingSafety).check->passed);
    // E295 (Re 285): 266,27, below Re as well
    EXPECT_NEAR(StepOf(Analyse({}, {{AnalysisParameter::FreeLength, "120"}}), CriticalStress).value,
                266.27, 0.005);
}

TEST(FullAnalysisReview, AStrongerSteelNeverLowersTheCriticalStress) {
    // lf 280,8: λ = 99,84 for every material, below each λgr: σkr = Re·(1 − Re·9968/7895684) with
    // Re for d 28 gives S235 161,09, E295 182,46, C45 187,56, E335 191,65; n against 3,8: 3,202,
    // 3,627, 3,729, 3,810
    struct Expected {
        std::string material;
        double sigma, n;
    };
    const std::vector<Expected> byYield{{"S235", 161.09, 3.202},
                                        {"E295", 182.46, 3.627},
                                        {"C45", 187.56, 3.729},
                                        {"E335", 191.65, 3.810}};
    for (const Expected& e : byYield) {
        SCOPED_TRACE(e.material);
        const FullAnalysis analysis =
            Analyse({}, {{AnalysisParameter::ScrewMaterial, e.material},
                         {AnalysisParameter::RequiredBucklingSafety, "3,8"},
                         {AnalysisParameter::FreeLength, "280,8"}});
        EXPECT_NEAR(StepOf(analysis, CriticalStress).value, e.sigma, 0.005);
        EXPECT_NEAR(StepOf(analysis, BucklingSafety).value, e.n, 0.0005);
        EXPECT_EQ(StepOf(analysis, BucklingSafety).check->passed, e.material == "E335");
    }
}

TEST(FullAnalysisReview, TheTransitionSlendernessFollowsYoungsModulus) {
    // lf 371,25: λ = 132. E 190000, S235: λgr = π·√(380000/225) = 129,107 < λ → Euler,
    // π²·190000/132² = 107,62; E 210000: λgr = π·√(420000/225) = 135,73 > λ → Johnson
    const ParameterMap s235{{AnalysisParameter::ScrewMaterial, "S235"},
                            {AnalysisParameter::FreeLength, "371,25"}};
    const FullAnalysis analysis = Analyse({{YoungsModulus, "190000"}}, s235);
    EXPECT_NEAR(StepOf(analysis, SlendernessLimit).value, 129.107, 0.0005);
    EXPECT_EQ(analysis.bucklingRange, BucklingRange::Euler);
    EXPECT_NEAR(StepOf(analysis, CriticalStress).value, 107.62, 0.005);
    EXPECT_EQ(Analyse({{YoungsModulus, "210000"}}, s235).bucklingRange, BucklingRange::Johnson);
}

TEST(FullAnalysisReview, ASmallLoadGetsANutOfTheMinimumThreads) {
    // Q 0,5: H = 1,04 mm, z = 1; the nut is built with zmin = 8: Hn = 5·(8 + 2) + 2·4 = 58
    const FullAnalysis analysis = Analyse({{Load, "0,5"}});
    EXPECT_EQ(StepOf(analysis, NutThreads).value, 1);
    const AnalysisStep& built = StepOf(analysis, NutMinThreads);
    EXPECT_EQ(built.value, 8);
    EXPECT_EQ(built.substituted, "z′ = max(1, 8)");
    EXPECT_EQ(StepOf(analysis, NutFinalHeight).value, 58);
    EXPECT_EQ(StepOf(analysis, NutFinalHeight).substituted, "Hn = 5·(8 + 2) + 2·4");
    // z′ within the ten that share a load: zmin 10 passes, a pressure needing 11 fails (pdop 9,9:
    // H = 400000/(π·255·9,9) = 50,44, z 11)
    EXPECT_TRUE(StepOf(Analyse({{Load, "0,5"}}, {{AnalysisParameter::MinimumNutThreads, "10"}}),
                       NutMinThreads)
                    .check->passed);
    EXPECT_FALSE(
        StepOf(Analyse({}, {{AnalysisParameter::AllowableNutPressure, "9,9"}}), NutMinThreads)
            .check->passed);
}

TEST(FullAnalysisReview, ALeverTooLongForOnePersonSaysWhatItNeeds) {
    // Tr 60×9 under 100 kN: L = 2811,4 mm > 1000; three people at a 1000 mm lever
    const FullAnalysis analysis = Analyse({{MajorDiameter, "60"},
                                           {Pitch, "9"},
                                           {PitchDiameter, "55,5"},
                                           {CoreDiameter, "50"},
                                           {NutMinorDiameter, "51"},
                                           {Load, "100"}});
    const AnalysisStep& limit = StepOf(analysis, LeverLimit);
    EXPECT_FALSE(limit.check->passed);
    EXPECT_EQ(CheckText(limit), "L ≤ Lmax: 2811 ≤ 1000 — niespełniony: jedna osoba potrzebuje "
                                "dźwigni 2811 mm; przy dźwigni 1000 mm potrzeba 3 osób");
    // The same lever passes a limit of 2812 mm, and fails one of 2811.
    EXPECT_TRUE(StepOf(Analyse({{MajorDiameter, "60"},
                                {Pitch, "9"},
                                {PitchDiameter, "55,5"},
                                {CoreDiameter, "50"},
                                {NutMinorDiameter, "51"},
                                {Load, "100"}},
                               {{AnalysisParameter::LeverLengthLimit, "2812"}}),
                       LeverLimit)
                    .check->passed);
}

TEST(FullAnalysisReview, ALoadThatRunsDownByItselfIsSaidInWords) {
    // μ 0,05, μo 0: 20·12,75·tan(2,9628° − 3,5714°) = −2,707 N·m: the hand brakes 2,707 N·m
    const FullAnalysis analysis =
        Analyse({{ThreadFriction, "0,05"}}, {{AnalysisParameter::CollarFriction, "0"}});
    const AnalysisStep& lowering = StepOf(analysis, LoweringTorque);
    EXPECT_NEAR(lowering.value, 2.707, 0.0005);
    EXPECT_EQ(lowering.formula,
              "Tl = −(Q·(d2/2)·tan(ρ′ − γ) + To) — ciężar opada sam, ten moment go hamuje");
}

TEST(FullAnalysisReview, TheQuantitiesOfObliczStandBesideTheAnalysis) {
    const FullAnalysis analysis = Analyse();
    EXPECT_NEAR(StepOf(analysis, NutHeight).value, 41.609, 0.0005);
    EXPECT_NEAR(StepOf(analysis, ObliczNutHeight).value, 18.493, 0.0005);
    EXPECT_EQ(StepOf(analysis, NutFinalHeight).value, 63);
    EXPECT_EQ(StepOf(analysis, ObliczNutFinalHeight).value, 58);
    EXPECT_EQ(StepOf(analysis, ObliczFrictionAngle).value, 5.9);
    EXPECT_EQ(StepOf(analysis, ObliczCriticalStress).value, 102.552);
}

} // namespace
} // namespace screwjack::testing
