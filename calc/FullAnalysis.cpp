#include "FullAnalysis.h"

#include "AnalysisMath.h"
#include "AnalysisNumber.h"
#include "AnalysisStepRecorder.h"
#include "AnalysisText.h"
#include "DesignLimits.h"
#include "FiniteValue.h"
#include "InputError.h"
#include "JackPartSteps.h"
#include "Numbers.h"
#include "NutMaterials.h"
#include "ThreadProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

namespace screwjack {
namespace {

using std::numbers::pi;

constexpr double kDegreesPerRadian = 180 / pi;
constexpr double kThousand = 1000; // kN to N, N·m to N·mm, m to mm
// The half-angle of the trapezoidal thread profile (30°), which raises the friction angle.
const double kCosFlankAngle = analysis_math::Cos(15 / kDegreesPerRadian);
// Width of the thread's root section that shears off, per pitch, for the trapezoidal profile
// (the 0,634 of the shear formulas).
constexpr double kRootWidthPerPitch = 0.634;
// More threads than this share the load unevenly; a taller nut does not help.
constexpr double kMostNutThreads = 10;
constexpr std::string_view kNutThreadsCondition = "z ≤ 10";
// EN 1993-1-1, §6.3.1.2(4): below either, buckling may be ignored.
constexpr double kStubRelativeSlenderness = 0.2;
constexpr double kStubEulerShare = 0.04;

std::string Text(double x) {
    return FormatAnalysisNumber(x);
}

// The fewest digits that read back as x, so that a value just past a limit is not shown as the
// limit itself ("250,00000000000003", not "250").
std::string ExactNumber(double x) {
    char text[40];
    for (int digits = 15; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, x);
        if (std::strtod(text, nullptr) != x) continue;
        if (digits == 15) return FormatReal(x); // the fields' own writing
        break;
    }
    std::string written(text);
    std::replace(written.begin(), written.end(), '.', ',');
    return written;
}

// The fields as the steps use them, in mm, kN and MPa.
struct JackFields {
    double h, d3, E, Q, d2, P, mu, Dz, Dw, kc, ks, d, D1;
};

// Twice the largest thread friction coefficient of the threaded pairs in Shigley's Mechanical
// Engineering Design (9th ed., table 8-5: 0,15–0,25 dry, about half that lubricated). With
// P < d2 and at most four starts, γ < atan(4/π) = 51,9° and ρ′ ≤ 27,4°, so γ + ρ′ stays below
// 90° and the thread torque and the efficiencies stay positive.
constexpr double kMostThreadFriction = 0.5;

std::string Symbol(FieldName name) {
    return std::string(Field(name).symbol);
}

void Refuse(bool refused, const std::string& message) {
    if (refused) throw EOutOfRange(message);
}

// The whole design first, so that a design that cannot exist makes no step at all.
void RequireBuildableJack(const JackFields& f) {
    using enum FieldName;
    const std::pair<double, FieldName> all[] = {
        {f.h, LiftHeight},           {f.d3, CoreDiameter},
        {f.E, YoungsModulus},        {f.Q, Load},
        {f.d2, PitchDiameter},       {f.P, Pitch},
        {f.mu, ThreadFriction},      {f.Dz, CollarOuterDiameter},
        {f.Dw, CollarInnerDiameter}, {f.kc, AllowableCompression},
        {f.ks, AllowableTorsion},    {f.d, MajorDiameter},
        {f.D1, NutMinorDiameter}};
    for (const auto& [value, name] : all)
        Refuse(value < 0, "Pełna analiza nie przyjmuje ujemnej wartości pola " + Symbol(name));
    const std::pair<double, FieldName> positive[] = {{f.h, LiftHeight},
                                                     {f.E, YoungsModulus},
                                                     {f.Q, Load},
                                                     {f.P, Pitch},
                                                     {f.d3, CoreDiameter},
                                                     {f.kc, AllowableCompression},
                                                     {f.ks, AllowableTorsion}};
    for (const auto& [value, name] : positive) {
        Refuse(value == 0,
               "Pełna analiza wymaga wartości pola " + Symbol(name) + " większej od zera");
    }
    Refuse(!(f.d3 < f.d2), "Średnica rdzenia d3 musi być mniejsza od średnicy podziałowej d2: "
                           "gwint o d3 ≥ d2 nie istnieje");
    Refuse(!(f.d2 < f.d), "Średnica podziałowa d2 musi być mniejsza od średnicy d: gwint o "
                          "d2 ≥ d nie istnieje");
    Refuse(!(f.D1 < f.d), std::string(kNutMinorNotBelowMajorMessage));
    // The screw's core must pass through the nut's bore, and the flanks meet at d2 in between.
    Refuse(!(f.d3 < f.D1), "Średnica rdzenia d3 musi być mniejsza od średnicy D1 nakrętki: rdzeń "
                           "śruby nie przejdzie przez otwór nakrętki");
    Refuse(!(f.D1 < f.d2), "Średnica D1 nakrętki musi być mniejsza od średnicy podziałowej d2: "
                           "gwint o D1 ≥ d2 nie istnieje");
    Refuse(!(f.P < f.d2), "Skok P musi być mniejszy od średnicy podziałowej d2");
    Refuse(!(f.Dw < f.Dz), "Średnica wewnętrzna Dw powierzchni oporowej musi być mniejsza od "
                           "zewnętrznej Dz");
    Refuse(f.mu > kMostThreadFriction,
           "Współczynnik tarcia w gwincie mu = " + ExactNumber(f.mu) + " poza zakresem 0–0,5");
    Refuse(!(f.E >= kSteelModulusLow && f.E <= kSteelModulusHigh),
           "Moduł Younga E = " + ExactNumber(f.E) + " MPa poza zakresem stali śruby " +
               FormatAnalysisNumber(kSteelModulusLow) + "–" +
               FormatAnalysisNumber(kSteelModulusHigh) + " MPa");
}

JackFields ReadJackFields(const FieldSource& fields) {
    using enum FieldName;
    JackFields f{};
    f.h = ReadAnalysisField(fields, LiftHeight);
    f.d3 = ReadAnalysisField(fields, CoreDiameter);
    f.E = ReadAnalysisField(fields, YoungsModulus);
    f.Q = ReadAnalysisField(fields, Load);
    f.d2 = ReadAnalysisField(fields, PitchDiameter);
    f.P = ReadAnalysisField(fields, Pitch);
    f.mu = ReadAnalysisField(fields, ThreadFriction);
    f.Dz = ReadAnalysisField(fields, CollarOuterDiameter);
    f.Dw = ReadAnalysisField(fields, CollarInnerDiameter);
    f.kc = ReadAnalysisField(fields, AllowableCompression);
    f.ks = ReadAnalysisField(fields, AllowableTorsion);
    f.d = ReadAnalysisField(fields, MajorDiameter);
    f.D1 = ReadAnalysisField(fields, NutMinorDiameter);
    RequireBuildableJack(f);
    return f;
}

double ScrewYieldStrength(const ScrewMaterial& material, double d) {
    const std::optional<double> Re = YieldStrengthFor(material, d);
    if (!Re) {
        throw EOutOfRange("Średnica d = " + ExactNumber(d) +
                          " mm poza tablicą granicy plastyczności materiału " +
                          std::string(material.name) + " (do " +
                          FormatAnalysisNumber(material.bands.back().upToDiameter) + " mm)");
    }
    return *Re;
}

// The nut past its thread. The Polish worked example of the hand screw jack (Tr 28×5, 20 kN)
// takes at least zmin active threads, then adds two idle threads and a 4×45° chamfer at each
// end: Hn = P·(z + 2) + 2·4. Body, flange and thread are held to the nut material's allowable
// stress kn = R/3,4 (NutMaterials.h):
// - the body, from the thread down to the flange, carries Q in tension with the thread torque
//   on it, allowed for by the factor 1,3 of a screw loaded in tension under torque (Dietrich
//   (red.), Podstawy konstrukcji maszyn, WNT, the check of bolts tightened under load):
//   Dn = √(4·1,3·Q/(π·kn) + d²);
// - the flange's ring bears on the body: Dk = √(4·Q/(π·kn) + Dn²);
// - the flange shears off along the body's cylinder: hk = Q/(π·Dn·kt), kt = 0,6·kn;
// - the thread bends as a cantilever of root width P/2 loaded at half its height,
//   σg = 6·Q/(π·d·z·P) (Shigley's Mechanical Engineering Design, 9th ed., §8-2, the thread
//   bending stress with the nut's root diameter d): the trapezoidal root, wider than P/2, bends
//   less, so this is the safe side.
constexpr double kIdleNutThreads = 2;
constexpr double kNutChamfer = 4; // mm, at each end
constexpr double kTorsionAllowance = 1.3;

// The nut's threads and height, which the free length of the column needs before the nut's own
// steps show them.
struct NutSize {
    double height;  // H at pdop, mm
    double threads; // z = ⌈H/P⌉
    double built;   // z′ = max(z, ⌈zmin⌉)
    double total;   // Hn = P·(z′ + 2) + 2·4, mm
};

NutSize SizeNut(const JackFields& f, const AnalysisParameters& parameters) {
    NutSize nut{};
    nut.height = CheckedQuotient(4 * f.Q * kThousand * f.P,
                                 pi * (f.d * f.d - f.D1 * f.D1) * parameters.allowableNutPressure);
    nut.threads = std::ceil(CheckedQuotient(nut.height, f.P));
    nut.built = std::max(nut.threads, std::ceil(parameters.minimumNutThreads));
    nut.total = f.P * (nut.built + kIdleNutThreads) + 2 * kNutChamfer;
    return nut;
}

void AddNutSteps(StepRecorder& steps, const JackFields& f, const AnalysisParameters& parameters,
                 double z) {
    using enum AnalysisStepId;
    const std::string Q = Text(f.Q), P = Text(f.P), d = Text(f.d), threads = Text(z);
    // Fewer threads than the pressure needs are never built: a small load still gets zmin, which
    // must stay within the ten that share a load.
    // A fractional zmin counts as the next whole thread, and the formula shows it so.
    const double zmin = std::ceil(parameters.minimumNutThreads);
    const double built = steps.Check(NutMinThreads, "z′ = max(z, ⌈zmin⌉)",
                                     Concat({"z′ = max(", threads, ", ", Text(zmin), ")"}),
                                     std::max(z, zmin), "z′ ≤ 10", Comparison::AtMost,
                                     kMostNutThreads, "weź gwint o większej średnicy lub skoku");
    steps.Add(NutFinalHeight, "Hn = P·(z′ + 2) + 2·4",
              Concat({"Hn = ", P, "·(", Text(built), " + 2) + 2·4"}),
              f.P * (built + kIdleNutThreads) + 2 * kNutChamfer);

    const NutMaterial& nut = *parameters.nutMaterial;
    const double kn =
        steps.Add(NutAllowableStress, "kn = R/x",
                  Concat({"kn = ", Text(nut.strength), "/", Text(nut.safetyFactor), " (", nut.name,
                          ", ", nut.strengthName, ", ", nut.standard, "; ", nut.factorSource, ")"}),
                  AllowableNutStress(nut));
    const std::string allowed = Text(kn);
    steps.Check(NutThreadBending, "σg = 6·Q/(π·d·z·P)",
                Concat({"σg = 6·", Q, "·10³/(π·", d, "·", threads, "·", P, ")"}),
                CheckedQuotient(6 * f.Q * kThousand, pi * f.d * z * f.P), "σg ≤ kn",
                Comparison::AtMost, kn,
                "weź gwint o większym skoku P albo mocniejszy materiał nakrętki");
    // The body's bore is the nut's major diameter D4 (ISO 2904), not d. A cast nut keeps the
    // foundry's least wall gmin in its body, its flange's ring and its flange's height.
    const double D4 = IsoTrapezoidalProfile(f.d, f.P).nutMajor;
    const double wall = nut.leastCastWall;
    const bool cast = wall > 0;
    const std::string major = Text(D4), least = Text(wall);
    const double bodyByStress =
        std::sqrt(4 * kTorsionAllowance * f.Q * kThousand / (pi * kn) + D4 * D4);
    const std::string bodyFilled =
        Concat({"√(4·1,3·", Q, "·10³/(π·", allowed, ") + ", major, "²)"});
    const double Dn =
        cast ? steps.Add(NutOuterDiameter, "Dn = max(√(4·1,3·Q/(π·kn) + D4²), D4 + 2·gmin)",
                         Concat({"Dn = max(", bodyFilled, ", ", major, " + 2·", least, ")"}),
                         std::max(bodyByStress, D4 + 2 * wall))
             : steps.Add(NutOuterDiameter, "Dn = √(4·1,3·Q/(π·kn) + D4²)",
                         Concat({"Dn = ", bodyFilled}), bodyByStress);
    const std::string outer = Text(Dn);
    const double flangeByStress = std::sqrt(4 * f.Q * kThousand / (pi * kn) + Dn * Dn);
    const std::string flangeFilled = Concat({"√(4·", Q, "·10³/(π·", allowed, ") + ", outer, "²)"});
    if (cast) {
        steps.Add(NutFlangeDiameter, "Dk = max(√(4·Q/(π·kn) + Dn²), Dn + 2·gmin)",
                  Concat({"Dk = max(", flangeFilled, ", ", outer, " + 2·", least, ")"}),
                  std::max(flangeByStress, Dn + 2 * wall));
    } else {
        steps.Add(NutFlangeDiameter, "Dk = √(4·Q/(π·kn) + Dn²)", Concat({"Dk = ", flangeFilled}),
                  flangeByStress);
    }
    const double kt = AllowableNutFlangeShear(nut);
    const double flangeHeight = f.Q * kThousand / (pi * Dn * kt);
    const std::string heightFilled = Concat({Q, "·10³/(π·", outer, "·", Text(kt), ")"});
    if (cast) {
        steps.Add(NutFlangeHeight, "hk = max(Q/(π·Dn·kt), gmin), kt = 0,6·kn",
                  Concat({"hk = max(", heightFilled, ", ", least, ")"}),
                  std::max(flangeHeight, wall));
    } else {
        steps.Add(NutFlangeHeight, "hk = Q/(π·Dn·kt), kt = 0,6·kn", Concat({"hk = ", heightFilled}),
                  flangeHeight);
    }
}

// The hand turns the whole torque on the lever, which bends under it at the screw head. A lever
// longer than Lmax is more than one person can swing: the check says how many people a lever of
// Lmax needs, each pushing Fr.
void AddLeverSteps(StepRecorder& steps, const AnalysisParameters& parameters, double torque) {
    using enum AnalysisStepId;
    const double Fr = parameters.handForce;
    const double kg = parameters.allowableLeverBending;
    const std::string T = Text(torque);
    const double L = steps.Add(LeverLength, "L = T/Fr", Concat({"L = ", T, "·10³/", Text(Fr)}),
                               CheckedQuotient(torque * kThousand, Fr));
    steps.Add(LeverDiameter, "dd = ∛(32·T/(π·kg))",
              Concat({"dd = ∛(32·", T, "·10³/(π·", Text(kg), "))"}),
              analysis_math::Cbrt(CheckedQuotient(32 * torque * kThousand, pi * kg)));
    const double Lmax = parameters.leverLengthLimit;
    const double people = std::ceil(CheckedQuotient(L, Lmax));
    const std::string length = Text(L), limit = Text(Lmax);
    steps.Check(LeverLimit, "L ≤ Lmax", Concat({length, " ≤ ", limit}), L, "L ≤ Lmax",
                Comparison::AtMost, Lmax,
                Concat({"jedna osoba potrzebuje dźwigni ", length, " mm; przy dźwigni ", limit,
                        " mm potrzeba ", Text(people), " osób"}));
    steps.Add(LeverPeople, "nr = ⌈L/Lmax⌉", Concat({"nr = ⌈", length, "/", limit, "⌉"}), people);
}

// The quantities "Oblicz" computes its own way, each with the reason it differs from the steps
// above.
// A step only shown beside the analysis: where its own arithmetic fails (a λ so small that
// "Oblicz"'s σkr overflows), the step is left out and the analysis goes on.
template <typename MakeStep>
void Informational(MakeStep makeStep) {
    try {
        makeStep();
    } catch (const Exception&) {
    }
}

void AddObliczSteps(StepRecorder& steps, const JackFields& f) {
    using enum AnalysisStepId;
    const std::string P = Text(f.P), Q = Text(f.Q);
    Informational([&] {
        // "Oblicz" takes l = 1,2·h, lw = 2·l and i = d3/4 whatever the real column.
        const double rounded = RoundDecimals(CheckedQuotient(2 * 1.2 * f.h, f.d3 / 4), 3);
        steps.Add(ObliczCriticalStress,
                  "σkr = 9,8596·E/λ² — Euler z π = 3,14 dla każdej λ, λ z l = 1,2·h; „Oblicz” "
                  "przyjmuje tylko 100 < λ < 150, nie ogranicza σkr przez Re i żąda n w przedziale "
                  "1,5–3,5, a nie n ≥ nmin",
                  Concat({"σkr = 9,8596·", Text(f.E), "/", Text(rounded), "²"}),
                  RoundDecimals(9.8596 * f.E / (rounded * rounded), 3));
    });
    steps.Add(ObliczFrictionAngle,
              "ρ′ = 5°54′ stały — „Oblicz” nie czyta μ; tu ρ′ = atan(μ/cos 15°)",
              "ρ′ = 5° + 54′/60", 5.9);
    Informational([&] {
        steps.Add(ObliczNutHeight, "H = 4·Q·P/(π·(d² − D1²)·0,15·kc) — nacisk 0,15·kc zamiast pdop",
                  Concat({"H = 4·", Q, "·10³·", P, "/(π·(", Text(f.d), "² − ", Text(f.D1),
                          "²)·0,15·", Text(f.kc), ")"}),
                  CheckedQuotient(4 * f.Q * kThousand * f.P,
                                  pi * (f.d * f.d - f.D1 * f.D1) * 0.15 * f.kc));
    });
    steps.Add(ObliczNutFinalHeight,
              "Hf = 10·P + 8 — zawsze 8 zwojów czynnych, bez sprawdzenia nacisku; tu Hn = "
              "P·(z′ + 2) + 2·4",
              Concat({"Hf = 10·", P, " + 8"}), 10 * f.P + 8);
}

} // namespace

