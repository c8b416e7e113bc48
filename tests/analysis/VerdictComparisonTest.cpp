#include "VerdictComparison.h"
#include "AnalysisNumber.h"
#include "DesignFixtures.h"
#include "FullAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace screwjack::testing {
namespace {

using enum FieldName;
using enum AnalysisStepId;

struct ComparisonCase {
    std::string name;
    CheckVerdict check; // how "Oblicz" ended for the design
    std::map<FieldName, std::string> fields;
    std::string nmin;
    std::string sentence;
    bool lfAsDrawn = true;
};

class VerdictComparisons : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(VerdictComparisons, SayWhyTheTwoVerdictsAgreeOrDiffer) {
    const ComparisonCase& c = GetParam();
    AnalysisParameterTexts parameters;
    parameters.Set(AnalysisParameter::RequiredBucklingSafety, c.nmin);
    FullAnalysis analysis;
    AnalyseJack(MapFields(c.fields), parameters, analysis);
    // The design with lf typed as its column is drawn, as the check drawn_free_length asks.
    if (c.lfAsDrawn) {
        parameters.Set(AnalysisParameter::FreeLength,
                       FormatAnalysisNumber(std::ceil(analysis.Find(DrawnFreeLength)->value)));
        analysis = FullAnalysis{};
        AnalyseJack(MapFields(c.fields), parameters, analysis);
    }
    EXPECT_EQ(VerdictComparison(c.check, analysis, false), c.sentence);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VerdictComparisons,
    ::testing::Values(
        // The default design: n = 1,82 on the rule's free length, short of nmin 5, ks 115 MPa
        // above E295's 0,577·285/1,5 = 109,6 MPa, and the column as drawn longer than that
        // rule's; "Oblicz" passes it.
        ComparisonCase{"ObliczPassesTheAnalysisAsksMoreBucklingSafety",
                       CheckVerdict::Passed,
                       {},
                       "5",
                       "„Oblicz” przyjmuje współczynnik bezpieczeństwa na wyboczenie 1,5–3,5, a "
                       "pełna analiza wymaga n ≥ nmin = 5 (niespełnione: Dopuszczalne naprężenia "
                       "ks a stal śruby, Współczynnik bezpieczeństwa na wyboczenie, Długość "
                       "swobodna śruby z wymiarów części).",
                       false},
        // ks 105 MPa within the steel; h 250 mm keeps the column as drawn (386 mm) stiff
        // enough for nmin 1,4 and for the side load.
        ComparisonCase{"BothPass",
                       CheckVerdict::Passed,
                       {{AllowableTorsion, "105"}, {LiftHeight, "250"}},
                       "1,4",
                       "Oba obliczenia przyjmują projekt."},
        // h = 150 mm, Q = 15 kN: λ below the window of "Oblicz"; the analysis passes with ks
        // 105 MPa and nmin 3.
        ComparisonCase{"ObliczRefusesASlendernessTheAnalysisTakes",
                       CheckVerdict::Failed,
                       {{LiftHeight, "150"}, {Load, "15"}, {AllowableTorsion, "105"}},
                       "3",
                       "„Oblicz” trzyma się zakresów przykładu obliczeniowego (λ 100–150, n "
                       "1,5–3,5, kąt tarcia 5°54′), a pełna analiza liczy każdy projekt swoimi "
                       "wzorami i parametrami, więc go przyjmuje."},
        ComparisonCase{"BothRefuse",
                       CheckVerdict::Failed,
                       {{Load, "40"}},
                       "5",
                       "Oba obliczenia odrzucają projekt; „Oblicz” staje na pierwszym "
                       "niespełnionym warunku, pełna analiza sprawdza wszystkie."},
        // Dz = 40 mm presses the crown with 4·20000/(π·(40² − 22²)) = 22,8 MPa > pk 17, which
        // "Oblicz" does not check; with ks 105 MPa, h 200 mm and nmin 1,4 every other check is
        // met.
        ComparisonCase{
            "TheAnalysisChecksWhatObliczDoesNot",
            CheckVerdict::Passed,
            {{CollarOuterDiameter, "40"}, {AllowableTorsion, "105"}, {LiftHeight, "200"}},
            "1,4",
            "Pełna analiza sprawdza warunki, których „Oblicz” nie liczy, i nie "
            "przyjmuje: Nacisk na powierzchni oporowej korony."}),
    [](const auto& info) { return info.param.name; });

TEST(VerdictComparisons, AnErrorAsksForTheDataFirst) {
    const FullAnalysis none;
    EXPECT_EQ(VerdictComparison(CheckVerdict::Error, none, false),
              "Popraw dane: błąd w danych zatrzymuje obliczenia, zanim dadzą werdykt.");
    EXPECT_EQ(VerdictComparison(CheckVerdict::Passed, none, true),
              "Popraw dane: błąd w danych zatrzymuje obliczenia, zanim dadzą werdykt.");
}

} // namespace
} // namespace screwjack::testing
