// select --analyse, the wizard: what each row proposes is a design analyse takes back as it is.

#include "Batch.h"
#include "CommandLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace screwjack::cli {
namespace {

using Json = nlohmann::json;

struct Outcome {
    int status;
    std::string out;
};

Outcome RunCli(const std::vector<std::string>& arguments) {
    std::istringstream none;
    StreamInput in(none);
    std::ostringstream out, err;
    const int status = RunCommandLine(arguments, in, out, err, false);
    return {status, out.str()};
}

std::vector<std::string> FailedStepIds(const Json& analysis) {
    std::vector<std::string> ids;
    for (const Json& step : analysis["steps"]) {
        if (!step["check"].is_null() && !step["check"]["passed"].get<bool>())
            ids.push_back(step["id"]);
    }
    return ids;
}

// Designs as a user gives them: the issue's, the defaults, a heavy one on C45 with a longer
// lever, a short guided column, and one whose lever needs two people.
class ProposedRows : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(ProposedRows, AnalyseTakesEveryRowBackWithItsOutcomeAndFailingChecks) {
    std::vector<std::string> arguments{"select", "--analyse", "--json"};
    arguments.insert(arguments.end(), GetParam().begin(), GetParam().end());
    const Outcome selection = RunCli(arguments);
    const Json result = Json::parse(selection.out);
    ASSERT_EQ(result["rows"].size(), 35u);
    int passed = 0;
    for (const Json& row : result["rows"]) {
        SCOPED_TRACE(row["designation"].get<std::string>());
        std::vector<std::string> analyse{"analyse", "--json"};
        for (const auto& [symbol, text] : row["fields"].items())
            analyse.push_back(symbol + "=" + text.get<std::string>());
        for (const auto& [key, text] : row["parameters"].items())
            analyse.push_back(key + "=" + text.get<std::string>());
        const Outcome analysed = RunCli(analyse);
        const Json analysis = Json::parse(analysed.out);
        const std::vector<std::string> failed = row["failed"];
        EXPECT_EQ(FailedStepIds(analysis), failed);
        if (row["outcome"] == "passed") {
            ++passed;
            EXPECT_EQ(analysed.status, 0);
            EXPECT_TRUE(failed.empty());
        } else {
            ASSERT_EQ(row["outcome"], "failed") << row["error"].dump();
            EXPECT_EQ(analysed.status, 1);
            EXPECT_FALSE(failed.empty());
        }
    }
    // The proposal is the first row that passes.
    EXPECT_EQ(selection.status, passed > 0 ? 0 : 1);
    for (const Json& row : result["rows"]) {
        if (row["outcome"] != "passed") continue;
        EXPECT_EQ(result["proposal"], row["designation"]);
        break;
    }
    if (passed == 0) {
        EXPECT_TRUE(result["proposal"].is_null());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ProposedRows,
    ::testing::Values(std::vector<std::string>{"Q=30", "h=300"}, std::vector<std::string>{},
                      std::vector<std::string>{"Q=50", "h=500", "material=C45", "Lmax=2000"},
                      std::vector<std::string>{"Q=5", "h=100", "lf=150", "end=guided"},
                      std::vector<std::string>{"Q=30", "h=300", "Lmax=500"}));

// The design proposes a jack, named in the text's last line with what was sized, each
// value worked by hand for Tr 44×7 (d3 36, Re of E295 over 40 mm 275 MPa): Dw = ⌊36⌋;
// Dz: √(120000/(π·17) + 36²) = 59,52 → 60; kc = min(180 typed, ⌊275/1,5⌋ = 183);
// ks = ⌊0,577·275/1,5⌋ = ⌊105,78⌋; lf the column as drawn, 464 mm. Rejected threads name their
// checks: Tr 40×7 (Dz 58, Dw 32) on its drawn column of 464 mm: λ = 928/8 = 116 below λgr =
// 117,7, Johnson's σkr = 285·(1 − 285·116²/(4π²·200000)) = 146,6 MPa against σc = 30000/804,25 =
// 37,30 MPa: n = 3,9 < 5.
TEST(SelectAnalyse, TextNamesTheProposedJackAndTheChecksEachRejectedThreadFails) {
    const Outcome selection = RunCli({"select", "--analyse", "Q=30", "h=300"});
    EXPECT_EQ(selection.status, 0);
    std::vector<std::string> lines;
    std::istringstream text(selection.out);
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 37u);
    EXPECT_EQ(lines.back(),
              "Proponowany podnośnik: Tr 44x7, Dz = 60 mm, Dw = 36 mm, kc = 180 MPa, ks = 105 MPa, "
              "lf = 464 mm");
    EXPECT_EQ(lines[18],
              "Tr 40x7 (Dz = 58 mm, Dw = 32 mm, kc = 180 MPa, ks = 109 MPa, lf = 464 mm): "
              "Niespełnione warunki: Współczynnik bezpieczeństwa na wyboczenie.");
}

} // namespace
} // namespace screwjack::cli
