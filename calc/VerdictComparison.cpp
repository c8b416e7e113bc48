#include "VerdictComparison.h"

#include "AnalysisNumber.h"

namespace screwjack {
namespace {

std::string FailedLabels(const FullAnalysis& analysis) {
    std::string labels;
    for (const AnalysisStep* step : analysis.FailedChecks())
        labels.append(labels.empty() ? "" : ", ").append(step->label);
    return labels;
}

} // namespace

std::string VerdictComparison(CheckVerdict check, const FullAnalysis& analysis,
                              bool analysisFailed) {
    if (check == CheckVerdict::Error || analysisFailed)
        return "Popraw dane: błąd w danych zatrzymuje obliczenia, zanim dadzą werdykt.";
    const bool analysisPassed = analysis.Passed();
    if (check == CheckVerdict::Passed && analysisPassed) return "Oba obliczenia przyjmują projekt.";
    if (check == CheckVerdict::Failed && !analysisPassed) {
        return "Oba obliczenia odrzucają projekt; „Oblicz” staje na pierwszym niespełnionym "
               "warunku, pełna analiza sprawdza wszystkie.";
    }
    if (check == CheckVerdict::Failed) {
        return "„Oblicz” trzyma się zakresów przykładu obliczeniowego (λ 100–150, n 1,5–3,5, kąt "
               "tarcia 5°54′), a pełna analiza liczy każdy projekt swoimi wzorami i parametrami, "
               "więc go przyjmuje.";
    }
    const AnalysisStep* buckling = analysis.Find(AnalysisStepId::BucklingSafety);
    if (buckling && buckling->check && !buckling->check->passed) {
        return "„Oblicz” przyjmuje współczynnik bezpieczeństwa na wyboczenie 1,5–3,5, a pełna "
               "analiza wymaga n ≥ nmin = " +
               FormatAnalysisNumber(buckling->check->limit) +
               " (niespełnione: " + FailedLabels(analysis) + ").";
    }
    return "Pełna analiza sprawdza warunki, których „Oblicz” nie liczy, i nie przyjmuje: " +
           FailedLabels(analysis) + ".";
}

} // namespace screwjack
