// The critical stress of the screw against its slenderness: the table of every material, the
// join of parabola and hyperbola, the order of the materials, and the comparison with the
// three ranges of Tetmajer–Jasiński that Polish strength tables give.
#include "BucklingCurve.h"
#include "ScrewMaterials.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace screwjack::testing {
namespace {

using std::numbers::pi;

struct MaterialTable {
    std::string material;
    double yield; // Re of EN 10025-2 / EN 10083-2 for 16 < d ≤ 40 mm
    double transition;
    // σkr at λ = 0, 40, 64, 88,9, λgr, λgr + 0,1, 120, 250 with E 200000, from
    // Re·(1 − Re·λ²/(4π²·E)) below λgr = π·√(2E/Re) and π²·E/λ² from it, worked in Python.
    std::vector<double> stresses;
};

void PrintTo(const MaterialTable& table, std::ostream* os) {
    *os << table.material;
}

const std::vector<MaterialTable> kTables{
    {"S235",
     225,
     132.461176877,
     {225, 214.741230156, 198.7375492, 174.326742239, 112.5, 112.330331068, 132.671071406,
      31.5827340835}},
    {"E295",
     285,
     117.694844205,
     {285, 268.540373717, 242.863356716, 203.697573104, 142.5, 142.258156625, 137.077838904,
      31.5827340835}},
    {"C45",
     305,
     113.770573862,
     {305, 286.149193783, 256.741936085, 211.886324875, 152.5, 152.232269659, 137.077838904,
      31.5827340835}},
    {"E335",
     325,
     110.214361209,
     {325, 303.595899956, 270.205503886, 219.274314055, 162.5, 162.20552094, 137.077838904,
      31.5827340835}},
};

std::vector<double> Slendernesses(double transition) {
    return {0, 40, 64, 88.9, transition, transition + 0.1, 120, 250};
}

class CriticalStressTable : public ::testing::TestWithParam<MaterialTable> {};

TEST_P(CriticalStressTable, MatchesTheWorkedValuesAndNeverExceedsRe) {
    const MaterialTable& table = GetParam();
    const std::optional<double> yield = YieldStrengthFor(*FindScrewMaterial(table.material), 28);
    ASSERT_TRUE(yield);
    EXPECT_EQ(*yield, table.yield);
    const BucklingCurve curve{table.yield, 200000};
    EXPECT_NEAR(curve.TransitionSlenderness(), table.transition, 1e-8);
    const std::vector<double> lambdas = Slendernesses(curve.TransitionSlenderness());
    for (std::size_t k = 0; k < lambdas.size(); ++k) {
        SCOPED_TRACE("λ " + std::to_string(lambdas[k]));
        const double sigma = curve.CriticalStress(lambdas[k]);
        EXPECT_NEAR(sigma, table.stresses[k], 1e-8);
        EXPECT_LE(sigma, table.yield);
    }
    // Continuous at λgr: both sides within a hair of Re/2.
    const double limit = curve.TransitionSlenderness();
    EXPECT_NEAR(curve.CriticalStress(std::nextafter(limit, 0.0)), table.yield / 2, 1e-9);
    EXPECT_NEAR(curve.CriticalStress(limit), table.yield / 2, 1e-9);
    EXPECT_EQ(curve.RangeAt(std::nextafter(limit, 0.0)), BucklingRange::Johnson);
    EXPECT_EQ(curve.RangeAt(limit), BucklingRange::Euler);
}

INSTANTIATE_TEST_SUITE_P(Materials, CriticalStressTable, ::testing::ValuesIn(kTables),
                         [](const auto& info) { return info.param.material; });

TEST(CriticalStress, TheMaterialsKeepTheirOrderByReAtEverySlenderness) {
    // kTables is in ascending Re.
    for (const double lambda : {0.0, 40.0, 64.0, 88.9, 110.0, 113.0, 118.0, 120.0, 133.0, 250.0}) {
        for (std::size_t k = 1; k < kTables.size(); ++k) {
            const BucklingCurve weaker{kTables[k - 1].yield, 200000};
            const BucklingCurve stronger{kTables[k].yield, 200000};
            EXPECT_LE(weaker.CriticalStress(lambda), stronger.CriticalStress(lambda))
                << kTables[k].material << " at λ " << lambda;
        }
    }
}

// Tetmajer–Jasiński for St3 (S235) and St5 (E295) as the Polish strength tables give them
// (Niezgodziński, "Wzory, wykresy i tablice wytrzymałościowe"): Re up to where the line meets
// it, the line a − b·λ up to λgr, Euler from λgr, for E 210000. The curve of the analysis is
// nowhere above them, so it is the safe side of the two models.
TEST(CriticalStress, JohnsonIsNowhereAboveTetmajerJasinski) {
    struct Tetmajer {
        double Re, a, b, limit;
    };
    const double E = 210000;
    for (const Tetmajer& t : {Tetmajer{235, 310, 1.14, 105}, Tetmajer{295, 335, 0.62, 89}}) {
        const BucklingCurve curve{t.Re, E};
        for (int k = 0; k <= 2500; ++k) {
            const double lambda = k / 10.0;
            const double tetmajer = lambda >= t.limit ? pi * pi * E / (lambda * lambda)
                                                      : std::min(t.Re, t.a - t.b * lambda);
            EXPECT_LE(curve.CriticalStress(lambda), tetmajer + 1e-9)
                << "Re " << t.Re << " λ " << lambda;
        }
    }
}

// Random Re, E and λ: never above Re, never below zero, continuous (no step larger than the
// slope allows), and never lower for a higher Re.
TEST(CriticalStress, PropertiesHoldOverRandomMaterials) {
    std::mt19937_64 random(0xb0c1);
    std::uniform_real_distribution<double> yield(100, 1200), modulus(50000, 250000),
        slenderness(0, 400);
    for (int run = 0; run < 20000; ++run) {
        const double Re = yield(random), higher = Re + yield(random) / 10, E = modulus(random);
        const double lambda = slenderness(random);
        const BucklingCurve curve{Re, E}, stronger{higher, E};
        const double sigma = curve.CriticalStress(lambda);
        ASSERT_LE(sigma, Re) << run;
        ASSERT_GT(sigma, 0) << run;
        ASSERT_LE(sigma, stronger.CriticalStress(lambda)) << run;
        // The slope is at most Re²·λ/(2π²E) below λgr and 2π²E/λ³ above: a step of 1e-6 in λ
        // moves σkr by far less than 1e-3 MPa anywhere, λgr included.
        const double near = curve.TransitionSlenderness() + (lambda - 200) * 1e-9;
        ASSERT_NEAR(curve.CriticalStress(near), curve.CriticalStress(near + 1e-6), 1e-3) << run;
        ASSERT_NEAR(curve.CriticalStress(lambda), curve.CriticalStress(lambda + 1e-6), 1e-3) << run;
    }
}

} // namespace
} // namespace screwjack::testing
