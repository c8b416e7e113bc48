#include "JackPartSteps.h"

#include "AnalysisMath.h"
#include "AnalysisNumber.h"
#include "AnalysisStepRecorder.h"
#include "FiniteValue.h"
#include "ThreadProfile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace screwjack {
namespace {

using std::numbers::pi;
using namespace jack_proportions;

constexpr double kThousand = 1000; // kN to N, N·m to N·mm
constexpr double kDegreesPerRadian = 180 / pi;
// A load not quite on the axis, unless typed: the equivalent sway imperfection of a column,
// φ0 = 1/200 (EN 1993-1-1, §5.3.2(3)a), as a horizontal force φ0·Q at the crown.
constexpr double kSideLoadPerLoad = 1.0 / 200;
// The base's size is searched up the R′40 series; so many sizes span more than three decades.
constexpr int kMostBaseSizes = 150;

std::string Text(double x) {
    return FormatAnalysisNumber(x);
}

} // namespace

MadeSize Made(double computed, SizeSeries series) {
    return {computed, RoundUpToSeries(RequireFinite(computed), series), series};
}

double StepValue(const FullAnalysis& analysis, AnalysisStepId id) {
    const AnalysisStep* step = analysis.Find(id);
    if (!step) {
        throw EOutOfRange("Wymiary części wymagają pełnej analizy: brak kroku „" +
                          std::string(StepInfo(id).label) + "”");
    }
    return step->value;
}

MadeNut MakeNut(const FullAnalysis& analysis) {
    using enum AnalysisStepId;
    using enum SizeSeries;
    MadeNut nut{};
    nut.Hn = Made(StepValue(analysis, NutFinalHeight), WholeMillimetre);
    nut.Dn = Made(StepValue(analysis, NutOuterDiameter), R40);
    nut.Dk = Made(StepValue(analysis, NutFlangeDiameter) + nut.Dn.made - nut.Dn.computed, R40);
    nut.hk = Made(StepValue(analysis, NutFlangeHeight), R40);
    return nut;
}

MadeSize CrownDiameter(const AnalysedDesign& design) {
    return Made(design.Dz + 2 * kCrownWall, SizeSeries::R40);
}

MadeSize CrownHeight(const AnalysedDesign& design) {
    return Made(kCrownHeightPerCollar * design.Dz, SizeSeries::R40);
}

MadeSize StopDiameter(const AnalysedDesign& design) {
    return Made(kStopPerMajor * design.d, SizeSeries::R40);
}

MadeSize StopThickness(const AnalysedDesign& design) {
    return Made(std::max(kStopThicknessPerMajor * design.d, kLeastStopThickness), SizeSeries::R40);
}

