#include "FullAnalysis.h"

#include "AnalysisMath.h"
#include "AnalysisNumber.h"
#include "FiniteValue.h"
#include "InputError.h"
#include "Numbers.h"
#include "NutMaterials.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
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

std::string Text(double x) {
    return FormatAnalysisNumber(x);
}

// The parts joined in one allocation: a filled-in formula has up to a dozen of them.
std::string Concat(std::initializer_list<std::string_view> parts) {
    std::size_t size = 0;
    for (const std::string_view part : parts)
        size += part.size();
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts)
        text += part;
    return text;
}

// The fields as the steps use them, in mm, kN and MPa.
struct JackFields {
    double h, d3, E, Q, d2, P, mu, Dz, Dw, kc, ks, d, D1;
};

// Twice the largest thread friction coefficient of the threaded pairs in Shigley's Mechanical
// Engineering Design (9th ed., table 8-5: 0,15–0,25 dry, about half that lubricated). With P < d2
// it keeps γ + ρ′ below 45°, so the thread torque and the efficiencies stay positive.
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
    Refuse(!(f.D1 < f.d), "Średnica D1 nakrętki musi być mniejsza od średnicy d");
    Refuse(!(f.P < f.d2), "Skok P musi być mniejszy od średnicy podziałowej d2");
    Refuse(!(f.Dw < f.Dz), "Średnica wewnętrzna Dw powierzchni oporowej musi być mniejsza od "
                           "zewnętrznej Dz");
    Refuse(f.mu > kMostThreadFriction, "Współczynnik tarcia w gwincie mu = " +
                                           FormatAnalysisNumber(f.mu) + " poza zakresem 0–0,5");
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
        throw EOutOfRange("Średnica d = " + FormatAnalysisNumber(d) +
                          " mm poza tablicą granicy plastyczności materiału " +
                          std::string(material.name) + " (do " +
                          FormatAnalysisNumber(material.bands.back().upToDiameter) + " mm)");
    }
    return *Re;
}

bool Holds(double value, Comparison comparison, double limit) {
    switch (comparison) {
    case Comparison::Below:
        return value < limit;
    case Comparison::AtMost:
        return value <= limit;
    case Comparison::AtLeast:
        break;
    }
    return value >= limit;
}

class StepRecorder {
  public:
    explicit StepRecorder(FullAnalysis& analysis) : analysis_(analysis) {
        analysis_.steps.reserve(kAnalysisSteps.size());
    }

    double Add(AnalysisStepId id, std::string_view formula, std::string substituted, double value) {
        const AnalysisStepInfo& info = StepInfo(id);
        analysis_.steps.push_back({id, info.label, formula, std::move(substituted),
                                   RequireFinite(value), info.unit, std::nullopt});
        return value;
    }

    // A step whose value is held against a limit.
    double Check(AnalysisStepId id, std::string_view formula, std::string substituted, double value,
                 std::string_view condition, Comparison comparison, double limit,
                 std::string advice) {
        Add(id, formula, std::move(substituted), value);
        analysis_.steps.back().check =
            AnalysisCheck{condition, comparison, RequireFinite(limit),
                          Holds(value, comparison, limit), std::move(advice)};
        return value;
    }

  private:
    FullAnalysis& analysis_;
};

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

