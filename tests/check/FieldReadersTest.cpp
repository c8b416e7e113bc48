// What the field table says about the calculations that read each field (the window's tooltips
// tell the user from it) against what each calculation reads when it runs to its end.
#include "DesignFixtures.h"
#include "FullAnalysis.h"
#include "JackDesign.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace screwjack {
namespace {

struct Reader {
    const char* name;
    FieldReader bit;
    std::function<void(const FieldSource&)> run;
};

class FieldReadersTest : public ::testing::TestWithParam<Reader> {};

TEST_P(FieldReadersTest, TableNamesExactlyTheFieldsRead) {
    testing::MapFields fields;
    GetParam().run(fields);
    const std::set<FieldName> read(fields.Reads().begin(), fields.Reads().end());
    for (const FieldInfo& field : kFields) {
        EXPECT_EQ(read.contains(field.name), (field.readBy & GetParam().bit) != 0) << field.symbol;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculation, FieldReadersTest,
                         ::testing::Values(Reader{"Check", kReadByCheck,
                                                  [](const FieldSource& fields) {
                                                      testing::RecordingReport report;
                                                      CheckJackDesign(fields, report);
                                                  }},
                                           Reader{"Estimate", kReadByEstimate,
                                                  [](const FieldSource& fields) {
                                                      testing::RecordingReport report;
                                                      EstimateCoreDiameter(fields, report);
                                                  }},
                                           Reader{"FullAnalysis", kReadByFullAnalysis,
                                                  [](const FieldSource& fields) {
                                                      FullAnalysis analysis;
                                                      AnalyseJack(fields, AnalysisParameterTexts(),
                                                                  analysis);
                                                  }}),
                         [](const ::testing::TestParamInfo<Reader>& info) {
                             return std::string(info.param.name);
                         });

// "Oblicz" takes the friction angle 5°54' whatever μ says, so its report is the same for any μ.
TEST(FieldReadersTest, CheckDoesNotDependOnThreadFriction) {
    testing::RecordingReport usual, other;
    CheckJackDesign(testing::MapFields(), usual);
    CheckJackDesign(testing::MapFields({{FieldName::ThreadFriction, "0,3"}}), other);
    EXPECT_EQ(usual.Lines(), other.Lines());
}

} // namespace
} // namespace screwjack
