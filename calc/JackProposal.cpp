#include "JackProposal.h"

#include "Exceptions.h"
#include "InputError.h"
#include "Numbers.h"
#include "ScrewMaterials.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

namespace screwjack {
namespace {

using std::numbers::pi;

// The most people at the lever: a bar through the screw's head has two ends, one person at each
// pushing Fr on the same arm L, so T = 2·Fr·L. A third would share an arm with one of them and
// add less than Fr; the program's own rule, the safe side of the lever's length.
constexpr int kMostPeopleAtLever = 2;

// The collar's pressure exactly as the analysis's step "collar_pressure" computes it (kN to N),
// so that the diameter found here passes that check.
double CollarPressure(double Q, double Dz, double Dw) {
    return 4 * Q * 1000 / (pi * (Dz * Dz - Dw * Dw));
}

// The crown's journal: the inner diameter of the collar is the pin on the screw's end that
// centres the crown, turned from the screw and so no thicker than its core d3; whole
// millimetres, since Dw is a whole-number field, rounded down (a larger bearing ring, the safe
// side of the pressure). The default design, the Polish worked example of the hand jack that
// "Oblicz" follows, has Dw 22 on Tr 28×5 with d3 22,5: this rule gives it back.
double JournalDiameter(double d3) {
    return std::floor(d3);
}

// The largest Dz the whole-number field holds (a 32-bit integer, as "Oblicz" reads it).
constexpr double kLargestWholeField = std::numeric_limits<std::int32_t>::max();

// The smallest whole millimetre Dz with p = 4·Q/(π·(Dz² − Dw²)) ≤ pk: the root of the pressure
// formula solved for Dz, Dz = √(4·Q/(π·pk) + Dw²), rounded up, then stepped to the first whole
// millimetre the check itself passes (the root's rounding may sit a hair either side). Nothing
// when the field cannot hold it (a load beyond any jack): Dz stays as typed, and the check says
// the pressure is too high.
std::optional<double> CollarOuterDiameter(double Q, double Dw, double pk) {
    double Dz = std::max(std::ceil(std::sqrt(4 * Q * 1000 / (pi * pk) + Dw * Dw)), Dw + 1);
    if (!(Dz < kLargestWholeField)) return std::nullopt;
    while (CollarPressure(Q, Dz, Dw) > pk) {
        if (++Dz >= kLargestWholeField) return std::nullopt;
    }
    while (Dz - 1 > Dw && CollarPressure(Q, Dz - 1, Dw) <= pk)
        --Dz;
    return Dz;
}

std::string WholeText(double x) {
    return FormatReal(static_cast<std::int64_t>(x));
}

// kc and ks: the largest whole MPa within the checks "allowable_compression" (kc ≤ Re/1,5) and
// "allowable_torsion" (ks ≤ 0,577·Re/1,5) for the screw's steel at its d (ScrewMaterials.h gives
// the factors' sources), computed as those checks compute their limits and rounded down, the
// safe side; a lower allowable the user typed stays, as a margin the user chose.
void SizeAllowables(DesignTexts& design, const AnalysisParameters& parameters) {
    const double d = ReadAnalysisField(design, FieldName::MajorDiameter);
    const std::optional<double> Re = YieldStrengthFor(*parameters.material, d);
    // Beyond the steel's table the analysis refuses the design, naming d.
    if (!Re) return;
    const double kc = std::floor(*Re / kLeastYieldSafety);
    const double ks = std::floor(kShearYieldRatio * *Re / kLeastYieldSafety);
    const double typedKc = ReadAnalysisField(design, FieldName::AllowableCompression);
    const double typedKs = ReadAnalysisField(design, FieldName::AllowableTorsion);
    design.Set(FieldName::AllowableCompression, WholeText(std::min(kc, typedKc)));
    design.Set(FieldName::AllowableTorsion, WholeText(std::min(ks, typedKs)));
}

void SizeCollar(DesignTexts& design, const AnalysisParameters& parameters) {
    const double Q = ReadAnalysisField(design, FieldName::Load);
    const double d3 = ReadAnalysisField(design, FieldName::CoreDiameter);
    // A load the analysis refuses is refused there, with its message naming Q.
    if (!(Q > 0) || !(d3 >= 1)) return;
    const double Dw = JournalDiameter(d3);
    const std::optional<double> Dz = CollarOuterDiameter(Q, Dw, parameters.allowableCollarPressure);
    if (!Dz) return;
    design.Set(FieldName::CollarInnerDiameter, WholeText(Dw));
    design.Set(FieldName::CollarOuterDiameter, WholeText(*Dz));
}

void Analyse(JackProposal& proposal) {
    proposal.analysis = FullAnalysis{};
    AnalyseJack(proposal.design, proposal.design.Parameters(), proposal.analysis);
}

// One person's lever longer than Lmax: the people the analysis counts (lever_people), each
// pushing Fr, when they fit at the bar and their force within Fr's range.
void SizeLever(JackProposal& proposal, const AnalysisParameters& parameters) {
    const AnalysisStep* limit = proposal.analysis.Find(AnalysisStepId::LeverLimit);
    const AnalysisStep* people = proposal.analysis.Find(AnalysisStepId::LeverPeople);
    if (!limit || !people || limit->check->passed) return;
    if (!(people->value <= kMostPeopleAtLever)) return;
    const int needed = static_cast<int>(people->value);
    const double force = needed * parameters.handForce;
    if (force > Parameter(AnalysisParameter::HandForce).maximum) return;
    proposal.people = needed;
    proposal.design.Set(AnalysisParameter::HandForce, FormatReal(force));
    Analyse(proposal);
}

// The column as drawn (drawn_free_length: the nut, the lift, the head and the crown as made)
// longer than the lf the buckling and side-load checks took: lf becomes the drawn length, in
// whole millimetres rounded up (the longer column, the safe side), and the jack is analysed
// again. The parts' sizes do not depend on lf, so once is enough.
void SizeFreeLength(JackProposal& proposal) {
    const AnalysisStep* drawn = proposal.analysis.Find(AnalysisStepId::DrawnFreeLength);
    if (!drawn || !drawn->check || drawn->check->passed) return;
    proposal.design.Set(AnalysisParameter::FreeLength, WholeText(std::ceil(drawn->value)));
    proposal.freeLengthSized = true;
    Analyse(proposal);
}

} // namespace

DesignTexts::DesignTexts(const FieldSource& fields, AnalysisParameterTexts parameters)
    : parameters_(std::move(parameters)) {
    for (const FieldInfo& field : kFields)
        Set(field.name, fields.FieldText(field.name));
}

std::vector<std::string_view> JackProposal::FailedCheckKeys() const {
    std::vector<std::string_view> keys;
    for (const AnalysisStep* step : analysis.FailedChecks())
        keys.push_back(StepInfo(step->id).key);
    return keys;
}

JackProposal ProposeJack(const FieldSource& fields, const AnalysisParameterTexts& parameters,
                         const ThreadRow& row) {
    JackProposal proposal{&row, DesignTexts(fields, parameters), 1, {}, nullptr};
    for (const FieldInfo& field : kFields) {
        if (const std::optional<std::string_view> text = ThreadFieldText(row, field.name))
            proposal.design.Set(field.name, std::string(*text));
    }
    std::optional<AnalysisParameters> read;
    try {
        read = ReadAnalysisParameters(parameters);
        SizeCollar(proposal.design, *read);
        SizeAllowables(proposal.design, *read);
    } catch (const Exception&) {
        // An input the sizing reads that does not convert: every one of them the analysis reads
        // too, so the analysis below fails on it, and on the inputs in its own order, with the
        // message "analyse" gives for the same design. What is left unsized keeps the user's text.
        read.reset();
    }
    try {
        Analyse(proposal);
        if (read) SizeLever(proposal, *read);
        SizeFreeLength(proposal);
    } catch (const Exception&) {
        proposal.failure = std::current_exception();
    }
    return proposal;
}

std::vector<JackProposal> ProposeJacks(const FieldSource& fields,
                                       const AnalysisParameterTexts& parameters) {
    std::vector<JackProposal> proposals;
    proposals.reserve(kThreadTable.size());
    for (const ThreadRow& row : kThreadTable)
        proposals.push_back(ProposeJack(fields, parameters, row));
    return proposals;
}

const JackProposal* SmallestPassing(std::span<const JackProposal> proposals) {
    const auto found = std::find_if(proposals.begin(), proposals.end(),
                                    [](const JackProposal& proposal) { return proposal.Passed(); });
    return found == proposals.end() ? nullptr : &*found;
}

std::string SizedValuesText(const JackProposal& proposal) {
    std::string text;
    for (const FieldName name : {FieldName::CollarOuterDiameter, FieldName::CollarInnerDiameter,
                                 FieldName::AllowableCompression, FieldName::AllowableTorsion}) {
        const FieldInfo& field = Field(name);
        text.append(text.empty() ? "" : ", ").append(field.symbol).append(" = ");
        text.append(proposal.design.Text(name)).append(" ").append(field.unit);
    }
    if (proposal.freeLengthSized) {
        text +=
            ", lf = " + proposal.design.Parameters().Text(AnalysisParameter::FreeLength) + " mm";
    }
    if (proposal.people > 1) {
        text += ", dźwignia dla " + std::to_string(proposal.people) +
                " osób (Fr = " + proposal.design.Parameters().Text(AnalysisParameter::HandForce) +
                " N)";
    }
    return text;
}

std::string ProposedJackText(const JackProposal* proposed) {
    if (!proposed) return std::string(kNoThreadPassesText);
    return "Proponowany podnośnik: " + ThreadDesignation(*proposed->row) + ", " +
           SizedValuesText(*proposed);
}

} // namespace screwjack
