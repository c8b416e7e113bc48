#include "JackDimensions.h"

#include "BodyMaterials.h"
#include "Exceptions.h"
#include "FiniteValue.h"
#include "GroundSupports.h"
#include "PreferredSizes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace screwjack {
namespace {

using std::numbers::pi;

constexpr double kThousand = 1000; // kN to N

// The jack as it is drawn, from the ground up: the body stands on its base plate (hp) and holds
// the nut, whose flange (hk) rests on the body's top face; the screw turns in the nut, its head
// above the nut carries the crown on the collar Dz/Dw, and the lever passes through a hole in
// the head; the stop at the screw's lower end meets the nut's lower face at full lift.
//
// Closed, the head sits on the nut; below the nut hang the lift h of thread and the stop, with a
// clearance above the base plate (the program's own value: room for the stop's head and for
// dirt, 10 mm).
constexpr double kStopClearance = 10; // mm
// The lever hole in the head clears the lever by 1 mm on the diameter (the program's own value:
// a loose lever that the hand pulls through), and the head keeps a wall of half the hole above
// and below it and beside it (the program's own proportion, which the head's section check
// holds): hh = 2·dl, dh ≥ 2·dl.
constexpr double kLeverHoleClearance = 1; // mm
constexpr double kHeadPerHole = 2;
// The crown is a cup over the collar with a wall of 5 mm round it and half Dz tall, the head
// under it taken as Dz/2 in the free length (FullAnalysis.cpp): the program's own proportions.
constexpr double kCrownWall = 5; // mm
constexpr double kCrownHeightPerCollar = 0.5;
// The stop: a washer at the screw's lower end, wider than the thread so that it meets the nut's
// lower face, fixed by a pin across the screw: first proportions of the program's own, 1,25·d,
// 0,2·d and 0,25·d, with at least 5 mm of washer and a 6 mm pin.
constexpr double kStopPerMajor = 1.25;
constexpr double kStopThicknessPerMajor = 0.2;
constexpr double kLeastStopThickness = 5; // mm
constexpr double kStopPinPerMajor = 0.25;
constexpr double kLeastStopPin = 6; // mm

double StepValue(const FullAnalysis& analysis, AnalysisStepId id) {
    const AnalysisStep* step = analysis.Find(id);
    if (!step) {
        throw EOutOfRange("Wymiary części wymagają pełnej analizy: brak kroku „" +
                          std::string(StepInfo(id).label) + "”");
    }
    return step->value;
}

// The dimensions of one part as they are added.
class PartList {
  public:
    explicit PartList(std::vector<PartDimension>& dimensions) : dimensions_(dimensions) {}

    // Rounded up to the series; the value is returned for the sizes that follow from it.
    double Sized(std::string_view symbol, std::string name, double computed, SizeSeries series) {
        const double value = RoundUpToSeries(RequireFinite(computed), series);
        dimensions_.push_back(
            {symbol, std::move(name), computed, value, "mm", std::string(SeriesRule(series))});
        return value;
    }

    // Made as computed: a size another standard or the design fixes.
    double Exact(std::string_view symbol, std::string name, double computed, std::string rule,
                 std::string_view unit = "mm") {
        dimensions_.push_back(
            {symbol, std::move(name), RequireFinite(computed), computed, unit, std::move(rule)});
        return computed;
    }

  private:
    std::vector<PartDimension>& dimensions_;
};

std::vector<PartDimension>& PartOf(JackDimensions& jack, JackPart part) {
    return jack.parts[static_cast<std::size_t>(part)].dimensions;
}

} // namespace

const PartDimension* JackDimensions::Find(JackPart part, std::string_view symbol) const {
    for (const PartDimensions& dimensions : parts) {
        if (dimensions.part != part) continue;
        for (const PartDimension& dimension : dimensions.dimensions) {
            if (dimension.symbol == symbol) return &dimension;
        }
    }
    return nullptr;
}

