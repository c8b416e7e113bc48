#include "JackProposal.h"

#include "DesignFixtures.h"
#include "InputError.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <string>

namespace screwjack::testing {
namespace {

using enum FieldName;
using enum AnalysisStepId;

const ThreadRow& Row(std::string_view d) {
    const auto* row = std::find_if(kThreadTable.begin(), kThreadTable.end(),
                                   [d](const ThreadRow& row) { return row.d == d; });
    if (row == kThreadTable.end()) throw std::invalid_argument("no such thread");
    return *row;
}

AnalysisParameterTexts Parameters(const std::map<AnalysisParameter, std::string>& changed) {
    AnalysisParameterTexts texts;
    for (const auto& [parameter, text] : changed)
        texts.Set(parameter, text);
    return texts;
}

// The sized values, each worked by hand: Dw = ⌊d3⌋; Dz the first whole millimetre with
// 4·Q/(π·(Dz² − Dw²)) ≤ pk, and the one below it over pk; kc = ⌊Re/1,5⌋ and
// ks = ⌊0,577·Re/1,5⌋ with Re from EN 10025-2 / EN 10083-2 at d, unless the typed one is lower.
struct SizingCase {
    const char* name;
    const char* d; // the thread's row
    std::map<FieldName, std::string> fields;
    std::map<AnalysisParameter, std::string> parameters;
    const char *Dz, *Dw, *kc, *ks;
};

class ProposalSizing : public ::testing::TestWithParam<SizingCase> {};

TEST_P(ProposalSizing, SizesWhatTheThreadLeavesFree) {
    const SizingCase& c = GetParam();
    const JackProposal proposal =
        ProposeJack(MapFields(c.fields), Parameters(c.parameters), Row(c.d));
    ASSERT_FALSE(proposal.failure);
    const DesignTexts& design = proposal.design;
    EXPECT_EQ(design.Text(MajorDiameter), c.d);
    EXPECT_EQ(design.Text(CollarOuterDiameter), c.Dz);
    EXPECT_EQ(design.Text(CollarInnerDiameter), c.Dw);
    EXPECT_EQ(design.Text(AllowableCompression), c.kc);
    EXPECT_EQ(design.Text(AllowableTorsion), c.ks);
    // What the wizard does not size stays the user's.
    for (const FieldName kept : {LiftHeight, YoungsModulus, Load, ThreadFriction}) {
        const auto typed = c.fields.find(kept);
        EXPECT_EQ(design.Text(kept),
                  typed == c.fields.end() ? std::string(Field(kept).defaultText) : typed->second);
    }
    // lf is the column as drawn where that is longer; the other parameters stay the user's.
    AnalysisParameterTexts others = design.Parameters();
    others.Set(AnalysisParameter::FreeLength,
               Parameters(c.parameters).Text(AnalysisParameter::FreeLength));
    EXPECT_EQ(others, Parameters(c.parameters));
    const AnalysisStep* drawn = proposal.analysis.Find(DrawnFreeLength);
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->check->passed);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, ProposalSizing,
    ::testing::Values(
        // The default design: 80000/(π·17) + 22² = 1981,9, √ = 44,52 → 45 (p = 16,52; at 44,
        // 17,54); Re(E295, 28) = 285: kc 190 but 180 typed, ks ⌊109,63⌋ = 109 below 115 typed.
        SizingCase{"default_design", "28", {}, {}, "45", "22", "180", "109"},
        // 120000/(π·17) + 32² = 3270,9, √ = 57,19 → 58 (p = 16,32; at 57, 17,17).
        SizingCase{"issue_load_steel_limits",
                   "40",
                   {{Load, "30"},
                    {LiftHeight, "300"},
                    {AllowableCompression, "500"},
                    {AllowableTorsion, "500"}},
                   {},
                   "58",
                   "32",
                   "190",
                   "109"},
        // Re(E295, 8) = 295: kc ⌊196,67⌋, ks ⌊113,48⌋; 4000/(π·17) + 36 = 110,9 → 11 (p = 14,98;
        // at 10, 19,89).
        SizingCase{"smallest_thread",
                   "8",
                   {{Load, "1"}, {AllowableCompression, "900"}, {AllowableTorsion, "900"}},
                   {},
                   "11",
                   "6",
                   "196",
                   "113"},
        // Re(C45, 100) = 305: kc ⌊203,3⌋, ks ⌊117,32⌋; 800000/(π·17) + 87² = 22548,3 → 151
        // (p = 16,72; at 150, 17,06).
        SizingCase{"largest_thread_c45",
                   "100",
                   {{Load, "200"}, {AllowableCompression, "900"}, {AllowableTorsion, "900"}},
                   {{AnalysisParameter::ScrewMaterial, "C45"}},
                   "151",
                   "87",
                   "203",
                   "117"},
        // pk 10: √(80000/(π·10) + 22²) = √3030,5 = 55,05 → 56 (p = 9,60; at 55, 10,02).
        SizingCase{"lower_collar_pressure",
                   "28",
                   {},
                   {{AnalysisParameter::AllowableCollarPressure, "10"}},
                   "56",
                   "22",
                   "180",
                   "109"}),
    [](const ::testing::TestParamInfo<SizingCase>& info) { return info.param.name; });

// Q 30, h 300 (the issue's design): Tr 40×7, Dz 58, Dw 32 turns at T = Tt + To =
// 30·18,25·tan(3,4933° + 5,9106°) + 0,15·30·90/4 = 90,67 + 101,25 = 191,9 N·m, a lever of
// L = 191,9·10³/250 = 767,7 mm for one person. With Lmax 500 one person is not enough, two are
// (⌈767,7/500⌉ = 2): each pushes Fr = 250 N, 500 N in all; with Lmax 300, three would be needed,
// more than a bar has ends, and the lever's check fails.
TEST(ProposalLever, TwoPeopleWhereOneIsNotEnoughAndNeverThree) {
    const MapFields fields({{Load, "30"}, {LiftHeight, "300"}});
    const JackProposal one = ProposeJack(fields, {}, Row("40"));
    EXPECT_EQ(one.people, 1);
    EXPECT_NEAR(one.analysis.Find(LeverLength)->value, 767.7, 0.1);

    const JackProposal two =
        ProposeJack(fields, Parameters({{AnalysisParameter::LeverLengthLimit, "500"}}), Row("40"));
    EXPECT_EQ(two.people, 2);
    EXPECT_EQ(two.design.Parameters().Text(AnalysisParameter::HandForce), "500");
    EXPECT_TRUE(two.analysis.Find(LeverLimit)->check->passed);
    EXPECT_EQ(SizedValuesText(two), "Dz = 58 mm, Dw = 32 mm, kc = 180 MPa, ks = 109 MPa, lf = 464 "
                                    "mm, dźwignia dla 2 osób (Fr = 500 N)");

    const JackProposal three =
        ProposeJack(fields, Parameters({{AnalysisParameter::LeverLengthLimit, "300"}}), Row("40"));
    EXPECT_EQ(three.people, 1);
    EXPECT_EQ(three.design.Parameters().Text(AnalysisParameter::HandForce), "250");
    const std::vector<std::string_view> failed = three.FailedCheckKeys();
    EXPECT_NE(std::find(failed.begin(), failed.end(), "lever_limit"), failed.end());
}

// The issue's design proposes a jack; the smallest thread's fails and names its checks, among
// them the buckling of so thin a screw.
TEST(ProposeJacks, IssueDesignHasAProposalAndRejectedRowsNameTheirChecks) {
    const std::vector<JackProposal> proposals =
        ProposeJacks(MapFields({{Load, "30"}, {LiftHeight, "300"}}), {});
    ASSERT_EQ(proposals.size(), kThreadTable.size());
    const JackProposal* chosen = SmallestPassing(proposals);
    ASSERT_NE(chosen, nullptr);
    EXPECT_TRUE(chosen->FailedCheckKeys().empty());
    for (const JackProposal& proposal : proposals) {
        if (&proposal == chosen) break;
        EXPECT_FALSE(proposal.Passed()) << ThreadDesignation(*proposal.row);
        if (!proposal.failure) {
            EXPECT_FALSE(proposal.FailedCheckKeys().empty());
        }
    }
    const std::vector<std::string_view> smallest = proposals.front().FailedCheckKeys();
    EXPECT_NE(std::find(smallest.begin(), smallest.end(), "buckling_safety"), smallest.end());
}

// An input that does not convert fails every row with the error "analyse" gives: the first
// faulty input in the analysis's own order (h before Q), not in the order the sizing reads.
TEST(ProposeJacks, AnInputErrorIsTheAnalysisOwn) {
    struct Case {
        std::map<FieldName, std::string> fields;
        std::map<AnalysisParameter, std::string> parameters;
        std::optional<FieldName> field;
        std::optional<AnalysisParameter> parameter;
    };
    const Case cases[] = {
        {{{Load, "1,,5"}}, {}, Load, std::nullopt},
        {{{Load, "1,,5"}, {LiftHeight, ""}}, {}, LiftHeight, std::nullopt},
        {{{AllowableTorsion, "abc"}}, {}, AllowableTorsion, std::nullopt},
        {{},
         {{AnalysisParameter::AllowableCollarPressure, "0"}},
         std::nullopt,
         AnalysisParameter::AllowableCollarPressure},
    };
    for (const Case& c : cases) {
        for (const JackProposal& proposal :
             ProposeJacks(MapFields(c.fields), Parameters(c.parameters))) {
            ASSERT_TRUE(proposal.failure);
            try {
                std::rethrow_exception(proposal.failure);
            } catch (const EInputError& error) {
                EXPECT_EQ(error.Field(), c.field);
                EXPECT_EQ(error.Parameter(), c.parameter);
            }
        }
    }
}

// A load beyond any jack needs a Dz the whole-number field cannot hold: Dz and Dw stay as typed
// and the analysis says the collar's pressure is too high (or refuses the design), without
// hanging.
TEST(ProposeJacks, ALoadBeyondAnyJackLeavesTheCollarAsTyped) {
    for (const char* load : {"1E20", "1E300"}) {
        for (const JackProposal& proposal : ProposeJacks(MapFields({{Load, load}}), {})) {
            EXPECT_FALSE(proposal.Passed());
            // Nor does the lever take more people than a bar has ends.
            EXPECT_EQ(proposal.people, 1);
            EXPECT_EQ(proposal.design.Parameters().Text(AnalysisParameter::HandForce), "250");
            EXPECT_EQ(proposal.design.Text(CollarOuterDiameter), "50");
            EXPECT_EQ(proposal.design.Text(CollarInnerDiameter), "22");
        }
    }
}

// Over random designs: every proposal's collar pressure and allowables pass their checks, and
// Dz is the smallest whole millimetre that does (one less fails pk); nothing the wizard sizes
// is negative or zero.
TEST(ProposalProperties, CollarAndAllowablesAlwaysWithinTheirLimitsAndDzMinimal) {
    std::mt19937 random(32);
    std::uniform_real_distribution<double> load(0.5, 300), pressure(1, 200);
    const char* materials[] = {"S235", "E295", "E335", "C45"};
    for (int design = 0; design < 200; ++design) {
        const double Q = std::round(load(random) * 10) / 10;
        const double pk = std::round(pressure(random) * 10) / 10;
        const MapFields fields(
            {{Load, ExactText(Q)}, {AllowableCompression, "1000"}, {AllowableTorsion, "1000"}});
        const AnalysisParameterTexts parameters =
            Parameters({{AnalysisParameter::AllowableCollarPressure, ExactText(pk)},
                        {AnalysisParameter::ScrewMaterial, materials[design % 4]}});
        for (const JackProposal& proposal : ProposeJacks(fields, parameters)) {
            ASSERT_FALSE(proposal.failure) << "Q " << Q << " pk " << pk;
            for (const AnalysisStepId id :
                 {CollarPressure, CompressionAllowable, TorsionAllowable}) {
                EXPECT_TRUE(proposal.analysis.Find(id)->check->passed)
                    << "Q " << Q << " pk " << pk << " " << ThreadDesignation(*proposal.row);
            }
            const double Dz = std::stod(proposal.design.Text(CollarOuterDiameter));
            const double Dw = std::stod(proposal.design.Text(CollarInnerDiameter));
            ASSERT_GT(Dw, 0);
            ASSERT_GT(Dz, Dw);
            if (Dz - 1 > Dw) {
                EXPECT_GT(4 * Q * 1000 / (std::numbers::pi * ((Dz - 1) * (Dz - 1) - Dw * Dw)), pk)
                    << "Q " << Q << " pk " << pk << " " << ThreadDesignation(*proposal.row);
            }
            EXPECT_GT(std::stod(proposal.design.Text(AllowableTorsion)), 0);
        }
    }
}

} // namespace
} // namespace screwjack::testing
