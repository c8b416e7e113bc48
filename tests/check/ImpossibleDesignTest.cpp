// "Oblicz" on designs no jack can have: a negative field, a nut wider than its screw. The run
// ends at the step that reads the field, with a message naming it, the lines before it kept;
// and over thousands of random designs no passing report shows a negative quantity.
#include "DesignFixtures.h"
#include "Exceptions.h"
#include "JackDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>

namespace screwjack::testing {
namespace {

using enum FieldName;

std::string FailureMessage(const JackCheck& check) {
    if (!check.failure) return "";
    try {
        std::rethrow_exception(check.failure);
    } catch (const Exception& error) {
        return std::string(error.KindName()) + ": " + error.Message();
    }
}

struct RefusedCase {
    const char* name;
    std::map<FieldName, std::string> changed;
    const char* message;
    std::size_t linesKept; // the report's lines before the error, the separator included
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class Refused : public ::testing::TestWithParam<RefusedCase> {};

// The line counts follow the default report: 1 separator, 2 l, 3 i, 4 λ, 5 verdict, 6–7 σkr,
// 8 n, 9 verdict, 10 Gamma, 11 ds, 12 Mt, 13 Rm, 14 Mo, 15 Mc, 16 heading, 17 σc, 18 τ, 19 σz,
// 20–21 verdicts.
TEST_P(Refused, EndsAtTheReadOfTheFieldNamingIt) {
    const RefusedCase& c = GetParam();
    RecordingReport report;
    const MapFields fields(c.changed);
    try {
        CheckJackDesign(fields, report);
        FAIL() << "no error";
    } catch (const EOutOfRange& error) {
        EXPECT_EQ(error.Message(), c.message);
    }
    EXPECT_EQ(report.Lines().size(), c.linesKept);
}

INSTANTIATE_TEST_SUITE_P(
    Oblicz, Refused,
    ::testing::Values(
        RefusedCase{
            "NegativeHeight", {{LiftHeight, "-325"}}, "Wartość pola h nie może być ujemna", 1},
        // Both negative give a slenderness in range: once a passing report of −390 mm.
        RefusedCase{"NegativeHeightAndCore",
                    {{LiftHeight, "-325"}, {CoreDiameter, "-22,5"}},
                    "Wartość pola h nie może być ujemna",
                    1},
        RefusedCase{
            "NegativeCore", {{CoreDiameter, "-22,5"}}, "Wartość pola d3 nie może być ujemna", 2},
        RefusedCase{"NegativeModulus",
                    {{YoungsModulus, "-200000"}},
                    "Wartość pola E nie może być ujemna",
                    5},
        RefusedCase{"NegativeLoad", {{Load, "-20"}}, "Wartość pola Q nie może być ujemna", 7},
        RefusedCase{"NegativePitchDiameter",
                    {{PitchDiameter, "-25,5"}},
                    "Wartość pola d2 nie może być ujemna",
                    9},
        RefusedCase{"NegativePitch", {{Pitch, "-5"}}, "Wartość pola P nie może być ujemna", 9},
        RefusedCase{"NegativeMajorDiameter",
                    {{MajorDiameter, "-28"}},
                    "Wartość pola d nie może być ujemna",
                    10},
        RefusedCase{"NegativeCollarOuter",
                    {{CollarOuterDiameter, "-50"}},
                    "Wartość pola Dz nie może być ujemna",
                    12},
        RefusedCase{"NegativeCollarInner",
                    {{CollarInnerDiameter, "-78"}},
                    "Wartość pola Dw nie może być ujemna",
                    12},
        RefusedCase{"NegativeCompression",
                    {{AllowableCompression, "-180"}},
                    "Wartość pola kc nie może być ujemna",
                    18},
        RefusedCase{"NegativeTorsion",
                    {{AllowableTorsion, "-115"}},
                    "Wartość pola ks nie może być ujemna",
                    18},
        RefusedCase{"NegativeNutMinor",
                    {{NutMinorDiameter, "-23"}},
                    "Wartość pola D1 nie może być ujemna",
                    21},
        // D1 above d: the nut height came out negative, under a green closing verdict.
        RefusedCase{"NutMinorAboveMajor",
                    {{NutMinorDiameter, "28,5"}},
                    "Średnica D1 nakrętki musi być mniejsza od średnicy d",
                    21},
        RefusedCase{"ZeroMajorDiameter",
                    {{MajorDiameter, "0"}},
                    "Średnica D1 nakrętki musi być mniejsza od średnicy d",
                    21}),
    [](const auto& info) { return info.param.name; });

// What stays as it was: zero is met by the run's own verdicts and arithmetic errors, a negative
// zero is zero, and a negative field the run never reaches raises nothing.
TEST(Oblicz, ZerosAndUnreadFieldsKeepTheirOutcome) {
    EXPECT_EQ(FailureMessage(RunJackCheck(MapFields({{CoreDiameter, "0"}}))),
              "EZeroDivide: Floating point division by zero");
    EXPECT_EQ(FailureMessage(RunJackCheck(MapFields({{NutMinorDiameter, "28"}}))),
              "EZeroDivide: Floating point division by zero");
    EXPECT_EQ(RunJackCheck(MapFields({{Pitch, "0"}})).FailedCheck(), DesignCheck::SelfLocking);
    EXPECT_TRUE(RunJackCheck(MapFields({{LiftHeight, "-0"}, {CoreDiameter, "1"}})).FailedCheck());
    const JackCheck unread =
        RunJackCheck(MapFields({{LiftHeight, "234,375"}, {YoungsModulus, "-1"}, {Load, "-1"}}));
    EXPECT_FALSE(unread.failure);
    EXPECT_EQ(unread.FailedCheck(), DesignCheck::Slenderness);
    // Oblicz reads neither μ nor kr.
    EXPECT_TRUE(
        RunJackCheck(MapFields({{ThreadFriction, "-1"}, {AllowableTension, "-1"}})).Passed());
}

// A field text for the property below: mostly near the default, sometimes zero, negative, tiny
// or huge; whole numbers for the integer fields.
std::string RandomText(std::mt19937_64& random, double typical, bool whole) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double kind = unit(random);
    double value;
    if (kind < 0.04) {
        value = 0;
    } else if (kind < 0.10) {
        value = -typical * unit(random) * 3;
    } else if (kind < 0.13) {
        value = typical * std::pow(10.0, -3 - 4 * unit(random));
    } else if (kind < 0.16) {
        value = typical * std::pow(10.0, 2 + 6 * unit(random));
    } else {
        value = typical * (0.5 + unit(random));
    }
    char text[64];
    if (whole) {
        std::snprintf(text, sizeof text, "%.0f", std::clamp(value, -2e9, 2e9));
    } else {
        std::snprintf(text, sizeof text, "%.6g", value);
    }
    std::string result(text);
    for (char& c : result)
        if (c == '.') c = ',';
    return result;
}

TEST(Oblicz, NoPassingReportShowsANegativeQuantity) {
    struct Typical {
        FieldName name;
        double value;
        bool whole;
    };
    const Typical typical[] = {{LiftHeight, 325, false},        {CoreDiameter, 22.5, false},
                               {YoungsModulus, 200000, false},  {Load, 20, false},
                               {PitchDiameter, 25.5, false},    {Pitch, 5, false},
                               {MajorDiameter, 28, false},      {CollarOuterDiameter, 50, true},
                               {CollarInnerDiameter, 22, true}, {AllowableCompression, 180, true},
                               {AllowableTorsion, 115, true},   {NutMinorDiameter, 23, false}};
    std::mt19937_64 random(31);
    int passed = 0;
    for (int run = 0; run < 20000; ++run) {
        std::map<FieldName, std::string> changed;
        for (const Typical& field : typical)
            if (random() % 3 == 0)
                changed[field.name] = RandomText(random, field.value, field.whole);
        const JackCheck check = RunJackCheck(MapFields(changed));
        const std::string failure = FailureMessage(check);
        std::string trace;
        for (const auto& [name, text] : changed)
            trace += std::string(Field(name).symbol) + "=" + text + " ";
        SCOPED_TRACE(trace);
        if (failure.starts_with("EOutOfRange")) {
            EXPECT_TRUE(failure.find("pola ") != std::string::npos ||
                        failure.find("D1") != std::string::npos)
                << failure;
        }
        if (!check.Passed()) continue;
        ++passed;
        for (const std::optional<double> JackCheck::*value :
             {&JackCheck::freeLength, &JackCheck::radiusOfGyration, &JackCheck::slenderness,
              &JackCheck::criticalStress, &JackCheck::criticalStressKnCm2, &JackCheck::safetyFactor,
              &JackCheck::meanDiameter, &JackCheck::threadTorque, &JackCheck::thrustRadius,
              &JackCheck::thrustTorque, &JackCheck::totalTorque, &JackCheck::compressiveStress,
              &JackCheck::torsionalStress, &JackCheck::combinedStress, &JackCheck::nutHeight,
              &JackCheck::finalNutHeight}) {
            ASSERT_TRUE((check.*value).has_value());
            EXPECT_FALSE(std::signbit(*(check.*value)));
        }
        EXPECT_GE(check.leadAngle->degrees, 0);
        EXPECT_GE(check.leadAngle->minutes, 0);
        if (HasFailure()) break;
    }
    // The sample reaches the closing verdict often enough to mean something.
    EXPECT_GT(passed, 2000);
}

} // namespace
} // namespace screwjack::testing
