#include "JackDesign.h"
#include "DesignFixtures.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace screwjack::testing {
namespace {

using enum FieldName;

const std::string kSeparator(65, '_');

const std::vector<Line> kDefaultReport{
    {ReportColor::WindowText, kSeparator},
    {ReportColor::WindowText, "Długość swobodna śruby: 390 mm"},
    {ReportColor::WindowText, "Promień bezwładności śruby: 5,625 mm"},
    {ReportColor::WindowText, "Smukłość śruby: 138,667"},
    {ReportColor::Green, "Smukłość śruby spełnia warunek"},
    {ReportColor::Green, "Naprężenia krytyczne: 102,552 Mpa"},
    {ReportColor::Green, "Naprężenia krytyczne: 10,255 kN/cm^2"},
    {ReportColor::Green, "Współczynnik bezpieczeństwa śruby: 2,038"},
    {ReportColor::Green, "Współczynnik bezpieczeństwa śruby mieści się w przedziale 1,5-3,5"},
    {ReportColor::Green, "Gamma: 3 stopnie 34 minuty"},
    {ReportColor::Green, "ds= 2,525 cm"},
    {ReportColor::Green, "Moment tarcia na gwincie 4,212 kN*cm"},
    {ReportColor::Green, "Powierzchnia oporowa: 18 mm"},
    {ReportColor::Green, "Moment tarcia na powierzchni oporowej: 5,4 kN*cm"},
    {ReportColor::Green, "Całkowity moment skręcający śrubę podnośnika: 9,612 kN*cm"},
    {ReportColor::Green, "Sprawdzam naprężenia złożone (zastępcze):"},
    {ReportColor::Green, "50,301 MPa"},
    {ReportColor::Green, "42,193 MPa"},
    {ReportColor::Green, "83,009 MPa"},
    {ReportColor::Green,
     "Gwint śruby został dobrany prawidłowo, warunki wytrzymałościowe są spełnione."},
    {ReportColor::Green, "Gwint śruby jest samohamowny"},
    {ReportColor::Green, "Wysokość czynna nakrętki > 1,85 cm"},
    {ReportColor::Green, "Ostateczna wysokość nakrętki > 58 mm"},
    {ReportColor::Green, "Gwint został prawidłowo dobrany!"},
};

const std::set<std::string> kVerdicts{
    "Smukłość śruby jest za mała lub zbyt wielka (100-150). Zmień wymiary śruby.",
    "Smukłość śruby spełnia warunek",
    "Współczynnik bezpieczeństwa śruby nie mieści się w przedziale 1,5-3,5. Zmień wymiary śruby.",
    "Współczynnik bezpieczeństwa śruby mieści się w przedziale 1,5-3,5",
    "Gwint śruby został dobrany nie prawidłowo, warunki wytrzymałościowe nie są spełnione. Zmień "
    "wymiary śruby.",
    "Gwint śruby został dobrany prawidłowo, warunki wytrzymałościowe są spełnione.",
    "Gwint śruby nie jest samohamowny. Zmień wymiary śruby.",
    "Gwint śruby jest samohamowny",
    "Gwint został prawidłowo dobrany!",
    "Wstępna średnica rdzenia śruby: d1>1,36 cm.",
};

std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::vector<Line> Slice(const std::vector<Line>& lines, std::size_t from, std::size_t count) {
    return {lines.begin() + static_cast<std::ptrdiff_t>(from),
            lines.begin() + static_cast<std::ptrdiff_t>(from + count)};
}

TEST(CheckJackDesign, DefaultFieldsGiveTheFullReport) {
    MapFields fields;
    RecordingReport report;
    CheckJackDesign(fields, report);
    EXPECT_EQ(report.Lines(), kDefaultReport);

    std::size_t characters = 0;
    for (const Line& line : report.Lines())
        characters += CodePoints(line.text);
    EXPECT_EQ(characters, 842u); // 890 with a CR LF after each of the 24 lines
}

TEST(EstimateCoreDiameter, DefaultFieldsAppendOneGreenLine) {
    MapFields fields;
    RecordingReport report;
    EstimateCoreDiameter(fields, report);
    EXPECT_EQ(report.Lines(), (std::vector<Line>{{ReportColor::Green,
                                                  "Wstępna średnica rdzenia śruby: d1>1,36 cm."}}));
    EXPECT_EQ(fields.Reads(), (std::vector<FieldName>{Load, AllowableTension}));
}

// The fields are read when a step needs them, in a fixed order; the friction coefficient never.
struct ReadOrderCase {
    const char* name;
    std::map<FieldName, std::string> changed;
    std::vector<FieldName> reads;
    ReportColor lastVerdict;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const ReadOrderCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadOrder : public ::testing::TestWithParam<ReadOrderCase> {};

TEST_P(ReadOrder, FollowsTheStepsAndEndsAtTheFirstFailedCheck) {
    MapFields fields(GetParam().changed);
    RecordingReport report;
    CheckJackDesign(fields, report);
    EXPECT_EQ(fields.Reads(), GetParam().reads);
    EXPECT_EQ(report.CurrentColour(), GetParam().lastVerdict);
}

const std::vector<FieldName> kFullRunReads{LiftHeight,           CoreDiameter,
                                           YoungsModulus,        Load,
                                           PitchDiameter,        Pitch,
                                           MajorDiameter,        CoreDiameter,
                                           CollarOuterDiameter,  CollarInnerDiameter,
                                           AllowableCompression, AllowableTorsion,
                                           MajorDiameter,        Pitch,
                                           NutMinorDiameter,     AllowableCompression};

INSTANTIATE_TEST_SUITE_P(
    Runs, ReadOrder,
    ::testing::Values(
        ReadOrderCase{"Defaults", {}, kFullRunReads, ReportColor::Green},
        // E and Q stay unread, so their invalid texts raise nothing.
        ReadOrderCase{"SlendernessFails",
                      {{LiftHeight, "234,375"}, {YoungsModulus, "abc"}, {Load, "1.5"}},
                      {LiftHeight, CoreDiameter},
                      ReportColor::Red},
        ReadOrderCase{"SafetyFactorFails",
                      {{Load, "27,17"}},
                      {LiftHeight, CoreDiameter, YoungsModulus, Load},
                      ReportColor::Red},
        ReadOrderCase{"StrengthFails",
                      {{Load, "18"}, {AllowableCompression, "106"}, {AllowableTorsion, "42"}},
                      {kFullRunReads.begin(), kFullRunReads.begin() + 12},
                      ReportColor::Red},
        ReadOrderCase{"SelfLockingFails",
                      {{Pitch, "0"}},
                      {kFullRunReads.begin(), kFullRunReads.begin() + 12},
                      ReportColor::Red}),
    [](const auto& info) { return info.param.name; });

// A colour is set right before each verdict and only then: the lines between verdicts take the
// colour in force.
class VerdictColour : public ::testing::TestWithParam<ReadOrderCase> {};

TEST_P(VerdictColour, IsSetRightBeforeEachVerdictAndNeverAfter) {
    MapFields fields(GetParam().changed);
    RecordingReport report;
    CheckJackDesign(fields, report);

    using Call = RecordingReport::Call;
    const std::vector<Call>& calls = report.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), Call::AddLine);
    std::size_t line = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        ASSERT_NE(calls[i], Call::ClearReport);
        if (calls[i] != Call::AddLine) continue;
        const bool afterColour = i > 0 && calls[i - 1] == Call::SetLineColor;
        EXPECT_EQ(afterColour, kVerdicts.contains(report.Lines()[line].text))
            << report.Lines()[line].text;
        ++line;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, VerdictColour,
    ::testing::ValuesIn(std::vector<ReadOrderCase>{
        {"Defaults", {}, {}, ReportColor::Green},
        {"SlendernessFails", {{LiftHeight, "234,375"}}, {}, ReportColor::Red},
        {"SafetyFactorFails", {{Load, "11,645"}}, {}, ReportColor::Red},
        {"StrengthFails",
         {{Load, "18"}, {AllowableCompression, "106"}, {AllowableTorsion, "42"}},
         {},
         ReportColor::Red},
        {"SelfLockingFails", {{Pitch, "0"}}, {}, ReportColor::Red},
    }),
    [](const auto& info) { return info.param.name; });

