#include "JackDimensions.h"
#include "DesignFixtures.h"
#include "PreferredSizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace screwjack::testing {
namespace {

// Sizes read off the series as printed: ISO 497's R′40 (…, 10, 10,5, 11, 12, 12,5, …, 95, 100)
// and EN 10060's round bars (…, 20, 22, 24, 25, …).
class SeriesRounding : public ::testing::TestWithParam<std::tuple<SizeSeries, double, double>> {};

TEST_P(SeriesRounding, TakesTheLeastSizeNotBelow) {
    const auto [series, computed, expected] = GetParam();
    EXPECT_EQ(RoundUpToSeries(computed, series), expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SeriesRounding,
                         ::testing::Values(std::tuple{SizeSeries::R40, 10.0, 10.0},
                                           std::tuple{SizeSeries::R40, 10.01, 10.5},
                                           std::tuple{SizeSeries::R40, 12.1, 12.5},
                                           std::tuple{SizeSeries::R40, 95.5, 100.0},
                                           std::tuple{SizeSeries::R40, 386.36, 400.0},
                                           std::tuple{SizeSeries::R40, 6.4096, 6.7},
                                           std::tuple{SizeSeries::R40, 0.97, 1.0},
                                           std::tuple{SizeSeries::RoundBar, 20.164, 22.0},
                                           std::tuple{SizeSeries::RoundBar, 24.0, 24.0},
                                           std::tuple{SizeSeries::RoundBar, 251.0, 251.0},
                                           std::tuple{SizeSeries::WholeMillimetre, 63.0, 63.0},
                                           std::tuple{SizeSeries::WholeMillimetre, 63.2, 64.0}));

// The symbols every part carries, as a drawing reads them.
TEST(JackDimensions, EveryPartCarriesItsSymbols) {
    FullAnalysis analysis;
    AnalyseJack(MapFields(), AnalysisParameterTexts{}, analysis);
    const JackDimensions jack = DimensionJack(analysis);
    const std::vector<std::pair<JackPart, std::vector<std::string>>> required{
        {JackPart::Screw, {"d", "P", "d3", "Ph", "Ls", "Lt", "dh", "hh", "dl"}},
        {JackPart::Nut, {"Dn", "Dk", "Hn", "hk"}},
        {JackPart::Crown, {"Dz", "Dw", "Dc", "Hc"}},
        {JackPart::Body, {"Dp", "Hb", "g", "Dg", "hp"}},
        {JackPart::Lever, {"L", "dd"}},
        {JackPart::Stop, {"ds", "gs", "dst"}}};
    for (const auto& [part, symbols] : required) {
        for (const std::string& symbol : symbols) {
            const PartDimension* dimension = jack.Find(part, symbol);
            ASSERT_NE(dimension, nullptr) << PartInfo(part).key << " " << symbol;
            EXPECT_GE(dimension->value, dimension->computed) << symbol;
            EXPECT_GT(dimension->computed, 0) << symbol;
        }
    }
    EXPECT_EQ(jack.Find(JackPart::Screw, "Dz"), nullptr);
    ASSERT_EQ(jack.overall.size(), 3u);
    EXPECT_EQ(jack.overall[2].value, jack.overall[1].value + 325);
}

TEST(JackDimensions, RefusesAnAnalysisNotMade) {
    EXPECT_THROW(DimensionJack(FullAnalysis{}), EOutOfRange);
}

} // namespace
} // namespace screwjack::testing
