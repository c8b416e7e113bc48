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