void AddJackPartSteps(StepRecorder& steps, const FullAnalysis& analysis,
                      const AnalysisParameters& parameters) {
    using enum AnalysisStepId;
    using enum SizeSeries;
    const AnalysedDesign& f = analysis.design;
    const std::string Q = Text(f.Q);
    const MadeNut nut = MakeNut(analysis);
    const std::string Dn = Text(nut.Dn.made), Dk = Text(nut.Dk.made);
    const double kn = StepValue(analysis, NutAllowableStress);

    // The body. Its allowable stress, like the nut's, is its material's strength over the factor
    // of its row (BodyMaterials.h).
    const BodyMaterial& body = *parameters.body;
    const double kb = steps.Add(
        BodyAllowableStress, "kb = R/x",
        Concat({"kb = ", Text(body.strength), "/", Text(body.safetyFactor), " (", body.name, ", ",
                body.strengthName, ", ", body.standard, "; ", body.factorSource, ")"}),
        AllowableBodyStress(body));
    // The nut's flange bears on the body's top face over the ring Dn′–Dk′; the flange was sized
    // on the nut's own allowable, so the seat holds the pressure to the weaker of the two.
    const double seatLimit = std::min(kn, kb);
    steps.Check(BodySeatPressure, "p = 4·Q/(π·(Dk′² − Dn′²))",
                Concat({"p = 4·", Q, "·10³/(π·(", Dk, "² − ", Dn, "²))"}),
                CheckedQuotient(4 * f.Q * kThousand,
                                pi * (nut.Dk.made * nut.Dk.made - nut.Dn.made * nut.Dn.made)),
                "p ≤ min(kn, kb)", Comparison::AtMost, seatLimit,
                Concat({"gniazdo nakrętki w korpusie ", body.name,
                        " nie przeniesie nacisku: weź mocniejszy materiał korpusu lub nakrętkę o "
                        "szerszym kołnierzu"}));
    // The body's top is as wide as the flange, with at least the material's least wall round the
    // nut.
    const double wall = body.leastWall;
    const MadeSize Dg =
        Made(steps.Add(BodyOuterDiameter, "Dg = max(Dk′, Dn′ + 2·gmin)",
                       Concat({"Dg = max(", Dk, ", ", Dn, " + 2·", Text(wall), ")"}),
                       std::max(nut.Dk.made, nut.Dn.made + 2 * wall)),
             R40);

    // The side load, at the crown of the fully raised screw.
    const double Fs =
        parameters.sideLoad
            ? steps.Add(SideLoad, "Fs — podana", Concat({"Fs = ", Text(*parameters.sideLoad)}),
                        *parameters.sideLoad)
            : steps.Add(SideLoad, "Fs = Q/200 — imperfekcja φ0 = 1/200 (EN 1993-1-1, 5.3.2)",
                        Concat({"Fs = ", Q, "/200"}), kSideLoadPerLoad * f.Q);
    const std::string side = Text(Fs);
    const double lf = StepValue(analysis, FreeLength);
    const double lambda = StepValue(analysis, Slenderness);
    const double sigmaC = StepValue(analysis, CompressiveStress);
    const double tau = StepValue(analysis, TorsionalStress);
    const double T = StepValue(analysis, TotalTorque);
    const double alpha = CheckedQuotient(f.kc, f.ks);
    const std::string kc = Text(f.kc), alphaText = Text(alpha), torsion = Text(tau);
    // Fs bends the screw as a cantilever out of the nut, M = Fs·lf, and the compression raises
    // that bending by 1/(1 − σc/σE) (the second-order amplification of EN 1993-1-1, §5.2.2(5)B,
    // with σE = π²·E/λ² the Euler stress of the column); the torsion of the lifting torque
    // joins as in σz.
    const double sigmaE = pi * pi * f.E / (lambda * lambda);
    if (sigmaC < sigmaE) {
        const double W3 = pi * f.d3 * f.d3 * f.d3 / 32;
        const double bending = Fs * kThousand * lf / (W3 * (1 - sigmaC / sigmaE));
        const double sigma = sigmaC + bending;
        steps.Check(SideLoadStress,
                    "σb = √((σc + Fs·lf/(W3·(1 − σc/σE)))² + (α·τ)²), W3 = π·d3³/32, σE = π²·E/λ²",
                    Concat({"σb = √((", Text(sigmaC), " + ", side, "·10³·", Text(lf), "/(",
                            Text(W3), "·(1 − ", Text(sigmaC), "/", Text(sigmaE), ")))² + (",
                            alphaText, "·", torsion, ")²)"}),
                    std::sqrt(sigma * sigma + (alpha * tau) * (alpha * tau)), "σb < kc",
                    Comparison::Below, f.kc,
                    "zwiększ średnicę rdzenia d3 albo skróć śrubę; sprawdź, czy siła boczna Fs "
                    "nie jest za duża");
    } else {
        steps.Check(SideLoadStress, "σc < σE — ściskanie sięga siły krytycznej Eulera",
                    Concat({Text(sigmaC), " < π²·", Text(f.E), "/", Text(lambda), "²"}), sigmaC,
                    "σc < σE", Comparison::Below, sigmaE,
                    "śruba wyboczy się już bez siły bocznej: zwiększ średnicę rdzenia d3");
    }

    // The screw's head: the lever passes through it, the crown sits on it. The section through
    // the hole's axis carries Q from the crown, the side load's moment over the crown and half the
    // head, and the lifting torque, on the net section of a round bar with a transverse hole (the
    // hole's rectangle dl × dh taken out, which takes out more than the hole does: Peterson's
    // Stress Concentration Factors, a shaft with a transverse hole, nominal stresses):
    // A = π·dh²/4 − dl·dh, Wg = π·dh³/32 − dl·dh²/6, Wo = π·dh³/16 − dl·dh²/6.
    const double dd = RoundUpToSeries(StepValue(analysis, LeverDiameter), RoundBar);
    const MadeSize dl =
        Made(steps.Add(LeverHoleDiameter, "dl = dd′ + 1, dd′ pręt EN 10060",
                       Concat({"dl = ", Text(dd), " + 1"}), dd + kLeverHoleClearance),
             R40);
    const MadeSize dh = Made(
        steps.Add(HeadDiameter, "dh = max(Dz, 2·dl′, d)",
                  Concat({"dh = max(", Text(f.Dz), ", 2·", Text(dl.made), ", ", Text(f.d), ")"}),
                  std::max({f.Dz, kHeadPerHole * dl.made, f.d})),
        R40);
    const MadeSize hh = Made(steps.Add(HeadHeight, "hh = 2·dl′", Concat({"hh = 2·", Text(dl.made)}),
                                       kHeadPerHole * dl.made),
                             R40);
    const MadeSize Hc = CrownHeight(f);
    {
        const double D = dh.made, hole = dl.made;
        const double A = pi * D * D / 4 - hole * D;
        const double Wg = pi * D * D * D / 32 - hole * D * D / 6;
        const double Wo = pi * D * D * D / 16 - hole * D * D / 6;
        const double arm = Hc.made + hh.made / 2;
        const double sigma =
            CheckedQuotient(f.Q * kThousand, A) + CheckedQuotient(Fs * kThousand * arm, Wg);
        const double tauHead = CheckedQuotient(T * kThousand, Wo);
        steps.Check(HeadSectionStress,
                    "σh = √((Q/A + Fs·(Hc′ + hh′/2)/Wg)² + (α·T/Wo)²), A = π·dh′²/4 − dl′·dh′, "
                    "Wg = π·dh′³/32 − dl′·dh′²/6, Wo = π·dh′³/16 − dl′·dh′²/6",
                    Concat({"σh = √((", Q, "·10³/", Text(A), " + ", side, "·10³·", Text(arm), "/",
                            Text(Wg), ")² + (", alphaText, "·", Text(T), "·10³/", Text(Wo), ")²)"}),
                    std::sqrt(sigma * sigma + (alpha * tauHead) * (alpha * tauHead)), "σh ≤ kc",
                    Comparison::AtMost, f.kc,
                    "zwiększ średnicę głowy (Dz) albo zmniejsz otwór na dźwignię");
    }

    // The end stop: a washer on a cross pin at the screw's lower end meets the nut's lower face.
    // Winding the screw out with nothing on the crown, the whole lifting torque T goes into the
    // thread and into the washer's face turning on the nut: Fst = T/((d2/2)·tan(γ + ρ′) +
    // μo·(ds′ + D4)/4), the washer's face taken with the collar's friction μo. That is more
    // than Q (no collar friction then), the safe side against taking Q; with no friction on the
    // washer it would be more still, which no pin through the screw's core could carry, so the
    // washer's friction is credited.
    const double gamma = StepValue(analysis, LeadAngle) / kDegreesPerRadian;
    const double rho = StepValue(analysis, FrictionAngle) / kDegreesPerRadian;
    const double D4 = IsoTrapezoidalProfile(f.d, f.P).nutMajor;
    const MadeSize ds = StopDiameter(f);
    const double Fst = steps.Add(
        EndStopForce, "Fst = T/((d2/2)·tan(γ + ρ′) + μo·(ds′ + D4)/4)",
        Concat({"Fst = ", Text(T), "/((", Text(f.d2), "/2)·tan(", Text(gamma * kDegreesPerRadian),
                "° + ", Text(rho * kDegreesPerRadian), "°) + ", Text(parameters.collarFriction),
                "·(", Text(ds.made), " + ", Text(D4), ")/4)"}),
        CheckedQuotient(T, f.d2 / 2 * analysis_math::Tan(gamma + rho) +
                               parameters.collarFriction * (ds.made + D4) / 4));
    // The pin, of the screw's steel, shears in two sections: τ = 2·Fst/(π·dst²) ≤ ks.
    const MadeSize dst =
        Made(steps.Add(EndStopPinDiameter, "dst = √(2·Fst/(π·ks))",
                       Concat({"dst = √(2·", Text(Fst), "·10³/(π·", Text(f.ks), "))"}),
                       std::sqrt(2 * Fst * kThousand / (pi * f.ks))),
             Pin);
    const std::string pin = Text(dst.made);
    steps.Check(EndStopShear, "τst = 2·Fst/(π·dst′²)",
                Concat({"τst = 2·", Text(Fst), "·10³/(π·", pin, "²)"}),
                CheckedQuotient(2 * Fst * kThousand, pi * dst.made * dst.made), "τst ≤ ks",
                Comparison::AtMost, f.ks, "weź większy kołek ogranicznika (poza ISO 2338)");
    // The screw's end, its core less the pin's hole, carries Fst in tension.
    const double netCore = pi * f.d3 * f.d3 / 4 - dst.made * f.d3;
    if (netCore > 0) {
        steps.Check(EndStopSection, "σst = Fst/(π·d3²/4 − dst′·d3)",
                    Concat({"σst = ", Text(Fst), "·10³/(π·", Text(f.d3), "²/4 − ", pin, "·",
                            Text(f.d3), ")"}),
                    Fst * kThousand / netCore, "σst ≤ kc", Comparison::AtMost, f.kc,
                    "końcówka śruby za słaba na kołek: zwiększ d3");
    } else {
        steps.Check(EndStopSection, "dst′ < π·d3/4 — kołek nie może przeciąć rdzenia",
                    Concat({pin, " < π·", Text(f.d3), "/4"}), dst.made, "dst′ < π·d3/4",
                    Comparison::Below, pi * f.d3 / 4,
                    "końcówka śruby za słaba na kołek: zwiększ d3");
    }

    // The body's wall at its foot carries Q and the side load's moment over the lift, the
    // screw's free length, the stop and its clearance: a = lf + h + gs′ + c.
    const MadeSize gs = StopThickness(f);
    const double footArm = lf + f.h + gs.made + kStopClearance;
    {
        const double outer = Dg.made, inner = nut.Dn.made;
        const double area = pi * (outer * outer - inner * inner) / 4;
        const double W = pi * (std::pow(outer, 4) - std::pow(inner, 4)) / (32 * outer);
        steps.Check(
            BodyWallStress,
            "σk = 4·Q/(π·(Dg′² − Dn′²)) + Fs·a/Wk, a = lf + h + gs′ + c, "
            "Wk = π·(Dg′⁴ − Dn′⁴)/(32·Dg′)",
            Concat({"σk = ", Q, "·10³/", Text(area), " + ", side, "·10³·(", Text(lf), " + ",
                    Text(f.h), " + ", Text(gs.made), " + ", Text(kStopClearance), ")/", Text(W)}),
            CheckedQuotient(f.Q * kThousand, area) + CheckedQuotient(Fs * kThousand * footArm, W),
            "σk ≤ kb", Comparison::AtMost, kb,
            "weź mocniejszy materiał korpusu albo zmniejsz siłę boczną Fs");
    }

    // The base: a ring Dp′ round the body's bore on the ground, pressed by Q and by the side
    // load's moment over the whole height of the raised jack, H = a + hp′, as a short
    // eccentrically loaded footing: p = 4·Q/(π·(Dp′² − Dn′²)) + Fs·H/Wp ≤ pg. Dp′ is the least
    // R′40 size of at least the axial need √(4·Q/(π·pg) + Dn′²) and the body's Dg′ that keeps p
    // within pg with the plate it needs. The plate's ring beyond the wall bends up under p as a
    // cantilever strip of unit width: 6·(p·c²/2)/hp² ≤ kb, c = (Dp′ − Dg′)/2, and is at least as
    // thick as the body's wall.
    const GroundSupport& ground = *parameters.ground;
    const double pg = ground.allowablePressure;
    const double inner = nut.Dn.made;
    const double axial = std::sqrt(4 * f.Q * kThousand / (pi * pg) + inner * inner);
    const double bodyWall = (Dg.made - inner) / 2;
    struct Base {
        double Dp, pressure, plate, plateMade;
    };
    const auto baseOf = [&](double Dp) {
        Base base{Dp, 0, 0, 0};
        const double area = pi * (Dp * Dp - inner * inner) / 4;
        const double W = pi * (std::pow(Dp, 4) - std::pow(inner, 4)) / (32 * Dp);
        // The plate first at the axial pressure, then with the moment, until it holds.
        double plateMade = RoundUpToSeries(bodyWall, R40);
        for (int pass = 0; pass < 3; ++pass) {
            base.pressure = CheckedQuotient(f.Q * kThousand, area) +
                            CheckedQuotient(Fs * kThousand * (footArm + plateMade), W);
            const double overhang = (Dp - Dg.made) / 2;
            base.plate = std::max(overhang * std::sqrt(3 * base.pressure / kb), bodyWall);
            plateMade = RoundUpToSeries(base.plate, R40);
        }
        base.plateMade = plateMade;
        base.pressure = CheckedQuotient(f.Q * kThousand, area) +
                        CheckedQuotient(Fs * kThousand * (footArm + plateMade), W);
        return base;
    };
    Base base = baseOf(RoundUpToSeries(std::max(axial, Dg.made), R40));
    for (int size = 0; size < kMostBaseSizes && base.pressure > pg; ++size)
        base = baseOf(RoundUpToSeries(base.Dp * (1 + 1e-6), R40));
    steps.Add(BaseDiameter,
              "Dp′ ≥ max(√(4·Q/(π·pg) + Dn′²), Dg′), najmniejsza z szeregu R′40 z p ≤ pg",
              Concat({"Dp′ ≥ max(√(4·", Q, "·10³/(π·", Text(pg), ") + ", Dn, "²), ", Text(Dg.made),
                      ") = ", Text(std::max(axial, Dg.made)), " (", ground.name, ": ",
                      ground.source, ")"}),
              base.Dp);
    const std::string Dp = Text(base.Dp);
    steps.Add(BasePlateThickness, "hp = max(c·√(3·p/kb), (Dg′ − Dn′)/2), c = (Dp′ − Dg′)/2",
              Concat({"hp = max((", Dp, " − ", Text(Dg.made), ")/2·√(3·", Text(base.pressure), "/",
                      Text(kb), "), (", Text(Dg.made), " − ", Dn, ")/2)"}),
              base.plate);
    steps.Check(BasePressure,
                "p = 4·Q/(π·(Dp′² − Dn′²)) + Fs·(a + hp′)/Wp, Wp = π·(Dp′⁴ − Dn′⁴)/(32·Dp′)",
                Concat({"p = 4·", Q, "·10³/(π·(", Dp, "² − ", Dn, "²)) + ", side, "·10³·(",
                        Text(footArm), " + ", Text(base.plateMade), ")/Wp"}),
                base.pressure, "p ≤ pg", Comparison::AtMost, pg,
                "weź podłoże o większym nacisku dopuszczalnym (ground) albo zmniejsz Fs");

    // The body's height from the ground to the nut's seat: the plate, the clearance, the stop,
    // the lift and the nut below its flange.
    steps.Add(
        BodyHeight, "Hb = hp′ + c + gs′ + h + (Hn′ − hk′)",
        Concat({"Hb = ", Text(base.plateMade), " + ", Text(kStopClearance), " + ", Text(gs.made),
                " + ", Text(f.h), " + (", Text(nut.Hn.made), " − ", Text(nut.hk.made), ")"}),
        base.plateMade + kStopClearance + gs.made + f.h + (nut.Hn.made - nut.hk.made));

    // The column as drawn: from the nut's lower face through the nut, the lift, the head and the
    // crown. Longer than the lf the column was checked with, the buckling and side-load checks
    // would hold for a shorter screw than the one made: so a check, whose advice is the lf to
    // type (the wizard types it itself).
    const double drawn = nut.Hn.made + f.h + hh.made + Hc.made;
    steps.Check(
        DrawnFreeLength, "lf′ = Hn′ + h + hh′ + Hc′",
        Concat({"lf′ = ", Text(nut.Hn.made), " + ", Text(f.h), " + ", Text(hh.made), " + ",
                Text(Hc.made)}),
        drawn, "lf′ ≤ lf", Comparison::AtMost, lf,
        Concat({"wpisz lf = ", Text(std::ceil(drawn)), " mm (parametr lf) i sprawdź ponownie"}));
}

} // namespace screwjack