bool FullAnalysis::Passed() const {
    return std::none_of(steps.begin(), steps.end(),
                        [](const AnalysisStep& step) { return step.check && !step.check->passed; });
}

std::vector<const AnalysisStep*> FullAnalysis::FailedChecks() const {
    std::vector<const AnalysisStep*> failed;
    for (const AnalysisStep& step : steps) {
        if (step.check && !step.check->passed) failed.push_back(&step);
    }
    return failed;
}

const AnalysisStep* FullAnalysis::Find(AnalysisStepId id) const {
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [id](const AnalysisStep& step) { return step.id == id; });
    return found == steps.end() ? nullptr : &*found;
}

void AnalyseJack(const FieldSource& fields, const AnalysisParameterTexts& parameterTexts,
                 FullAnalysis& analysis) {
    using enum AnalysisStepId;
    const JackFields f = ReadJackFields(fields);
    const AnalysisParameters parameters = ReadAnalysisParameters(parameterTexts);
    analysis.design = {f.h, f.Q, f.d, f.P, f.d2, f.d3, f.D1, f.Dz, f.Dw, f.E, f.kc, f.ks};
    const ScrewMaterial& material = *parameters.material;
    const double yield = ScrewYieldStrength(material, f.d);
    StepRecorder steps(analysis);
    // The texts of the values that several formulas show.
    const std::string Q = Text(f.Q), P = Text(f.P), d2 = Text(f.d2), d3 = Text(f.d3), E = Text(f.E),
                      d = Text(f.d);

    if (std::string warning = ProfileWarning(f.d, f.P, f.d2, f.d3, f.D1); !warning.empty())
        analysis.warnings.push_back(std::move(warning));
    const NutSize nut = SizeNut(f, parameters);

    // The screw as a column held in the nut. At full lift it stands out of the nut's lower face
    // (the far end of the hold, since the threads' clearance gives the nut's upper part no sure
    // grip: the safe side) by the lift, the nut and the head under the crown, taken as Dz/2, a
    // head about half as tall as its bearing face is wide (the program's own estimate); the
    // Polish worked example of the hand jack asks for the real length once the screw end and the
    // crown are drawn, which lf gives. Free at the crown, the column is fixed–free and buckles
    // over 2·lf; guided, pinned at both ends, over lf (Shigley's Mechanical Engineering Design,
    // 9th ed., table 4-2).
    const double l =
        parameters.freeLength
            ? steps.Add(FreeLength, "lf — podana", Concat({"lf = ", Text(*parameters.freeLength)}),
                        *parameters.freeLength)
            : steps.Add(
                  FreeLength, "lf = h + Hn + Dz/2",
                  Concat({"lf = ", Text(f.h), " + ", Text(nut.total), " + ", Text(f.Dz), "/2"}),
                  f.h + nut.total + f.Dz / 2);
    const double lw = parameters.guidedCrown
                          ? steps.Add(BucklingLength, "lw = lf — korona prowadzona",
                                      Concat({"lw = ", Text(l)}), l)
                          : steps.Add(BucklingLength, "lw = 2·lf — korona swobodna",
                                      Concat({"lw = 2·", Text(l)}), 2 * l);
    const double i = steps.Add(RadiusOfGyration, "i = d3/4", Concat({"i = ", d3, "/4"}), f.d3 / 4);
    const double lambda = steps.Add(
        Slenderness, "λ = lw/i", Concat({"λ = ", Text(lw), "/", Text(i)}), CheckedQuotient(lw, i));
    const double Re = steps.Add(
        YieldStrength, "Re = Re(materiał, d)",
        Concat({"Re = Re(", material.name, ", d = ", d, " mm), ", material.standard}), yield);
    const std::string yieldText = Text(Re);
    const std::string kc = Text(f.kc), ks = Text(f.ks);
    // The typed allowables must keep at least kLeastYieldSafety on the steel's Re
    // (ScrewMaterials.h): the analysis's strength checks trust them.
    steps.Check(CompressionAllowable, "kc ≤ Re/1,5", Concat({kc, " ≤ ", yieldText, "/1,5"}), f.kc,
                "kc ≤ Re/1,5", Comparison::AtMost, Re / kLeastYieldSafety,
                Concat({"kc większe niż pozwala ", material.name, " przy d = ", d,
                        " mm: zmniejsz kc albo weź mocniejszą stal"}));
    steps.Check(TorsionAllowable, "ks ≤ 0,577·Re/1,5", Concat({ks, " ≤ 0,577·", yieldText, "/1,5"}),
                f.ks, "ks ≤ 0,577·Re/1,5", Comparison::AtMost,
                kShearYieldRatio * Re / kLeastYieldSafety,
                Concat({"ks większe niż pozwala ", material.name, " przy d = ", d,
                        " mm: zmniejsz ks albo weź mocniejszą stal"}));
    const BucklingCurve curve{Re, f.E};
    analysis.buckling = curve;
    steps.Add(SlendernessLimit, "λgr = π·√(2·E/Re)",
              Concat({"λgr = π·√(2·", E, "/", yieldText, ")"}), curve.TransitionSlenderness());
    const double A3 =
        steps.Add(CoreArea, "A3 = π·d3²/4", Concat({"A3 = π·", d3, "²/4"}), pi * f.d3 * f.d3 / 4);
    const double sigmaC =
        steps.Add(CompressiveStress, "σc = Q/A3", Concat({"σc = ", Q, "·10³/", Text(A3)}),
                  CheckedQuotient(f.Q * kThousand, A3));
    const std::string compression = Text(sigmaC), slenderness = Text(lambda);
    analysis.bucklingRange = curve.RangeAt(lambda);
    const double sigmaCritical =
        analysis.bucklingRange == BucklingRange::Euler
            ? steps.Add(CriticalStress, "σkr = π²·E/λ² — wzór Eulera",
                        Concat({"σkr = π²·", E, "/", slenderness, "²"}),
                        curve.CriticalStress(lambda))
            : steps.Add(CriticalStress, "σkr = Re·(1 − Re·λ²/(4π²·E)) — parabola Johnsona",
                        Concat({"σkr = ", yieldText, "·(1 − ", yieldText, "·", slenderness,
                                "²/(4π²·", E, "))"}),
                        curve.CriticalStress(lambda));
    // A stub column does not buckle: EN 1993-1-1, §6.3.1.2(4), lets buckling be ignored, and only
    // the section checked, where the relative slenderness λ̄ = λ/λ1, λ1 = π·√(E/Re), is at most
    // 0,2 or the load is at most 0,04 of Euler's critical load (σc/σE ≤ 0,04). Its n is still
    // shown, without the check; the compression of the core is held by σz < kc below.
    const double n = CheckedQuotient(sigmaCritical, sigmaC);
    const double relativeSlenderness = lambda / (pi * std::sqrt(f.E / Re));
    // σc/σE ≤ 0,04 held as λ ≤ π·√(0,04·E/σc), which no slenderness overflows.
    const double stubSlenderness = pi * std::sqrt(kStubEulerShare * f.E / sigmaC);
    const std::string buckled = Concat({"n = ", Text(sigmaCritical), "/", compression});
    if (relativeSlenderness <= kStubRelativeSlenderness || lambda <= stubSlenderness) {
        const double eulerShare = sigmaC * lambda * lambda / (pi * pi * f.E);
        steps.Add(
            BucklingSafety,
            "n = σkr/σc — słup krępy (λ̄ = λ/(π·√(E/Re)) ≤ 0,2 lub σc/σE ≤ 0,04, "
            "EN 1993-1-1, 6.3.1.2(4)): nie wyboczy się, decyduje ściskanie σz < kc",
            Concat({buckled, "; λ̄ = ", Text(relativeSlenderness), ", σc/σE = ", Text(eulerShare)}),
            n);
    } else {
        steps.Check(BucklingSafety, "n = σkr/σc", buckled, n, "n ≥ nmin", Comparison::AtLeast,
                    parameters.requiredBucklingSafety,
                    std::string(BucklingAdvice(analysis.bucklingRange)));
    }

    const double lead =
        steps.Add(Lead, "Ph = nw·P", Concat({"Ph = ", Text(parameters.starts), "·", P}),
                  parameters.starts * f.P);
    const std::string Ph = Text(lead);

    const double gammaRadians = analysis_math::Atan(CheckedQuotient(lead, pi * f.d2));
    const double rhoRadians = analysis_math::Atan(f.mu / kCosFlankAngle);
    const double gammaDegrees =
        steps.Add(LeadAngle, "γ = atan(Ph/(π·d2))", Concat({"γ = atan(", Ph, "/(π·", d2, "))"}),
                  gammaRadians * kDegreesPerRadian);
    const double rhoDegrees =
        steps.Add(FrictionAngle, "ρ′ = atan(μ/cos 15°)",
                  Concat({"ρ′ = atan(", Text(f.mu), "/cos 15°)"}), rhoRadians * kDegreesPerRadian);
    const std::string gamma = Concat({Text(gammaDegrees), "°"}),
                      rho = Concat({Text(rhoDegrees), "°"});
    steps.Check(SelfLocking, "γ < ρ′", Concat({gamma, " < ", rho}), gammaDegrees, "γ < ρ′",
                Comparison::Below, rhoDegrees, "weź gwint o mniejszym skoku P");

    // kN times mm is N·m.
    const std::string halfPitchDiameter = Concat({Q, "·(", d2, "/2)·tan("});
    const double Tt = steps.Add(ThreadTorque, "Tt = Q·(d2/2)·tan(γ + ρ′)",
                                Concat({"Tt = ", halfPitchDiameter, gamma, " + ", rho, ")"}),
                                f.Q * (f.d2 / 2) * analysis_math::Tan(gammaRadians + rhoRadians));
    const double To = steps.Add(CollarTorque, "To = μo·Q·(Dz + Dw)/4",
                                Concat({"To = ", Text(parameters.collarFriction), "·", Q, "·(",
                                        Text(f.Dz), " + ", Text(f.Dw), ")/4"}),
                                parameters.collarFriction * f.Q * (f.Dz + f.Dw) / 4);
    const std::string collar = Text(To);
    const double totalTorque =
        steps.Add(TotalTorque, "T = Tt + To", Concat({"T = ", Text(Tt), " + ", collar}), Tt + To);
    const std::string T = Text(totalTorque);
    // Below zero the load turns the screw down by itself and the hand must hold it back: the
    // step shows that torque, with the words.
    const double lowering = f.Q * (f.d2 / 2) * analysis_math::Tan(rhoRadians - gammaRadians) + To;
    const std::string lowered = Concat({halfPitchDiameter, rho, " − ", gamma, ") + ", collar});
    if (lowering >= 0) {
        steps.Add(LoweringTorque, "Tl = Q·(d2/2)·tan(ρ′ − γ) + To", Concat({"Tl = ", lowered}),
                  lowering);
    } else {
        steps.Add(LoweringTorque,
                  "Tl = −(Q·(d2/2)·tan(ρ′ − γ) + To) — ciężar opada sam, ten moment go hamuje",
                  Concat({"Tl = −(", lowered, ")"}), -lowering);
    }

    steps.Add(ThreadEfficiency, "ηt = tan γ/tan(γ + ρ′)",
              Concat({"ηt = tan ", gamma, "/tan(", gamma, " + ", rho, ")"}),
              CheckedQuotient(analysis_math::Tan(gammaRadians),
                              analysis_math::Tan(gammaRadians + rhoRadians)));
    steps.Add(JackEfficiency, "η = Q·Ph/(2π·T)", Concat({"η = ", Q, "·", Ph, "/(2π·", T, ")"}),
              CheckedQuotient(f.Q * lead, 2 * pi * totalTorque));

    const double tau =
        steps.Add(TorsionalStress, "τ = T/(π·d3³/16)", Concat({"τ = ", T, "·10³/(π·", d3, "³/16)"}),
                  CheckedQuotient(totalTorque * kThousand, pi * f.d3 * f.d3 * f.d3 / 16));
    const double alpha = CheckedQuotient(f.kc, f.ks);
    steps.Check(EquivalentStress, "σz = √(σc² + (α·τ)²), α = kc/ks",
                Concat({"σz = √(", compression, "² + (", Text(alpha), "·", Text(tau),
                        ")²), α = ", kc, "/", ks}),
                std::sqrt(sigmaC * sigmaC + (alpha * tau) * (alpha * tau)), "σz < kc",
                Comparison::Below, f.kc, "zwiększ średnicę rdzenia d3");

    const double pdop = parameters.allowableNutPressure;
    const std::string nutArea = Concat({"(π·(", d, "² − ", Text(f.D1), "²)·"});
    const double H =
        steps.Add(NutHeight, "H = 4·Q·P/(π·(d² − D1²)·pdop)",
                  Concat({"H = 4·", Q, "·10³·", P, "/", nutArea, Text(pdop), ")"}), nut.height);
    const double z = steps.Check(NutThreads, "z = ⌈H/P⌉", Concat({"z = ⌈", Text(H), "/", P, "⌉"}),
                                 nut.threads, kNutThreadsCondition, Comparison::AtMost,
                                 kMostNutThreads, "weź gwint o większej średnicy lub skoku");
    const std::string shearedThreads = Concat({"·0,634·", P, "·", Text(z), ")"});
    steps.Check(NutThreadShear, "τn = Q/(π·d·0,634·P·z)",
                Concat({"τn = ", Q, "·10³/(π·", d, shearedThreads}),
                CheckedQuotient(f.Q * kThousand, pi * f.d * kRootWidthPerPitch * f.P * z),
                "τn ≤ ktn", Comparison::AtMost, parameters.allowableNutShear,
                "weź gwint o większym skoku P albo mocniejszy materiał nakrętki");
    steps.Check(ScrewThreadShear, "τs = Q/(π·d3·0,634·P·z)",
                Concat({"τs = ", Q, "·10³/(π·", d3, shearedThreads}),
                CheckedQuotient(f.Q * kThousand, pi * f.d3 * kRootWidthPerPitch * f.P * z),
                "τs ≤ ks", Comparison::AtMost, f.ks, "weź gwint o większym skoku P");

    AddNutSteps(steps, f, parameters, z);

    // The crown on the thrust collar of the screw head.
    steps.Check(CollarPressure, "p = 4·Q/(π·(Dz² − Dw²))",
                Concat({"p = 4·", Q, "·10³/(π·(", Text(f.Dz), "² − ", Text(f.Dw), "²))"}),
                CheckedQuotient(4 * f.Q * kThousand, pi * (f.Dz * f.Dz - f.Dw * f.Dw)), "p ≤ pk",
                Comparison::AtMost, parameters.allowableCollarPressure,
                "zwiększ średnicę Dz albo zmniejsz Dw powierzchni oporowej");

    AddLeverSteps(steps, parameters, totalTorque);
    AddJackPartSteps(steps, analysis, parameters);
    AddObliczSteps(steps, f);
}

} // namespace screwjack
