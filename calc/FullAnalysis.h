#pragma once

#include "AnalysisParameters.h"
#include "AnalysisSteps.h"
#include "FieldSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace screwjack {

// How the critical stress of the screw was found.
enum class BucklingMethod {
    Euler,    // λ ≥ λgr
    Tetmajer, // below λgr, the material's straight line
    Johnson   // below λgr, for a material without a Tetmajer line
};

enum class Comparison {
    Below,  // value < limit
    AtMost, // value ≤ limit
    AtLeast // value ≥ limit
};

struct AnalysisCheck {
    std::string_view condition; // "n ≥ nmin"
    Comparison comparison;
    double limit;
    bool passed;
    std::string_view advice; // what to change when it fails
};

struct AnalysisStep {
    AnalysisStepId id;
    std::string_view label;   // the table's
    std::string_view formula; // "λ = lw/i"; the critical stress names its method here
    std::string substituted;  // "λ = 780/5,625"
    double value;             // unrounded; always finite
    std::string_view unit;
    std::optional<AnalysisCheck> check;
};

struct FullAnalysis {
    std::vector<AnalysisStep> steps;
    BucklingMethod bucklingMethod = BucklingMethod::Euler;

    // Every check made so far passed.
    bool Passed() const;
    std::vector<const AnalysisStep*> FailedChecks() const;
    // The step with this id, or nullptr when it was not made.
    const AnalysisStep* Find(AnalysisStepId id) const;
};

// The full analysis of the jack: column, thread, torques, efficiency, core, nut and lever, in
// the order of kAnalysisSteps, each step with its formula and the formula filled in. Plain
// double arithmetic; every check is made, none ends the run.
//
// First converts the fields as "Oblicz" does (Dz, Dw, kc and ks as integers, the others as
// reals; the same EConvertError and EOverflow), in the order the steps need them, then the
// parameters (ReadAnalysisParameters). A negative field, or d below D1, throws EOutOfRange.
// A division by zero throws EZeroDivide (EInvalidOp for 0/0), any other result that is not
// finite EInvalidOp or EOverflow; the steps made before it stay in `analysis`.
void AnalyseJack(const FieldSource& fields, const AnalysisParameterTexts& parameters,
                 FullAnalysis& analysis);

} // namespace screwjack
