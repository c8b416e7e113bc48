#pragma once

#include "AnalysisParameters.h"
#include "AnalysisSteps.h"
#include "BucklingCurve.h"
#include "FieldSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace screwjack {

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
    std::string advice; // what to change when it fails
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

// The fields as the analysis read them, in mm, kN and MPa: what the dimensions of the parts start
// from.
struct AnalysedDesign {
    double h = 0, Q = 0, d = 0, P = 0, d2 = 0, d3 = 0, D1 = 0, Dz = 0, Dw = 0, E = 0, kc = 0,
           ks = 0;
};

struct FullAnalysis {
    std::vector<AnalysisStep> steps;
    AnalysedDesign design; // set before the first step
    // The σkr(λ) curve of the screw, once its Re and E are known; the chart draws it.
    std::optional<BucklingCurve> buckling;
    BucklingRange bucklingRange = BucklingRange::Euler; // where the screw's λ lies on it
    // Polish notes for the summary beside the verdict, such as a thread off the ISO 2904 profile.
    std::vector<std::string> warnings;

    // Every check made so far passed.
    bool Passed() const;
    std::vector<const AnalysisStep*> FailedChecks() const;
    // The step with this id, or nullptr when it was not made.
    const AnalysisStep* Find(AnalysisStepId id) const;
};

// The full analysis of the jack: column, thread, torques, efficiency, core, nut, crown and lever,
// in the order of kAnalysisSteps, each step with its formula and the formula filled in, then the
// same quantities as "Oblicz" takes them. Plain double arithmetic; every check is made, none ends
// the run.
//
// First converts the fields as "Oblicz" does (Dz, Dw, kc and ks as integers, the others as
// reals), in the order the steps need them, then the parameters (ReadAnalysisParameters); a
// text that does not convert throws EInputError (InputError.h) naming its field or parameter. A
// design that cannot exist is refused with EOutOfRange before any step, its Polish message naming
// the field: a negative field; a zero h, E, Q, P, d3, kc or ks; a thread without
// 0 < d3 < D1 < d2 < d and P < d2; Dw not below Dz; μ above 0,5; E outside the steels' range; d
// beyond the screw material's table. Steps only shown beside the analysis ("Oblicz"'s own values)
// are left out where their arithmetic fails. So no length, torque or efficiency comes out
// negative (the lowering torque that would is shown as the braking torque, in words). A result
// that is still not finite throws EInvalidOp or EOverflow; the steps made before it stay in
// `analysis`.
void AnalyseJack(const FieldSource& fields, const AnalysisParameterTexts& parameters,
                 FullAnalysis& analysis);

} // namespace screwjack
