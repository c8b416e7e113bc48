// The inputs that decide whether a jack is safe: a thread that can exist, allowables the steel
// can carry, the column as long as it really is, the nut pair's own allowables, threads of several
// starts. Expected values are worked by hand from the rules' sources, named beside each.
#include "AnalysisText.h"
#include "DesignFixtures.h"
#include "Exceptions.h"
#include "FullAnalysis.h"
#include "ScrewMaterials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace screwjack::testing {
namespace {

using enum FieldName;
using enum AnalysisStepId;
using Fields = std::map<FieldName, std::string>;
using ParameterMap = std::map<AnalysisParameter, std::string>;

FullAnalysis Analyse(const Fields& fields = {}, const ParameterMap& parameters = {}) {
    AnalysisParameterTexts texts;
    for (const auto& [parameter, text] : parameters)
        texts.Set(parameter, text);
    FullAnalysis analysis;
    AnalyseJack(MapFields(fields), texts, analysis);
    return analysis;
}

const AnalysisStep& StepOf(const FullAnalysis& analysis, AnalysisStepId id) {
    const AnalysisStep* step = analysis.Find(id);
    if (!step) throw std::runtime_error("step not made: " + std::string(StepInfo(id).key));
    return *step;
}

// The refusal's message, or "" when the design is analysed; a refused design makes no step.
std::string Refusal(const Fields& fields, const ParameterMap& parameters = {}) {
    AnalysisParameterTexts texts;
    for (const auto& [parameter, text] : parameters)
        texts.Set(parameter, text);
    FullAnalysis analysis;
    try {
        AnalyseJack(MapFields(fields), texts, analysis);
    } catch (const Exception& refused) {
        // A design that cannot exist (EOutOfRange) or a parameter beyond its range (EInputError
        // of that kind); any other failure is no refusal.
        if (std::string_view(refused.KindName()) != "EOutOfRange") throw;
        EXPECT_TRUE(analysis.steps.empty()) << refused.Message();
        return refused.Message();
    }
    return "";
}

// The rows of the review, each as the analysis must now take it.

TEST(ReviewRows, ACoreWiderThanTheNutBoreIsRefused) {
    // Tr 28×5 has D1 = 23; a core of 25,4 could never pass through the nut.
    EXPECT_EQ(Refusal({{LiftHeight, "200"}, {CoreDiameter, "25,4"}}),
              "Średnica rdzenia d3 musi być mniejsza od średnicy D1 nakrętki: rdzeń śruby nie "
              "przejdzie przez otwór nakrętki");
    EXPECT_EQ(Refusal({{NutMinorDiameter, "0"}}),
              "Średnica rdzenia d3 musi być mniejsza od średnicy D1 nakrętki: rdzeń śruby nie "
              "przejdzie przez otwór nakrętki");
}

TEST(ReviewRows, AllowablesAboveWhatTheSteelCarriesFail) {
    // S235 for d 28 (16 < d ≤ 40): Re 225 (EN 10025-2). kc 400 > 225/1,5 = 150;
    // ks 400 > 0,577·225/1,5 = 86,55.
    const FullAnalysis analysis = Analyse({{LiftHeight, "50"},
                                           {Load, "15"},
                                           {ThreadFriction, "0,5"},
                                           {CollarOuterDiameter, "250"},
                                           {CollarInnerDiameter, "22"},
                                           {AllowableCompression, "400"},
                                           {AllowableTorsion, "400"}},
                                          {{AnalysisParameter::CollarFriction, "0,5"},
                                           {AnalysisParameter::HandForce, "1000"},
                                           {AnalysisParameter::ScrewMaterial, "S235"}});
    const AnalysisStep& compression = StepOf(analysis, CompressionAllowable);
    EXPECT_EQ(compression.check->limit, 150);
    EXPECT_FALSE(compression.check->passed);
    const AnalysisStep& torsion = StepOf(analysis, TorsionAllowable);
    EXPECT_NEAR(torsion.check->limit, 86.55, 1e-9);
    EXPECT_FALSE(torsion.check->passed);
    EXPECT_FALSE(analysis.Passed());
}

TEST(ReviewRows, AModulusNoSteelHasIsRefusedNamingTheField) {
    EXPECT_EQ(Refusal({{YoungsModulus, "2000000"}}),
              "Moduł Younga E = 2000000 MPa poza zakresem stali śruby 190000–210000 MPa");
}

// Free-length rule, worked by hand: Tr 18×4 (d2 16, d3 13,5, D1 14), h 100, Q 5, Dz 80, Dw 30,
// E295 (Re 285 for d ≤ 40), the defaults otherwise.
//   H = 4·5000·4/(π·(18² − 14²)·12) = 80000/4825,5 = 16,58 mm, z = 5, z′ = 8, Hn = 4·10 + 8 = 48
//   lf = 100 + 48 + 80/2 = 188 (the lift, the whole nut, a head half as tall as Dz)
//   lw = 2·188 = 376 (fixed in the nut, free at the crown: Shigley table 4-2)
//   λ = 376/(13,5/4) = 111,407 < λgr 117,69: Johnson, σkr = 285·(1 − 285·12411,6/7895684) =
//   157,318; σc = 5000/143,139 = 34,931; n = 4,5037 < 5. With l = 1,2·h = 120 the old analysis
//   passed this jack at n = 6,67.
TEST(ReviewRows, TheRealFreeLengthFailsAJackTheLiftAlonePassed) {
    const Fields tr18{{LiftHeight, "100"},        {Load, "5"},
                      {MajorDiameter, "18"},      {Pitch, "4"},
                      {PitchDiameter, "16"},      {CoreDiameter, "13,5"},
                      {NutMinorDiameter, "14"},   {CollarOuterDiameter, "80"},
                      {CollarInnerDiameter, "30"}};
    const FullAnalysis analysis = Analyse(tr18);
    EXPECT_EQ(StepOf(analysis, FreeLength).value, 188);
    EXPECT_EQ(StepOf(analysis, FreeLength).substituted, "lf = 100 + 48 + 80/2");
    EXPECT_EQ(StepOf(analysis, BucklingLength).value, 376);
    EXPECT_NEAR(StepOf(analysis, Slenderness).value, 111.407, 0.0005);
    EXPECT_NEAR(StepOf(analysis, CriticalStress).value, 157.318, 0.0005);
    const AnalysisStep& n = StepOf(analysis, BucklingSafety);
    EXPECT_NEAR(n.value, 4.5037, 0.00005);
    EXPECT_FALSE(n.check->passed);
    // Guided at the crown the same column buckles over lf itself: λ 55,70, n = 7,36.
    const FullAnalysis guided = Analyse(tr18, {{AnalysisParameter::ColumnEnds, "guided"}});
    EXPECT_EQ(StepOf(guided, BucklingLength).value, 188);
    EXPECT_EQ(StepOf(guided, BucklingLength).formula, "lw = lf — korona prowadzona");
    EXPECT_TRUE(StepOf(guided, BucklingSafety).check->passed);
    // A typed lf, measured on the drawing, wins over the rule.
    const FullAnalysis typed = Analyse(tr18, {{AnalysisParameter::FreeLength, "120"}});
    EXPECT_EQ(StepOf(typed, FreeLength).value, 120);
    EXPECT_EQ(StepOf(typed, FreeLength).formula, "lf — podana");
    EXPECT_NEAR(StepOf(typed, BucklingSafety).value, 6.67, 0.005);
}

// Grey cast iron nut EN-GJL-250 (Rm 250, EN 1561), h 150, Q 15, Tr 28×5, worked by hand:
//   kn = 250/6 = 41,667 (Unwin's factor 6 for a load repeated in one direction); kt = ktn =
//   0,6·41,667 = 25; pdop = 5 (steel on cast iron, the lower of Shigley table 8-4 and the
//   Polish tables after Iwanow)
//   H = 4·15000·5/(π·255·5) = 74,896, z = 15 > 10: this nut needs a larger thread
//   D4 = 28,5; Dn = max(√(4·1,3·15000/(π·41,667) + 28,5²), 28,5 + 2·8) = max(37,52, 44,5)
//   Dk = max(√(4·15000/(π·41,667) + 44,5²), 44,5 + 16) = max(49,38, 60,5); hk = max(4,29, 8)
TEST(ReviewRows, ACastIronNutIsBrittleAndCastable) {
    const FullAnalysis analysis = Analyse({{LiftHeight, "150"}, {Load, "15"}},
                                          {{AnalysisParameter::NutMaterial, "EN-GJL-250"}});
    EXPECT_NEAR(StepOf(analysis, NutAllowableStress).value, 41.667, 0.0005);
    EXPECT_NEAR(StepOf(analysis, NutHeight).value, 74.896, 0.0005);
    EXPECT_EQ(StepOf(analysis, NutThreads).value, 15);
    EXPECT_FALSE(StepOf(analysis, NutThreads).check->passed);
    EXPECT_NEAR(StepOf(analysis, NutThreadShear).check->limit, 25, 1e-9);
    EXPECT_EQ(StepOf(analysis, NutOuterDiameter).value, 44.5);
    EXPECT_EQ(StepOf(analysis, NutFlangeDiameter).value, 60.5);
    EXPECT_EQ(StepOf(analysis, NutFlangeHeight).value, 8);
    // A pdop and ktn typed by the user still win.
    const FullAnalysis typed = Analyse({{LiftHeight, "150"}, {Load, "15"}},
                                       {{AnalysisParameter::NutMaterial, "EN-GJL-250"},
                                        {AnalysisParameter::AllowableNutPressure, "12"},
                                        {AnalysisParameter::AllowableNutShear, "20"}});
    EXPECT_EQ(StepOf(typed, NutThreads).value, 7); // H = 31,21 mm
    EXPECT_EQ(StepOf(typed, NutThreadShear).check->limit, 20);
}

TEST(ReviewRows, AnInformationalStepNeverStopsTheAnalysis) {
    // h 0,0001: "Oblicz"'s own λ = 2·1,2·0,0001/5,625 rounds to 0 and its σkr overflows; the
    // step is left out, every other one is made.
    const FullAnalysis analysis = Analyse({{LiftHeight, "0,0001"}});
    EXPECT_EQ(analysis.Find(ObliczCriticalStress), nullptr);
    EXPECT_EQ(analysis.steps.size(), kAnalysisSteps.size() - 1);
    EXPECT_NE(analysis.Find(ObliczNutFinalHeight), nullptr);
}

// Stub column after EN 1993-1-1, §6.3.1.2(4): h 50, Q 30, Dz 60 with the 60 mm the review used
// (lf typed). λ = 120/5,625 = 21,333; λ1 = π·√(200000/285) = 83,22, λ̄ = 0,2563 > 0,2, but
// σE = π²·200000/21,333² = 4337,2 and σc = 30000/397,608 = 75,452: σc/σE = 0,01740 ≤ 0,04, so
// buckling is not the mode: n = 280,32/75,452 = 3,715 is shown without a check, and the core is
// held by σz < kc (132,79 < 180).
TEST(ReviewRows, AStubColumnIsHeldInCompressionNotBuckling) {
    const FullAnalysis analysis =
        Analyse({{LiftHeight, "50"}, {Load, "30"}, {CollarOuterDiameter, "60"}},
                {{AnalysisParameter::FreeLength, "60"}});
    const AnalysisStep& n = StepOf(analysis, BucklingSafety);
    EXPECT_NEAR(n.value, 3.715, 0.0005);
    EXPECT_FALSE(n.check.has_value());
    EXPECT_NE(std::string(n.formula).find("słup krępy"), std::string::npos);
    EXPECT_EQ(n.substituted, "n = 280,3/75,45; λ̄ = 0,2563, σc/σE = 0,0174");
    const AnalysisStep& core = StepOf(analysis, EquivalentStress);
    EXPECT_NEAR(core.value, 132.79, 0.005);
    EXPECT_TRUE(core.check->passed);
    // By the rule's own free length (lf = 50 + 83 + 30 = 163, λ 57,96, σc/σE = 0,128) the same
    // jack is a column, and buckling governs: n = 3,32 < 5.
    const AnalysisStep column = StepOf(
        Analyse({{LiftHeight, "50"}, {Load, "30"}, {CollarOuterDiameter, "60"}}), BucklingSafety);
    EXPECT_NEAR(column.value, 3.3193, 0.00005);
    EXPECT_FALSE(column.check->passed);
}

TEST(StubColumn, TheEulerShareOfFourHundredthsIsTheBoundary) {
    // Default design: σc = 20000/397,608 = 50,301; σc/σE = σc·λ²/(π²·E) = 0,04 at
    // λ = π·√(0,04·200000/50,301) = 39,62, lf = λ·5,625/2. λ̄ there is 0,476 > 0,2.
    const double sigmaC = 20000 / (M_PI * 22.5 * 22.5 / 4);
    const double lf = M_PI * std::sqrt(0.04 * 200000 / sigmaC) * 5.625 / 2;
    const auto checked = [](double length) {
        return StepOf(Analyse({}, {{AnalysisParameter::FreeLength, ExactText(length)}}),
                      BucklingSafety)
            .check.has_value();
    };
    EXPECT_FALSE(checked(lf * (1 - 1e-12)));
    EXPECT_TRUE(checked(lf * (1 + 1e-12)));
}

// Two-start Tr 28×10 (P5), the default fields otherwise, worked by hand:
//   Ph = 2·5 = 10; γ = atan(10/(π·25,5)) = 7,1153° > ρ′ 5,9106°: not self-locking
//   Tt = 20·12,75·tan 13,0259° = 58,993; T = 58,993 + 54 = 112,993
//   ηt = tan 7,1153°/tan 13,0259° = 0,53957; η = 20·10/(2π·112,993) = 0,28171
TEST(ThreadStarts, TwoStartsLiftTwoPitchesATurn) {
    const FullAnalysis analysis = Analyse({}, {{AnalysisParameter::ThreadStarts, "2"}});
    EXPECT_EQ(StepOf(analysis, Lead).value, 10);
    EXPECT_NEAR(StepOf(analysis, LeadAngle).value, 7.1153, 0.00005);
    EXPECT_FALSE(StepOf(analysis, SelfLocking).check->passed);
    EXPECT_NEAR(StepOf(analysis, ThreadTorque).value, 58.993, 0.0005);
    EXPECT_NEAR(StepOf(analysis, ThreadEfficiency).value, 0.53957, 0.000005);
    EXPECT_NEAR(StepOf(analysis, JackEfficiency).value, 0.28171, 0.000005);
    // The nut's threads count pitches, whatever the starts.
    EXPECT_EQ(StepOf(analysis, NutThreads).value, 9);
}

TEST(ThreadStarts, OneToFourWholeStartsOnly) {
    for (const char* starts : {"1", "4"})
        EXPECT_EQ(Refusal({}, {{AnalysisParameter::ThreadStarts, starts}}), "") << starts;
    EXPECT_EQ(Refusal({}, {{AnalysisParameter::ThreadStarts, "5"}}),
              "Parametr nw (liczba wejść (zwojów) gwintu) = 5 poza zakresem 1–4");
    EXPECT_EQ(Refusal({}, {{AnalysisParameter::ThreadStarts, ExactText(std::nextafter(4.0, 5))}}),
              "Parametr nw (liczba wejść (zwojów) gwintu) = 4,0000000000000009 poza zakresem 1–4");
    EXPECT_EQ(Refusal({}, {{AnalysisParameter::ThreadStarts, "1,5"}}),
              "Parametr nw (liczba wejść (zwojów) gwintu) = 1,5 musi być liczbą całkowitą");
}

// Each refusal at its boundary: the limit itself (or the last value before it) allowed, the next
// double beyond refused.
struct RefusalBoundary {
    std::string name;
    FieldName field;
    double allowed, refused;
    std::string message; // of the refused one
};

void PrintTo(const RefusalBoundary& c, std::ostream* os) {
    *os << c.name;
}

class RefusalAtItsBoundary : public ::testing::TestWithParam<RefusalBoundary> {};

TEST_P(RefusalAtItsBoundary, AllowedThenRefused) {
    const RefusalBoundary& c = GetParam();
    EXPECT_EQ(Refusal({{c.field, ExactText(c.allowed)}}), "");
    EXPECT_EQ(Refusal({{c.field, ExactText(c.refused)}}), c.message);
}

const std::string kCoreThroughBore = "Średnica rdzenia d3 musi być mniejsza od średnicy D1 "
                                     "nakrętki: rdzeń śruby nie przejdzie przez otwór nakrętki";
const std::string kBoreBelowFlanks = "Średnica D1 nakrętki musi być mniejsza od średnicy "
                                     "podziałowej d2: gwint o D1 ≥ d2 nie istnieje";

INSTANTIATE_TEST_SUITE_P(
    Fields, RefusalAtItsBoundary,
    ::testing::Values(
        // Tr 28×5: d3 22,5 < D1 23 < d2 25,5 < d 28
        RefusalBoundary{"CoreBelowBore", CoreDiameter, std::nextafter(23.0, 0), 23,
                        kCoreThroughBore},
        RefusalBoundary{"BoreAboveCore", NutMinorDiameter, std::nextafter(22.5, 30), 22.5,
                        kCoreThroughBore},
        RefusalBoundary{"BoreBelowPitchDiameter", NutMinorDiameter, std::nextafter(25.5, 0), 25.5,
                        kBoreBelowFlanks},
        RefusalBoundary{"PitchDiameterAboveBore", PitchDiameter, std::nextafter(23.0, 30), 23,
                        kBoreBelowFlanks},
        RefusalBoundary{"ModulusTop", YoungsModulus, 210000, std::nextafter(210000.0, 1e6),
                        "Moduł Younga E = 210000,00000000003 MPa poza zakresem stali śruby "
                        "190000–210000 MPa"},
        RefusalBoundary{"ModulusBottom", YoungsModulus, 190000, std::nextafter(190000.0, 0),
                        "Moduł Younga E = 189999,99999999997 MPa poza zakresem stali śruby "
                        "190000–210000 MPa"},
        RefusalBoundary{
            "ThreadFriction", ThreadFriction, 0.5, std::nextafter(0.5, 1),
            "Współczynnik tarcia w gwincie mu = 0,5000000000000001 poza zakresem 0–0,5"},
        // E295's table ends at 250 mm (EN 10025-2); just above, d is named as typed.
        RefusalBoundary{"LastBand", MajorDiameter, 250, std::nextafter(250.0, 300),
                        "Średnica d = 250,00000000000003 mm poza tablicą granicy plastyczności "
                        "materiału E295 (do 250 mm)"}),
    [](const auto& info) { return info.param.name; });

// The checks of the typed allowables against the screw's steel at their limits. kc and ks are
// whole numbers: E295 for d 28 (Re 285): kc ≤ 190, ks ≤ 0,577·285/1,5 = 109,63.
TEST(AllowablesAgainstTheSteel, JustMetThenJustFailed) {
    const auto passed = [](FieldName field, const char* text, AnalysisStepId id) {
        return StepOf(Analyse({{field, text}}), id).check->passed;
    };
    EXPECT_TRUE(passed(AllowableCompression, "190", CompressionAllowable));
    EXPECT_FALSE(passed(AllowableCompression, "191", CompressionAllowable));
    EXPECT_TRUE(passed(AllowableTorsion, "109", TorsionAllowable));
    EXPECT_FALSE(passed(AllowableTorsion, "110", TorsionAllowable));
    // The limit follows the material and the diameter: C45 for d 28 has Re 305 (EN 10083-2),
    // so kc 203 ≤ 203,33 passes there.
    EXPECT_TRUE(StepOf(Analyse({{AllowableCompression, "203"}},
                               {{AnalysisParameter::ScrewMaterial, "C45"}}),
                       CompressionAllowable)
                    .check->passed);
}

// Every band of every screw steel at its upper diameter and the next double above, with the
// standard's value: EN 10025-2 (S235, E295, E335) and EN 10083-2 +N (C45).
struct MaterialBands {
    std::string name;
    std::vector<double> yield; // for d ≤ 16, 40, 63, 80, 100, 150, 200, 250 mm
};

void PrintTo(const MaterialBands& c, std::ostream* os) {
    *os << c.name;
}

class YieldBands : public ::testing::TestWithParam<MaterialBands> {};

TEST_P(YieldBands, EachBandHoldsToItsUpperDiameter) {
    const MaterialBands& c = GetParam();
    const ScrewMaterial& material = *FindScrewMaterial(c.name);
    const std::vector<double> upTo{16, 40, 63, 80, 100, 150, 200, 250};
    for (std::size_t k = 0; k < upTo.size(); ++k) {
        SCOPED_TRACE(upTo[k]);
        EXPECT_EQ(YieldStrengthFor(material, upTo[k]), c.yield[k]);
        const std::optional<double> next =
            k + 1 < upTo.size() ? c.yield[k + 1] : std::optional<double>();
        EXPECT_EQ(YieldStrengthFor(material, std::nextafter(upTo[k], 1000)), next);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steels, YieldBands,
    ::testing::Values(MaterialBands{"S235", {235, 225, 215, 215, 215, 195, 185, 175}},
                      MaterialBands{"E295", {295, 285, 275, 265, 255, 245, 235, 225}},
                      MaterialBands{"E335", {335, 325, 315, 305, 295, 275, 265, 255}},
                      MaterialBands{"C45", {340, 305, 305, 305, 305, 275, 275, 275}}),
    [](const auto& info) { return info.param.name; });

TEST(YieldBands, TheAnalysisTakesTheBandOfTheThreadsDiameter) {
    // Tr 16×4 (d2 14, d3 11,5, D1 12) is at the first band's end: E295 295 MPa; a d just above
    // 16 is in the next band, 285. Tr 40×7 (d2 36,5, d3 32, D1 33) ends the second: 285.
    const Fields tr16{{MajorDiameter, "16"},
                      {Pitch, "4"},
                      {PitchDiameter, "14"},
                      {CoreDiameter, "11,5"},
                      {NutMinorDiameter, "12"}};
    EXPECT_EQ(StepOf(Analyse(tr16), YieldStrength).value, 295);
    Fields above = tr16;
    above[MajorDiameter] = ExactText(std::nextafter(16.0, 20));
    EXPECT_EQ(StepOf(Analyse(above), YieldStrength).value, 285);
    const Fields tr40{{MajorDiameter, "40"},
                      {Pitch, "7"},
                      {PitchDiameter, "36,5"},
                      {CoreDiameter, "32"},
                      {NutMinorDiameter, "33"}};
    EXPECT_EQ(StepOf(Analyse(tr40), YieldStrength).value, 285);
    EXPECT_EQ(
        StepOf(Analyse(tr40, {{AnalysisParameter::ScrewMaterial, "S235"}}), YieldStrength).value,
        225);
}

TEST(NutThreads, AFractionalZminIsShownAsTheWholeThreadsUsed) {
    // Q 0,5: z = 1; zmin 7,5 builds ⌈7,5⌉ = 8 threads, and the formula shows 8, not 7,5.
    const AnalysisStep built = StepOf(
        Analyse({{Load, "0,5"}}, {{AnalysisParameter::MinimumNutThreads, "7,5"}}), NutMinThreads);
    EXPECT_EQ(built.value, 8);
    EXPECT_EQ(built.formula, "z′ = max(z, ⌈zmin⌉)");
    EXPECT_EQ(built.substituted, "z′ = max(1, 8)");
}

TEST(ThreadProfile, ACustomThreadOffTheIsoProfileIsWarnedOf) {
    // Tr 28×5 after ISO 2904: d2 25,5, d3 = 28 − 5 − 2·0,25 = 22,5, D1 23. A d3 0,1 mm off is
    // within the tolerance; 0,11 mm is not.
    EXPECT_TRUE(Analyse({{CoreDiameter, "22,4"}}).warnings.empty());
    const FullAnalysis off = Analyse({{CoreDiameter, "22,39"}});
    ASSERT_EQ(off.warnings.size(), 1u);
    EXPECT_EQ(off.warnings[0], "Uwaga: gwint Tr 28×5 odbiega od zarysu ISO 2904 o więcej niż "
                               "0,1 mm: d3 = 22,39 mm (wg normy 22,5 mm).");
    EXPECT_NE(VerdictText(off).find(off.warnings[0]), std::string::npos);
    // Every row of the thread table lies on the profile.
    EXPECT_TRUE(Analyse().warnings.empty());
}

} // namespace
} // namespace screwjack::testing
