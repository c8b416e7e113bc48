#include "JackDimensions.h"

#include "FiniteValue.h"
#include "JackPartSteps.h"

namespace screwjack {
namespace {

// The dimensions of one part as they are added.
class PartList {
  public:
    explicit PartList(std::vector<PartDimension>& dimensions) : dimensions_(dimensions) {}

    // Rounded up to its series; the size as made is returned for the sizes that follow from it.
    double Sized(std::string_view symbol, std::string name, const MadeSize& size) {
        dimensions_.push_back({symbol, std::move(name), size.computed, size.made, "mm",
                               std::string(SeriesRule(size.series))});
        return size.made;
    }

    // Made as computed: a size the thread table, a field or other parts' sizes fix.
    double Exact(std::string_view symbol, std::string name, double computed, std::string rule) {
        dimensions_.push_back(
            {symbol, std::move(name), RequireFinite(computed), computed, "mm", std::move(rule)});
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
    const auto step = [&](AnalysisStepId id, SizeSeries series) {
        return Made(StepValue(analysis, id), series);
    };
    JackDimensions jack;
    for (const JackPartInfo& info : kJackParts)
        jack.parts.push_back({info.part, {}});

    PartList screw(PartOf(jack, JackPart::Screw));
    const MadeNut made = MakeNut(analysis);
    const std::string threadTable = "tablica gwintów Tr, ISO 2904";
    screw.Exact("d", "średnica zewnętrzna gwintu", f.d, threadTable);
    screw.Exact("P", "podziałka gwintu", f.P, threadTable);
    screw.Exact("d3", "średnica rdzenia", f.d3, threadTable);
    screw.Exact("Ph", "skok gwintu", StepValue(analysis, Lead), "Ph = nw·P");
    screw.Sized("dl", "średnica otworu na dźwignię", step(LeverHoleDiameter, R40));
    screw.Sized("dh", "średnica głowy", step(HeadDiameter, R40));
    const double hh = screw.Sized("hh", "wysokość głowy", step(HeadHeight, R40));
    const double Lt = screw.Exact("Lt", "długość gwintowana", f.h + made.Hn.made, "h + Hn");
    screw.Exact("Ls", "długość całkowita", Lt + hh, "Lt + hh");

    PartList nut(PartOf(jack, JackPart::Nut));
    nut.Sized("Dn", "średnica zewnętrzna", made.Dn);
    const std::string flangeRule = "Dk + (Dn′ − Dn), " + std::string(SeriesRule(R40));
    jack.parts[static_cast<std::size_t>(JackPart::Nut)].dimensions.push_back(
        {"Dk", "średnica kołnierza", made.Dk.computed, made.Dk.made, "mm", flangeRule});
    nut.Sized("Hn", "wysokość", made.Hn);
    const double hk = nut.Sized("hk", "wysokość kołnierza", made.hk);

    PartList crown(PartOf(jack, JackPart::Crown));
    crown.Exact("Dz", "średnica zewnętrzna powierzchni oporowej", f.Dz, "pole Dz");
    crown.Exact("Dw", "średnica wewnętrzna powierzchni oporowej", f.Dw, "pole Dw");
    crown.Sized("Dc", "średnica zewnętrzna", CrownDiameter(f));
    const double Hc = crown.Sized("Hc", "wysokość", CrownHeight(f));

    PartList body(PartOf(jack, JackPart::Body));
    const double Dg = body.Sized("Dg", "średnica zewnętrzna u góry (gniazdo nakrętki)",
                                 step(BodyOuterDiameter, R40));
    body.Exact("g", "grubość ścianki", (Dg - made.Dn.made) / 2, "(Dg − Dn)/2");
    body.Exact("Dp", "średnica podstawy", StepValue(analysis, BaseDiameter),
               std::string(SeriesRule(R40)) + ": najmniejsza z naciskiem p ≤ pg");
    body.Sized("hp", "grubość płyty podstawy", step(BasePlateThickness, R40));
    const double Hb =
        body.Sized("Hb", "wysokość (od podstawy do gniazda nakrętki)", step(BodyHeight, R40));

    PartList lever(PartOf(jack, JackPart::Lever));
    lever.Sized("L", "długość (od osi śruby do ręki)", step(LeverLength, R40));
    lever.Sized("dd", "średnica", step(LeverDiameter, RoundBar));

    PartList stop(PartOf(jack, JackPart::Stop));
    stop.Sized("ds", "średnica zewnętrzna podkładki", StopDiameter(f));
    stop.Sized("gs", "grubość podkładki", StopThickness(f));
    stop.Sized("dst", "średnica kołka", step(EndStopPinDiameter, Pin));

    // Closed, the head rests on the nut and the crown on the head.
    const double closed = Hb + hk + hh + Hc;
    PartList overall(jack.overall);
    overall.Exact("h", "wysokość podnoszenia", f.h, "pole h");
    overall.Exact("H0", "wysokość złożonego podnośnika", closed, "Hb + hk + hh + Hc");
    overall.Exact("H1", "wysokość przy pełnym podniesieniu", closed + f.h, "H0 + h");
    return jack;
}

} // namespace screwjack
