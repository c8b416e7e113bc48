#pragma once

#include "AnalysisParameters.h"
#include "FieldSource.h"
#include "Fields.h"
#include "FullAnalysis.h"
#include "ThreadTable.h"

#include <array>
#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace screwjack {

// Every field's text and every parameter's: a whole design, as the wizard proposes it.
class DesignTexts final : public FieldSource {
  public:
    // A copy of every field of fields, with those parameters.
    DesignTexts(const FieldSource& fields, AnalysisParameterTexts parameters);

    std::string FieldText(FieldName name) const override { return Text(name); }
    const std::string& Text(FieldName name) const {
        return fields_[static_cast<std::size_t>(name) - 1];
    }
    void Set(FieldName name, std::string text) {
        fields_[static_cast<std::size_t>(name) - 1] = std::move(text);
    }
    const AnalysisParameterTexts& Parameters() const { return parameters_; }
    void Set(AnalysisParameter parameter, std::string text) {
        parameters_.Set(parameter, std::move(text));
    }

  private:
    std::array<std::string, kFields.size()> fields_;
    AnalysisParameterTexts parameters_;
};

// One thread of the table with what it leaves free sized, and the full analysis of that jack.
struct JackProposal {
    const ThreadRow* row = nullptr;
    DesignTexts design; // the user's design with the thread and the sized values in it
    int people = 1;     // at the lever, each pushing the user's Fr
    FullAnalysis analysis;
    // An input that does not convert, or a design the analysis refuses, ended the sizing or the
    // analysis; `analysis` holds the steps made before it.
    std::exception_ptr failure;
    bool freeLengthSized = false; // lf set to the column as drawn

    bool Passed() const { return !failure && analysis.Passed(); }
    // The keys ("collar_pressure") of the checks that failed, in the analysis's order.
    std::vector<std::string_view> FailedCheckKeys() const;
};

// The fields and parameters the wizard sizes, in the order it sizes them; the others stay the
// user's (Q, h, E, μ, the materials and every other parameter).
inline constexpr std::array<FieldName, 9> kProposedFields{
    FieldName::MajorDiameter,       FieldName::Pitch,
    FieldName::PitchDiameter,       FieldName::CoreDiameter,
    FieldName::NutMinorDiameter,    FieldName::CollarInnerDiameter,
    FieldName::CollarOuterDiameter, FieldName::AllowableCompression,
    FieldName::AllowableTorsion};

// The jack on one thread of the table: the thread's d, P, d2, d3 and D1 from the row, then what
// the thread leaves free (JackProposal.cpp gives each rule with its source):
// - Dw, the crown's journal, the whole millimetres of the core d3;
// - Dz, the smallest whole millimetre that keeps the collar's pressure within pk;
// - kc and ks, the steel's allowables at this d, whole MPa rounded down, or the user's where
//   lower;
// - the lever for one person, or for two at the two ends of the bar (Fr doubled) when one
//   person's lever would be longer than Lmax;
// - lf, the column as drawn (drawn_free_length) when it is longer than the lf checked;
// then the full analysis of that design. Never throws for the design: a failure is kept in the
// proposal.
JackProposal ProposeJack(const FieldSource& fields, const AnalysisParameterTexts& parameters,
                         const ThreadRow& row);

// One proposal per row of the thread table, smallest thread first.
std::vector<JackProposal> ProposeJacks(const FieldSource& fields,
                                       const AnalysisParameterTexts& parameters);

// The proposed jack: the smallest thread whose design passes every check, or nullptr.
const JackProposal* SmallestPassing(std::span<const JackProposal> proposals);

// The wizard's texts, the same in the desktop's dialog and on the web page.
inline constexpr std::string_view kProposalCommandCaption = "Dobierz…";
inline constexpr std::string_view kProposalTitle = "Dobierz podnośnik";
inline constexpr std::string_view kProposalIntro =
    "Dla każdego gwintu z tabeli dobrano Dz, Dw, kc, ks i dźwignię; Q, h, E, μ, materiały i "
    "pozostałe parametry są z projektu. Wybrany podnośnik zastąpi pola i parametry projektu.";
// The list's columns: the thread, what was sized, the analysis's verdict.
inline constexpr std::array<std::string_view, 3> kProposalColumns{"Gwint", "Dobrane",
                                                                  "Wynik analizy"};
inline constexpr std::string_view kProposalTakeCaption = "Weź";

// The wizard's closing line: "Proponowany podnośnik: Tr 42x7, " and what was sized, or, with no
// proposal, kNoThreadPassesText.
std::string ProposedJackText(const JackProposal* proposed);
inline constexpr std::string_view kNoThreadPassesText =
    "Żaden gwint z tabeli nie spełnia warunków.";

// What the wizard sized, in Polish: "Dz = 58 mm, Dw = 32 mm, kc = 190 MPa, ks = 109 MPa", and
// ", dźwignia dla 2 osób (Fr = 500 N)" when one person is not enough.
std::string SizedValuesText(const JackProposal& proposal);

} // namespace screwjack
