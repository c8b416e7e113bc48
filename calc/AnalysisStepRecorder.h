#pragma once

#include "FiniteValue.h"
#include "FullAnalysis.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace screwjack {

// The parts joined in one allocation: a filled-in formula has up to a dozen of them.
inline std::string Concat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts)
        size += part.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts)
        text += part;
    return text;
}

inline bool Holds(double value, Comparison comparison, double limit) {
    switch (comparison) {
    case Comparison::Below:
        return value < limit;
    case Comparison::AtMost:
        return value <= limit;
    case Comparison::AtLeast:
        break;
    }
    return value >= limit;
}

// Adds the steps of the full analysis, each value required finite.
class StepRecorder {
  public:
    explicit StepRecorder(FullAnalysis& analysis) : analysis_(analysis) {
        analysis_.steps.reserve(kAnalysisSteps.size());
    }

    double Add(AnalysisStepId id, std::string_view formula, std::string substituted, double value) {
        const AnalysisStepInfo& info = StepInfo(id);
        analysis_.steps.push_back({id, info.label, formula, std::move(substituted),
                                   RequireFinite(value), info.unit, std::nullopt});
        return value;
    }

    // A step whose value is held against a limit.
    double Check(AnalysisStepId id, std::string_view formula, std::string substituted, double value,
                 std::string_view condition, Comparison comparison, double limit,
                 std::string advice) {
        Add(id, formula, std::move(substituted), value);
        analysis_.steps.back().check =
            AnalysisCheck{condition, comparison, RequireFinite(limit),
                          Holds(value, comparison, limit), std::move(advice)};
        return value;
    }

  private:
    FullAnalysis& analysis_;
};

} // namespace screwjack
