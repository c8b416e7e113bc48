#include "FullAnalysis.h"

#include "AnalysisMath.h"
#include "AnalysisNumber.h"
#include "FiniteValue.h"
#include "Numbers.h"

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

double ReadReal(const FieldSource& fields, FieldName name) {
    return Store(ParseReal(fields.FieldText(name)));
}

double ReadInteger(const FieldSource& fields, FieldName name) {
    return ParseInteger(fields.FieldText(name));
}

void RequireNotNegative(double value, FieldName name) {
    if (value < 0) {
        throw EOutOfRange("Pełna analiza nie przyjmuje ujemnej wartości pola " +
                          std::string(Field(name).symbol));
    }
}

JackFields ReadJackFields(const FieldSource& fields) {
    using enum FieldName;
    JackFields f{};
    f.h = ReadReal(fields, LiftHeight);
    f.d3 = ReadReal(fields, CoreDiameter);
    f.E = ReadReal(fields, YoungsModulus);
    f.Q = ReadReal(fields, Load);
    f.d2 = ReadReal(fields, PitchDiameter);
    f.P = ReadReal(fields, Pitch);
    f.mu = ReadReal(fields, ThreadFriction);
    f.Dz = ReadInteger(fields, CollarOuterDiameter);
    f.Dw = ReadInteger(fields, CollarInnerDiameter);
    f.kc = ReadInteger(fields, AllowableCompression);
    f.ks = ReadInteger(fields, AllowableTorsion);
    f.d = ReadReal(fields, MajorDiameter);
    f.D1 = ReadReal(fields, NutMinorDiameter);

    const std::pair<double, FieldName> checked[] = {
        {f.h, LiftHeight},           {f.d3, CoreDiameter},
        {f.E, YoungsModulus},        {f.Q, Load},
        {f.d2, PitchDiameter},       {f.P, Pitch},
        {f.mu, ThreadFriction},      {f.Dz, CollarOuterDiameter},
        {f.Dw, CollarInnerDiameter}, {f.kc, AllowableCompression},
        {f.ks, AllowableTorsion},    {f.d, MajorDiameter},
        {f.D1, NutMinorDiameter}};
    for (const auto& [value, name] : checked)
        RequireNotNegative(value, name);
    if (f.d < f.D1) throw EOutOfRange("Średnica d nie może być mniejsza od średnicy D1 nakrętki");
    return f;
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
                 std::string_view advice) {
        Add(id, formula, std::move(substituted), value);
        analysis_.steps.back().check = AnalysisCheck{condition, comparison, RequireFinite(limit),
                                                     Holds(value, comparison, limit), advice};
        return value;
    }

  private:
    FullAnalysis& analysis_;
};

// λgr: the end of the material's Tetmajer line, or where Johnson's parabola meets Euler's
// hyperbola.
double SlendernessLimitOf(StepRecorder& steps, const ScrewMaterial& material, const std::string& E,
                          double e) {
    using enum AnalysisStepId;
    if (material.tetmajer) {
        return steps.Add(SlendernessLimit, "λgr = λgr(materiał), koniec prostej Tetmajera",
                         Concat({"λgr = λgr(", material.name, ")"}),
                         material.tetmajer->limitSlenderness);
    }
    const double Re = material.yieldStrength;
    return steps.Add(SlendernessLimit, "λgr = π·√(2·E/Re)",
                     Concat({"λgr = π·√(2·", E, "/", Text(Re), ")"}),
                     pi * std::sqrt(CheckedQuotient(2 * e, Re)));
}

struct CriticalStress {
    double sigma;
    BucklingMethod method;
};