// The report keeps its current colour from one command to the next.
TEST(ColourCarryOver, SecondDefaultRunStartsGreen) {
    MapFields fields;
    RecordingReport report;
    CheckJackDesign(fields, report);
    CheckJackDesign(fields, report);
    ASSERT_EQ(report.Lines().size(), 48u);
    std::vector<Line> second = Slice(report.Lines(), 24, 24);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(second[i].colour, ReportColor::Green) << second[i].text;
    for (std::size_t i = 4; i < 24; ++i)
        EXPECT_EQ(second[i], kDefaultReport[i]);
}

TEST(ColourCarryOver, RedRunLeavesRedUntilTheNextRunsFirstVerdict) {
    RecordingReport report;
    CheckJackDesign(MapFields({{LiftHeight, "234,375"}}), report);
    ASSERT_EQ(report.Lines().size(), 5u);
    EXPECT_EQ(report.Lines()[4].colour, ReportColor::Red);

    CheckJackDesign(MapFields(), report);
    ASSERT_EQ(report.Lines().size(), 29u);
    for (std::size_t i = 5; i < 9; ++i)
        EXPECT_EQ(report.Lines()[i].colour, ReportColor::Red);
    EXPECT_EQ(report.Lines()[9], kDefaultReport[4]);
}

TEST(ColourCarryOver, EstimateLeavesGreenForTheNextRun) {
    MapFields fields;
    RecordingReport report;
    EstimateCoreDiameter(fields, report);
    CheckJackDesign(fields, report);
    ASSERT_EQ(report.Lines().size(), 25u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(report.Lines()[i].colour, ReportColor::Green);
    EXPECT_EQ(report.Lines()[1].text, kSeparator);
}

TEST(ColourCarryOver, EstimateTwiceAppendsTwoLines) {
    MapFields fields;
    RecordingReport report;
    EstimateCoreDiameter(fields, report);
    EstimateCoreDiameter(fields, report);
    ASSERT_EQ(report.Lines().size(), 2u);
    EXPECT_EQ(report.Lines()[0], report.Lines()[1]);
}

// A failure ends the command; what was appended stays, and so does the colour in force.
TEST(Failure, KeepsLinesAndColourOfTheReport) {
    RecordingReport report;
    CheckJackDesign(MapFields({{LiftHeight, "234,375"}}), report);

    try {
        CheckJackDesign(MapFields({{LiftHeight, ""}}), report);
        FAIL() << "an empty field was read as a number";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'' is not a valid floating point value");
    }
    ASSERT_EQ(report.Lines().size(), 6u);
    EXPECT_EQ(report.Lines()[5], (Line{ReportColor::Red, kSeparator}));

    EXPECT_THROW(EstimateCoreDiameter(MapFields({{AllowableTension, "0"}}), report), EZeroDivide);
    EXPECT_THROW(EstimateCoreDiameter(MapFields({{AllowableTension, "18.5"}}), report),
                 EConvertError);
    EXPECT_EQ(report.Lines().size(), 6u);
    EXPECT_EQ(report.CurrentColour(), ReportColor::Red);
}

TEST(FrictionCoefficient, ChangesNothing) {
    for (const char* text : {"0", "0,3", "", "x"}) {
        RecordingReport report;
        MapFields fields({{ThreadFriction, text}});
        CheckJackDesign(fields, report);
        EstimateCoreDiameter(fields, report);
        EXPECT_EQ(Slice(report.Lines(), 0, 24), kDefaultReport) << text;
        EXPECT_EQ(report.Lines().back().text, "Wstępna średnica rdzenia śruby: d1>1,36 cm.");
        EXPECT_EQ(std::count(fields.Reads().begin(), fields.Reads().end(), ThreadFriction), 0);
    }
}

} // namespace
} // namespace screwjack::testing
