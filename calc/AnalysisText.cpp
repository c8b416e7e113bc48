#include "AnalysisText.h"

#include "AnalysisNumber.h"

#include <string_view>

namespace screwjack {
namespace {

std::string_view RelationSign(Comparison comparison) {
    switch (comparison) {
    case Comparison::Below:
        return " < ";
    case Comparison::AtMost:
        return " ≤ ";
    case Comparison::AtLeast:
        break;
    }
    return " ≥ ";
}

} // namespace

std::string ResultText(const AnalysisStep& step) {
    std::string text = FormatAnalysisNumber(step.value);
    if (step.unit.empty()) return text;
    if (step.unit != "°") text += ' ';
    return text += step.unit;
}

std::string CheckText(const AnalysisStep& step) {
    const AnalysisCheck& check = *step.check;
    std::string text = std::string(check.condition) + ": " + FormatAnalysisNumber(step.value) +
                       std::string(RelationSign(check.comparison)) +
                       FormatAnalysisNumber(check.limit);
    if (check.passed) return text + " — spełniony";
    return text + " — niespełniony: " + std::string(check.advice);
}

std::string_view BucklingAdvice(BucklingRange range) {
    if (range == BucklingRange::Euler)
        return "zwiększ średnicę rdzenia d3 albo skróć słup (mniejsze h); na hiperboli Eulera "
               "mocniejszy materiał nie pomaga";
    return "zwiększ średnicę rdzenia d3 albo weź mocniejszy materiał";
}

std::string FailedChecksCountText(std::size_t count) {
    // Polish plural: 1 warunek; 2–4 (not 12–14) warunki; otherwise warunków.
    const std::size_t ones = count % 10, tens = count % 100 / 10;
    std::string text = std::to_string(count);
    if (count == 1) return text + " niespełniony warunek";
    if (ones >= 2 && ones <= 4 && tens != 1) return text + " niespełnione warunki";
    return text + " niespełnionych warunków";
}

std::string VerdictText(const FullAnalysis& analysis) {
    const std::vector<const AnalysisStep*> failed = analysis.FailedChecks();
    std::string text;
    if (failed.empty()) {
        text = "Wszystkie warunki spełnione.";
    } else {
        text = "Niespełnione warunki: ";
        for (std::size_t k = 0; k < failed.size(); ++k) {
            if (k > 0) text += ", ";
            text += failed[k]->label;
        }
        text += ".";
    }
    for (const std::string& warning : analysis.warnings)
        text += " " + warning;
    return text;
}

} // namespace screwjack