JackDimensions DimensionJack(const FullAnalysis& analysis) {
    using enum AnalysisStepId;
    using enum SizeSeries;
    const AnalysedDesign& f = analysis.design;
    JackDimensions jack;
    for (const JackPartInfo& info : kJackParts)
        jack.parts.push_back({info.part, {}});

    PartList nut(PartOf(jack, JackPart::Nut));
    const double Hn =
        nut.Sized("Hn", "wysokość", StepValue(analysis, NutFinalHeight), WholeMillimetre);
    const double Dn =
        nut.Sized("Dn", "średnica zewnętrzna", StepValue(analysis, NutOuterDiameter), R40);
    const double Dk =
        nut.Sized("Dk", "średnica kołnierza", StepValue(analysis, NutFlangeDiameter), R40);
    const double hk =
        nut.Sized("hk", "wysokość kołnierza", StepValue(analysis, NutFlangeHeight), R40);

    PartList lever(PartOf(jack, JackPart::Lever));
    lever.Sized("L", "długość (od osi śruby do ręki)", StepValue(analysis, LeverLength), R40);
    const double dd = lever.Sized("dd", "średnica", StepValue(analysis, LeverDiameter), RoundBar);

    PartList crown(PartOf(jack, JackPart::Crown));
    crown.Exact("Dz", "średnica zewnętrzna powierzchni oporowej", f.Dz, "pole Dz");
    crown.Exact("Dw", "średnica wewnętrzna powierzchni oporowej", f.Dw, "pole Dw");
    crown.Sized("Dc", "średnica zewnętrzna", f.Dz + 2 * kCrownWall, R40);
    const double Hc = crown.Sized("Hc", "wysokość", kCrownHeightPerCollar * f.Dz, R40);

    PartList stop(PartOf(jack, JackPart::Stop));
    stop.Sized("ds", "średnica zewnętrzna podkładki", kStopPerMajor * f.d, R40);
    const double gs = stop.Sized("gs", "grubość podkładki",
                                 std::max(kStopThicknessPerMajor * f.d, kLeastStopThickness), R40);
    stop.Sized("dst", "średnica kołka", std::max(kStopPinPerMajor * f.d, kLeastStopPin), RoundBar);

    PartList body(PartOf(jack, JackPart::Body));
    const BodyMaterial& material = kBodyMaterials.front();
    const GroundSupport& ground = kGroundSupports.front();
    const double Dg = body.Sized("Dg", "średnica zewnętrzna u góry (gniazdo nakrętki)",
                                 std::max(Dk, Dn + 2 * material.leastWall), R40);
    const double g = body.Exact("g", "grubość ścianki", (Dg - Dn) / 2, "(Dg − Dn)/2");
    const double Dp = body.Sized(
        "Dp", "średnica podstawy",
        std::max(std::sqrt(4 * f.Q * kThousand / (pi * ground.allowablePressure) + Dn * Dn), Dg),
        R40);
    // The base plate's ring beyond the wall bends up under the ground's pressure as a
    // cantilever strip of unit width: σ = 6·(p·a²/2)/hp² ≤ kb.
    const double overhang = (Dp - Dg) / 2;
    const double pressure = CheckedQuotient(4 * f.Q * kThousand, pi * (Dp * Dp - Dn * Dn));
    const double hp = body.Sized(
        "hp", "grubość płyty podstawy",
        std::max(overhang * std::sqrt(3 * pressure / AllowableBodyStress(material)), g), R40);
    const double Hb = body.Sized("Hb", "wysokość (od podstawy do gniazda nakrętki)",
                                 hp + kStopClearance + gs + f.h + (Hn - hk), R40);

    PartList screw(PartOf(jack, JackPart::Screw));
    screw.Exact("d", "średnica zewnętrzna gwintu", f.d, "tablica gwintów Tr, ISO 2904");
    screw.Exact("P", "podziałka gwintu", f.P, "tablica gwintów Tr, ISO 2904");
    screw.Exact("d3", "średnica rdzenia", f.d3, "tablica gwintów Tr, ISO 2904");
    screw.Exact("Ph", "skok gwintu", StepValue(analysis, Lead), "Ph = nw·P");
    const double dl =
        screw.Sized("dl", "średnica otworu na dźwignię", dd + kLeverHoleClearance, R40);
    screw.Sized("dh", "średnica głowy", std::max(f.Dz, kHeadPerHole * dl), R40);
    const double hh = screw.Sized("hh", "wysokość głowy", kHeadPerHole * dl, R40);
    const double Lt = screw.Exact("Lt", "długość gwintowana", f.h + Hn, "h + Hn");
    screw.Exact("Ls", "długość całkowita", Lt + hh, "Lt + hh");

    // Closed, the head rests on the nut and the crown on the head.
    const double closed = Hb + hk + hh + Hc;
    PartList overall(jack.overall);
    overall.Exact("h", "wysokość podnoszenia", f.h, "pole h");
    overall.Exact("H0", "wysokość złożonego podnośnika", closed, "Hb + hk + hh + Hc");
    overall.Exact("H1", "wysokość przy pełnym podniesieniu", closed + f.h, "H0 + h");
    return jack;
}

} // namespace screwjack
