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

INSTANTIATE_TEST_SUITE_P(
    Sizes, SeriesRounding,
    ::testing::Values(
        std::tuple{SizeSeries::R40, 10.0, 10.0}, std::tuple{SizeSeries::R40, 10.01, 10.5},
        std::tuple{SizeSeries::R40, 12.1, 12.5}, std::tuple{SizeSeries::R40, 95.5, 100.0},
        std::tuple{SizeSeries::R40, 386.36, 400.0}, std::tuple{SizeSeries::R40, 6.4096, 6.7},
        std::tuple{SizeSeries::R40, 0.97, 1.0}, std::tuple{SizeSeries::RoundBar, 20.164, 22.0},
        std::tuple{SizeSeries::RoundBar, 24.0, 24.0},
        std::tuple{SizeSeries::RoundBar, 251.0, 251.0}, std::tuple{SizeSeries::R40, 0.2 * 28, 5.6},
        std::tuple{SizeSeries::Pin, 10.84, 12.0}, std::tuple{SizeSeries::Pin, 12.0, 12.0},
        std::tuple{SizeSeries::Pin, 12.01, 16.0},
        std::tuple{SizeSeries::WholeMillimetre, 63.0, 63.0},
        std::tuple{SizeSeries::WholeMillimetre, 63.2, 64.0}));

// The default jack's dimensions, worked by hand from its steps (FullAnalysisTest.cpp and
// JackPartStepsTest.cpp show them): computed, then as made.
//   screw: the thread table's Tr 28×5 (d 28, P 5, d3 22,5, Ph 1·5); dl = 22 + 1 = 23 → 24 (R′40);
//          dh = max(50, 2·24, 28) = 50; hh = 2·24 = 48; Lt = 325 + 63 = 388; Ls = 388 + 48
//   nut:   Dn 40,202 → 42; Dk 50,202 + (42 − 40,202) = 52 → 53; Hn 63; hk 6,410 → 6,7
//   crown: Dz 50, Dw 22 as typed; Dc = 50 + 2·5 = 60; Hc = 50/2 = 25
//   body:  Dg = max(53, 42 + 2·8) = 58 → 60; g = (60 − 42)/2 = 9; Dp 170 (the least R′40 size
//          whose pressure holds, 160 does not); hp 15,468 → 16; Hb = 16 + 10 + 5,6 + 325 +
//          (63 − 6,7) = 412,9 → 420
//   lever: L = 96590/250 = 386,36 → 400; dd 20,164 → 22 (EN 10060)
//   stop:  ds = 1,25·28 = 35 → 36; gs = 0,2·28 = 5,6 (in R′40); dst 10,843 → 12 (ISO 2338)
//   overall: h 325; H0 = 420 + 6,7 + 48 + 25 = 499,7; H1 = 499,7 + 325 = 824,7
struct ExpectedDimension {
    JackPart part;
    std::string symbol;
    double computed;
    double value;
};

const std::vector<ExpectedDimension> kDefaultDimensions{
    {JackPart::Screw, "d", 28, 28},       {JackPart::Screw, "P", 5, 5},
    {JackPart::Screw, "d3", 22.5, 22.5},  {JackPart::Screw, "Ph", 5, 5},
    {JackPart::Screw, "dl", 23, 24},      {JackPart::Screw, "dh", 50, 50},
    {JackPart::Screw, "hh", 48, 48},      {JackPart::Screw, "Lt", 388, 388},
    {JackPart::Screw, "Ls", 436, 436},    {JackPart::Nut, "Dn", 40.2021, 42},
    {JackPart::Nut, "Dk", 52, 53},        {JackPart::Nut, "Hn", 63, 63},
    {JackPart::Nut, "hk", 6.4096, 6.7},   {JackPart::Crown, "Dz", 50, 50},
    {JackPart::Crown, "Dw", 22, 22},      {JackPart::Crown, "Dc", 60, 60},
    {JackPart::Crown, "Hc", 25, 25},      {JackPart::Body, "Dg", 58, 60},
    {JackPart::Body, "g", 9, 9},          {JackPart::Body, "Dp", 170, 170},
    {JackPart::Body, "hp", 15.4683, 16},  {JackPart::Body, "Hb", 412.9, 420},
    {JackPart::Lever, "L", 386.361, 400}, {JackPart::Lever, "dd", 20.1643, 22},
    {JackPart::Stop, "ds", 35, 36},       {JackPart::Stop, "gs", 5.6, 5.6},
    {JackPart::Stop, "dst", 10.8426, 12},
};

TEST(JackDimensions, DefaultJackAsWorkedByHand) {
    FullAnalysis analysis;
    AnalyseJack(MapFields(), AnalysisParameterTexts{}, analysis);
    const JackDimensions jack = DimensionJack(analysis);
    std::size_t listed = 0;
    for (const PartDimensions& part : jack.parts)
        listed += part.dimensions.size();
    EXPECT_EQ(listed, kDefaultDimensions.size());
    for (const ExpectedDimension& expected : kDefaultDimensions) {
        const PartDimension* dimension = jack.Find(expected.part, expected.symbol);
        ASSERT_NE(dimension, nullptr) << PartInfo(expected.part).key << " " << expected.symbol;
        EXPECT_NEAR(dimension->computed, expected.computed, 1e-4 * expected.computed)
            << expected.symbol;
        EXPECT_DOUBLE_EQ(dimension->value, expected.value) << expected.symbol;
        EXPECT_EQ(dimension->unit, "mm");
        EXPECT_FALSE(dimension->rule.empty());
    }
    ASSERT_EQ(jack.overall.size(), 3u);
    EXPECT_EQ(jack.overall[0].symbol, "h");
    EXPECT_DOUBLE_EQ(jack.overall[0].value, 325);
    EXPECT_EQ(jack.overall[1].symbol, "H0");
    EXPECT_NEAR(jack.overall[1].value, 499.7, 1e-9);
    EXPECT_EQ(jack.overall[2].symbol, "H1");
    EXPECT_NEAR(jack.overall[2].value, 824.7, 1e-9);
    EXPECT_EQ(jack.Find(JackPart::Screw, "Dz"), nullptr);
}

TEST(JackDimensions, RefusesAnAnalysisNotMade) {
    EXPECT_THROW(DimensionJack(FullAnalysis{}), EOutOfRange);
}

} // namespace
} // namespace screwjack::testing