void AddNutSteps(StepRecorder& steps, const JackFields& f, const AnalysisParameters& parameters,
                 double z) {
    using enum AnalysisStepId;
    const std::string Q = Text(f.Q), P = Text(f.P), d = Text(f.d), threads = Text(z);
    // Fewer threads than the pressure needs are never built: a small load still gets zmin, which
    // must stay within the ten that share a load.
    const double zmin = parameters.minimumNutThreads;
    const double built = steps.Check(NutMinThreads, "z′ = max(z, zmin)",
                                     Concat({"z′ = max(", threads, ", ", Text(zmin), ")"}),
                                     std::max(z, std::ceil(zmin)), "z′ ≤ 10", Comparison::AtMost,
                                     kMostNutThreads, "weź gwint o większej średnicy lub skoku");
    steps.Add(NutFinalHeight, "Hn = P·(z′ + 2) + 2·4",
              Concat({"Hn = ", P, "·(", Text(built), " + 2) + 2·4"}),
              f.P * (built + kIdleNutThreads) + 2 * kNutChamfer);

    const NutMaterial& nut = *parameters.nutMaterial;
    const double kn = steps.Add(NutAllowableStress, "kn = R/3,4",
                                Concat({"kn = ", Text(nut.strength), "/3,4 (", nut.name, ", ",
                                        nut.strengthName, ", ", nut.standard, ")"}),
                                AllowableNutStress(nut));
    const std::string allowed = Text(kn);
    steps.Check(NutThreadBending, "σg = 6·Q/(π·d·z·P)",
                Concat({"σg = 6·", Q, "·10³/(π·", d, "·", threads, "·", P, ")"}),
                CheckedQuotient(6 * f.Q * kThousand, pi * f.d * z * f.P), "σg ≤ kn",
                Comparison::AtMost, kn,
                "weź gwint o większym skoku P albo mocniejszy materiał nakrętki");
    const double Dn =
        steps.Add(NutOuterDiameter, "Dn = √(4·1,3·Q/(π·kn) + d²)",
                  Concat({"Dn = √(4·1,3·", Q, "·10³/(π·", allowed, ") + ", d, "²)"}),
                  std::sqrt(4 * kTorsionAllowance * f.Q * kThousand / (pi * kn) + f.d * f.d));
    const std::string outer = Text(Dn);
    steps.Add(NutFlangeDiameter, "Dk = √(4·Q/(π·kn) + Dn²)",
              Concat({"Dk = √(4·", Q, "·10³/(π·", allowed, ") + ", outer, "²)"}),
              std::sqrt(4 * f.Q * kThousand / (pi * kn) + Dn * Dn));
    const double kt = AllowableNutFlangeShear(nut);
    steps.Add(NutFlangeHeight, "hk = Q/(π·Dn·kt), kt = 0,6·kn",
              Concat({"hk = ", Q, "·10³/(π·", outer, "·", Text(kt), ")"}),
              f.Q * kThousand / (pi * Dn * kt));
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
void AddObliczSteps(StepRecorder& steps, const JackFields& f, double lambda) {
    using enum AnalysisStepId;
    const std::string P = Text(f.P), Q = Text(f.Q);
    const double rounded = RoundDecimals(lambda, 3);
    steps.Add(ObliczCriticalStress,
              "σkr = 9,8596·E/λ² — Euler z π = 3,14 dla każdej λ; „Oblicz” przyjmuje tylko "
              "100 < λ < 150, nie ogranicza σkr przez Re i żąda n w przedziale 1,5–3,5, "
              "a nie n ≥ nmin",
              Concat({"σkr = 9,8596·", Text(f.E), "/", Text(rounded), "²"}),
              RoundDecimals(9.8596 * f.E / (rounded * rounded), 3));
    steps.Add(ObliczFrictionAngle,
              "ρ′ = 5°54′ stały — „Oblicz” nie czyta μ; tu ρ′ = atan(μ/cos 15°)",
              "ρ′ = 5° + 54′/60", 5.9);
    steps.Add(
        ObliczNutHeight, "H = 4·Q·P/(π·(d² − D1²)·0,15·kc) — nacisk 0,15·kc zamiast pdop",
        Concat({"H = 4·", Q, "·10³·", P, "/(π·(", Text(f.d), "² − ", Text(f.D1), "²)·0,15·",
                Text(f.kc), ")"}),
        CheckedQuotient(4 * f.Q * kThousand * f.P, pi * (f.d * f.d - f.D1 * f.D1) * 0.15 * f.kc));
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
    const ScrewMaterial& material = *parameters.material;
    const double yield = ScrewYieldStrength(material, f.d);
    StepRecorder steps(analysis);
    // The texts of the values that several formulas show.
    const std::string Q = Text(f.Q), P = Text(f.P), d2 = Text(f.d2), d3 = Text(f.d3), E = Text(f.E),
                      d = Text(f.d);

    // The screw as a column held in the nut and free at the load: buckling length twice the
    // free length.
    const double l = steps.Add(FreeLength, "l = 1,2·h", Concat({"l = 1,2·", Text(f.h)}), 1.2 * f.h);
    const double lw = steps.Add(BucklingLength, "lw = 2·l", Concat({"lw = 2·", Text(l)}), 2 * l);
    const double i = steps.Add(RadiusOfGyration, "i = d3/4", Concat({"i = ", d3, "/4"}), f.d3 / 4);
    const double lambda = steps.Add(
        Slenderness, "λ = lw/i", Concat({"λ = ", Text(lw), "/", Text(i)}), CheckedQuotient(lw, i));
    const double Re = steps.Add(
        YieldStrength, "Re = Re(materiał, d)",
        Concat({"Re = Re(", material.name, ", d = ", d, " mm), ", material.standard}), yield);
    const BucklingCurve curve{Re, f.E};
    analysis.buckling = curve;
    const std::string yieldText = Text(Re);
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
    steps.Check(BucklingSafety, "n = σkr/σc",
                Concat({"n = ", Text(sigmaCritical), "/", compression}),
                CheckedQuotient(sigmaCritical, sigmaC), "n ≥ nmin", Comparison::AtLeast,
                parameters.requiredBucklingSafety,
                "zwiększ średnicę rdzenia d3 albo weź mocniejszy materiał");

    const double gammaRadians = analysis_math::Atan(CheckedQuotient(f.P, pi * f.d2));
    const double rhoRadians = analysis_math::Atan(f.mu / kCosFlankAngle);
    const double gammaDegrees =
        steps.Add(LeadAngle, "γ = atan(P/(π·d2))", Concat({"γ = atan(", P, "/(π·", d2, "))"}),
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
    steps.Add(JackEfficiency, "η = Q·P/(2π·T)", Concat({"η = ", Q, "·", P, "/(2π·", T, ")"}),
              CheckedQuotient(f.Q * f.P, 2 * pi * totalTorque));

    const double tau =
        steps.Add(TorsionalStress, "τ = T/(π·d3³/16)", Concat({"τ = ", T, "·10³/(π·", d3, "³/16)"}),
                  CheckedQuotient(totalTorque * kThousand, pi * f.d3 * f.d3 * f.d3 / 16));
    const double alpha = CheckedQuotient(f.kc, f.ks);
    const std::string kc = Text(f.kc), ks = Text(f.ks);
    steps.Check(EquivalentStress, "σz = √(σc² + (α·τ)²), α = kc/ks",
                Concat({"σz = √(", compression, "² + (", Text(alpha), "·", Text(tau),
                        ")²), α = ", kc, "/", ks}),
                std::sqrt(sigmaC * sigmaC + (alpha * tau) * (alpha * tau)), "σz < kc",
                Comparison::Below, f.kc, "zwiększ średnicę rdzenia d3");

    const double pdop = parameters.allowableNutPressure;
    const std::string nutArea = Concat({"(π·(", d, "² − ", Text(f.D1), "²)·"});
    const double H = steps.Add(
        NutHeight, "H = 4·Q·P/(π·(d² − D1²)·pdop)",
        Concat({"H = 4·", Q, "·10³·", P, "/", nutArea, Text(pdop), ")"}),
        CheckedQuotient(4 * f.Q * kThousand * f.P, pi * (f.d * f.d - f.D1 * f.D1) * pdop));
    const double z =
        steps.Check(NutThreads, "z = ⌈H/P⌉", Concat({"z = ⌈", Text(H), "/", P, "⌉"}),
                    std::ceil(CheckedQuotient(H, f.P)), kNutThreadsCondition, Comparison::AtMost,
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
    AddObliczSteps(steps, f, lambda);
}

} // namespace screwjack