CriticalStress CriticalStressOf(StepRecorder& steps, const ScrewMaterial& material,
                                const std::string& E, double e, double lambda, double lambdaLimit) {
    using enum AnalysisStepId;
    const std::string slenderness = Text(lambda);
    if (lambda >= lambdaLimit) {
        return {steps.Add(CriticalStress, "σkr = π²·E/λ² — wzór Eulera",
                          Concat({"σkr = π²·", E, "/", slenderness, "²"}),
                          CheckedQuotient(pi * pi * e, lambda * lambda)),
                BucklingMethod::Euler};
    }
    if (material.tetmajer) {
        const TetmajerLine& line = *material.tetmajer;
        return {steps.Add(CriticalStress, "σkr = a − b·λ — prosta Tetmajera",
                          Concat({"σkr = ", Text(line.a), " − ", Text(line.b), "·", slenderness}),
                          line.a - line.b * lambda),
                BucklingMethod::Tetmajer};
    }
    const double Re = material.yieldStrength;
    const std::string yield = Text(Re);
    const double reach = Re * lambda / (2 * pi);
    return {steps.Add(CriticalStress, "σkr = Re − (Re·λ/(2π))²/E — parabola Johnsona",
                      Concat({"σkr = ", yield, " − (", yield, "·", slenderness, "/(2π))²/", E}),
                      Re - CheckedQuotient(reach * reach, e)),
            BucklingMethod::Johnson};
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
    StepRecorder steps(analysis);
    // The texts of the values that several formulas show.
    const std::string Q = Text(f.Q), P = Text(f.P), d2 = Text(f.d2), d3 = Text(f.d3), E = Text(f.E);

    // The screw as a column held in the nut and free at the load: buckling length twice the
    // free length.
    const double l = steps.Add(FreeLength, "l = 1,2·h", Concat({"l = 1,2·", Text(f.h)}), 1.2 * f.h);
    const double lw = steps.Add(BucklingLength, "lw = 2·l", Concat({"lw = 2·", Text(l)}), 2 * l);
    const double i = steps.Add(RadiusOfGyration, "i = d3/4", Concat({"i = ", d3, "/4"}), f.d3 / 4);
    const double lambda = steps.Add(
        Slenderness, "λ = lw/i", Concat({"λ = ", Text(lw), "/", Text(i)}), CheckedQuotient(lw, i));
    const double lambdaLimit = SlendernessLimitOf(steps, material, E, f.E);
    const double A3 =
        steps.Add(CoreArea, "A3 = π·d3²/4", Concat({"A3 = π·", d3, "²/4"}), pi * f.d3 * f.d3 / 4);
    const double sigmaC =
        steps.Add(CompressiveStress, "σc = Q/A3", Concat({"σc = ", Q, "·10³/", Text(A3)}),
                  CheckedQuotient(f.Q * kThousand, A3));
    const std::string compression = Text(sigmaC);
    const auto [sigmaCritical, method] =
        CriticalStressOf(steps, material, E, f.E, lambda, lambdaLimit);
    analysis.bucklingMethod = method;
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
    steps.Add(LoweringTorque, "Tl = Q·(d2/2)·tan(ρ′ − γ) + To",
              Concat({"Tl = ", halfPitchDiameter, rho, " − ", gamma, ") + ", collar}),
              f.Q * (f.d2 / 2) * analysis_math::Tan(rhoRadians - gammaRadians) + To);

    steps.Add(ThreadEfficiency, "ηt = tan γ/tan(γ + ρ′)",
              Concat({"ηt = tan ", gamma, "/tan(", gamma, " + ", rho, ")"}),
              CheckedQuotient(analysis_math::Tan(gammaRadians), analysis_math::Tan(gammaRadians + rhoRadians)));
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
    const std::string d = Text(f.d);
    const double H = steps.Add(
        NutHeight, "H = 4·Q·P/(π·(d² − D1²)·pdop)",
        Concat({"H = 4·", Q, "·10³·", P, "/(π·(", d, "² − ", Text(f.D1), "²)·", Text(pdop), ")"}),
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

    // The hand turns the whole torque on the lever, which bends under it at the screw head.
    const double Fr = parameters.handForce;
    const double kg = parameters.allowableLeverBending;
    steps.Add(LeverLength, "L = T/Fr", Concat({"L = ", T, "·10³/", Text(Fr)}),
              CheckedQuotient(totalTorque * kThousand, Fr));
    steps.Add(LeverDiameter, "dd = ∛(32·T/(π·kg))",
              Concat({"dd = ∛(32·", T, "·10³/(π·", Text(kg), "))"}),
              analysis_math::Cbrt(CheckedQuotient(32 * totalTorque * kThousand, pi * kg)));
}

} // namespace screwjack
