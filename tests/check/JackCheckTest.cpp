// The record of "Oblicz": what the run worked out, how far it got, and the report written from
// the record alone.
#include "DesignFixtures.h"
#include "Exceptions.h"
#include "JackCheckReport.h"
#include "JackDesign.h"

#include <gtest/gtest.h>

#include <ostream>

namespace screwjack::testing {
namespace {

using enum FieldName;

// The numbers of the worked example: the report of the default design.
TEST(JackCheck, DefaultDesignRecordsTheWorkedExample) {
    const JackCheck check = RunJackCheck(MapFields());
    const std::pair<std::optional<double>, double> values[] = {
        {check.freeLength, 390},
        {check.radiusOfGyration, 5.625},
        {check.slenderness, 138.667},
        {check.criticalStress, 102.552},
        {check.criticalStressKnCm2, 10.255},
        {check.safetyFactor, 2.038},
        {check.meanDiameter, 2.525},
        {check.threadTorque, 4.212},
        {check.thrustRadius, 18},
        {check.thrustTorque, 5.4},
        {check.totalTorque, 9.612},
        {check.compressiveStress, 50.301},
        {check.torsionalStress, 42.193},
        {check.combinedStress, 83.009},
        {check.nutHeight, 1.85},
        {check.finalNutHeight, 58},
    };
    for (const auto& [value, expected] : values) {
        ASSERT_TRUE(value.has_value()) << expected;
        EXPECT_DOUBLE_EQ(*value, expected);
    }
    EXPECT_EQ(check.leadAngle, (LeadAngle{3, 34}));
    for (const std::optional<bool>& verdict : check.verdicts)
        EXPECT_EQ(verdict, true);
    EXPECT_FALSE(check.failure);
    EXPECT_TRUE(check.Passed());
    EXPECT_EQ(VerdictText(check), "Gwint został prawidłowo dobrany!");
}

// Where a run ends: the check that failed, or the error, with the last value it reached and
// the first it did not.
struct EndCase {
    const char* name;
    std::map<FieldName, std::string> changed;
    std::optional<DesignCheck> failedCheck;
    const char* errorKind; // nullptr: no error
    std::optional<double> JackCheck::*lastReached;
    std::optional<double> JackCheck::*firstMissing; // nullptr: every value reached
    const char* verdict;
};

void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

class RunEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(RunEnd, KeepsWhatTheRunReachedAndNothingAfter) {
    const EndCase& end = GetParam();
    const JackCheck check = RunJackCheck(MapFields(end.changed));
    EXPECT_EQ(check.FailedCheck(), end.failedCheck);
    EXPECT_FALSE(check.Passed());
    EXPECT_TRUE((check.*end.lastReached).has_value());
    if (end.firstMissing) {
        EXPECT_FALSE((check.*end.firstMissing).has_value());
    }
    EXPECT_EQ(VerdictText(check), end.verdict);
    if (end.errorKind) {
        ASSERT_TRUE(check.failure);
        try {
            std::rethrow_exception(check.failure);
        } catch (const Exception& error) {
            EXPECT_STREQ(error.KindName(), end.errorKind);
        }
    } else {
        EXPECT_FALSE(check.failure);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RunEnd,
    ::testing::Values(
        EndCase{"SlendernessFails",
                {{LiftHeight, "234,375"}},
                DesignCheck::Slenderness,
                nullptr,
                &JackCheck::slenderness,
                &JackCheck::criticalStress,
                "Smukłość śruby jest za mała lub zbyt wielka (100-150). Zmień wymiary śruby."},
        EndCase{"SafetyFactorFails",
                {{Load, "27,17"}},
                DesignCheck::SafetyFactor,
                nullptr,
                &JackCheck::safetyFactor,
                &JackCheck::meanDiameter,
                "Współczynnik bezpieczeństwa śruby nie mieści się w przedziale 1,5-3,5. Zmień "
                "wymiary śruby."},
        EndCase{"StrengthFails",
                {{Load, "18"}, {AllowableCompression, "106"}, {AllowableTorsion, "42"}},
                DesignCheck::Strength,
                nullptr,
                &JackCheck::combinedStress,
                &JackCheck::nutHeight,
                "Gwint śruby został dobrany nie prawidłowo, warunki wytrzymałościowe nie są "
                "spełnione. Zmień wymiary śruby."},
        EndCase{"SelfLockingFails",
                {{Pitch, "0"}},
                DesignCheck::SelfLocking,
                nullptr,
                &JackCheck::combinedStress,
                &JackCheck::nutHeight,
                "Gwint śruby nie jest samohamowny. Zmień wymiary śruby."},
        EndCase{"ZeroCoreDiameter",
                {{CoreDiameter, "0"}},
                std::nullopt,
                "EZeroDivide",
                &JackCheck::radiusOfGyration,
                &JackCheck::slenderness,
                ""},
        // The nut's minor diameter is first read after every check has passed.
        EndCase{"BadNutDiameterAfterEveryCheck",
                {{NutMinorDiameter, "abc"}},
                std::nullopt,
                "EConvertError",
                &JackCheck::combinedStress,
                &JackCheck::nutHeight,
                ""}),
    [](const auto& info) { return info.param.name; });

TEST(JackCheck, ErrorAfterEveryCheckKeepsTheVerdicts) {
    const JackCheck check = RunJackCheck(MapFields({{NutMinorDiameter, "abc"}}));
    for (const std::optional<bool>& verdict : check.verdicts)
        EXPECT_EQ(verdict, true);
    EXPECT_FALSE(check.Passed());
}

// The report comes from the record alone: a record made by hand gives its lines.
TEST(WriteJackCheck, WritesTheLinesOfWhatTheRecordHolds) {
    JackCheck failedColumn;
    failedColumn.freeLength = 281.25;
    failedColumn.radiusOfGyration = 5.625;
    failedColumn.slenderness = 100;
    failedColumn.verdicts[0] = false;
    RecordingReport report;
    WriteJackCheck(failedColumn, report);
    EXPECT_EQ(report.Lines(),
              (std::vector<Line>{
                  {ReportColor::WindowText, std::string(65, '_')},
                  {ReportColor::WindowText, "Długość swobodna śruby: 281,25 mm"},
                  {ReportColor::WindowText, "Promień bezwładności śruby: 5,625 mm"},
                  {ReportColor::WindowText, "Smukłość śruby: 100"},
                  {ReportColor::Red,
                   "Smukłość śruby jest za mała lub zbyt wielka (100-150). Zmień wymiary śruby."},
              }));

    // Ended after the torques: the stresses' heading waits for the first stress.
    JackCheck endedAtTorques = RunJackCheck(MapFields());
    endedAtTorques.compressiveStress.reset();
    endedAtTorques.torsionalStress.reset();
    endedAtTorques.combinedStress.reset();
    endedAtTorques.verdicts[2].reset();
    endedAtTorques.verdicts[3].reset();
    endedAtTorques.nutHeight.reset();
    endedAtTorques.finalNutHeight.reset();
    RecordingReport cut;
    WriteJackCheck(endedAtTorques, cut);
    ASSERT_EQ(cut.Lines().size(), 15u);
    EXPECT_EQ(cut.Lines().back().text, "Całkowity moment skręcający śrubę podnośnika: 9,612 kN*cm");
}

TEST(CoreEstimate, RecordsTheDiameterOrTheFailure) {
    const CoreEstimate estimate = RunCoreEstimate(MapFields());
    ASSERT_TRUE(estimate.coreDiameter.has_value());
    EXPECT_DOUBLE_EQ(*estimate.coreDiameter, 1.36);
    EXPECT_EQ(VerdictText(estimate), "Wstępna średnica rdzenia śruby: d1>1,36 cm.");

    const CoreEstimate failed = RunCoreEstimate(MapFields({{AllowableTension, "0"}}));
    EXPECT_FALSE(failed.coreDiameter.has_value());
    EXPECT_THROW(std::rethrow_exception(failed.failure), EZeroDivide);
    EXPECT_EQ(VerdictText(failed), "");
}

} // namespace
} // namespace screwjack::testing
