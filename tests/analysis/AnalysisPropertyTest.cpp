// The full analysis over random jacks: trapezoidal threads of every size, loads, stresses and
// every parameter across its range. Whatever the design, no value is NaN, infinite or negative,
// σkr never exceeds Re, the efficiencies stay within 0–1, and each check's verdict is its value
// held against its limit in the direction the check names; a thread that cannot exist makes no
// step; a longer column is never safer against buckling.
#include "DesignFixtures.h"
#include "Exceptions.h"
#include "FullAnalysis.h"
#include "JackDimensions.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <string>

namespace screwjack::testing {
namespace {

using enum FieldName;

// A field text with the decimal comma, six significant digits.
std::string FieldText(double value) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                   std::chars_format::general, 6);
    std::string text(buffer.data(), end.ptr);
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

struct RandomJack {
    std::map<FieldName, std::string> fields;
    AnalysisParameterTexts parameters;
};

RandomJack MakeRandomJack(std::mt19937_64& random) {
    auto uniform = [&](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    auto whole = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    RandomJack jack;
    // A trapezoidal profile: D1 = d − P, d2 = d − P/2, d3 = d − P − 2·ac.
    const double d = uniform(8, 120);
    const double P = uniform(1.5, std::min(16.0, d / 3));
    const double ac = uniform(0.15, 1);
    jack.fields = {{MajorDiameter, FieldText(d)},
                   {Pitch, FieldText(P)},
                   {PitchDiameter, FieldText(d - P / 2)},
                   {NutMinorDiameter, FieldText(d - P)},
                   {CoreDiameter, FieldText(d - P - 2 * ac)},
                   {LiftHeight, FieldText(uniform(20, 2000))},
                   {Load, FieldText(uniform(0.5, 300))},
                   {YoungsModulus, FieldText(uniform(190000, 210000))},
                   {ThreadFriction, FieldText(uniform(0, 0.3))}};
    const int dw = whole(5, 80);
    jack.fields[CollarInnerDiameter] = std::to_string(dw);
    jack.fields[CollarOuterDiameter] = std::to_string(dw + whole(2, 60));
    jack.fields[AllowableCompression] = std::to_string(whole(20, 500));
    jack.fields[AllowableTorsion] = std::to_string(whole(10, 400));

    const std::array<const char*, 4> materials{"S235", "E295", "E335", "C45"};
    jack.parameters.Set(AnalysisParameter::HandForce, FieldText(uniform(10, 1000)));
    jack.parameters.Set(AnalysisParameter::AllowableLeverBending, FieldText(uniform(10, 1000)));
    jack.parameters.Set(AnalysisParameter::CollarFriction, FieldText(uniform(0, 0.5)));
    jack.parameters.Set(AnalysisParameter::AllowableNutPressure, FieldText(uniform(1, 100)));
    jack.parameters.Set(AnalysisParameter::AllowableNutShear, FieldText(uniform(1, 1000)));
    jack.parameters.Set(AnalysisParameter::ScrewMaterial, materials[whole(0, 3)]);
    jack.parameters.Set(AnalysisParameter::RequiredBucklingSafety, FieldText(uniform(1, 10)));
    const std::array<const char*, 3> nuts{"CuSn12", "EN-GJL-250", "E295"};
    jack.parameters.Set(AnalysisParameter::NutMaterial, nuts[whole(0, 2)]);
    jack.parameters.Set(AnalysisParameter::MinimumNutThreads, std::to_string(whole(1, 10)));
    jack.parameters.Set(AnalysisParameter::AllowableCollarPressure, FieldText(uniform(1, 200)));
    jack.parameters.Set(AnalysisParameter::LeverLengthLimit, FieldText(uniform(100, 5000)));
    // Half the designs with their free length typed, some short enough to be stub columns.
    if (whole(0, 1) == 1)
        jack.parameters.Set(AnalysisParameter::FreeLength, FieldText(uniform(1, 3000)));
    jack.parameters.Set(AnalysisParameter::ColumnEnds, whole(0, 1) == 1 ? "guided" : "free");
    jack.parameters.Set(AnalysisParameter::ThreadStarts, std::to_string(whole(1, 4)));
    const std::array<const char*, 3> bodies{"EN-GJL-200", "EN-GJL-250", "S235"};
    jack.parameters.Set(AnalysisParameter::Body, bodies[whole(0, 2)]);
    jack.parameters.Set(AnalysisParameter::Ground, whole(0, 1) == 1 ? "C24" : "C12/15");
    // Half the designs with a typed side load, up to a tenth of the largest load.
    if (whole(0, 1) == 1)
        jack.parameters.Set(AnalysisParameter::SideLoad, FieldText(uniform(0, 30)));
    return jack;
}

enum class Relation { Below, AtMost, AtLeast };

// The checks and their directions as the formulas of a power screw state them.
const std::map<std::string, Relation> kCheckRelations{
    {"allowable_compression", Relation::AtMost}, {"allowable_torsion", Relation::AtMost},
    {"buckling_safety", Relation::AtLeast},      {"self_locking", Relation::Below},
    {"equivalent_stress", Relation::Below},      {"nut_threads", Relation::AtMost},
    {"nut_thread_shear", Relation::AtMost},      {"screw_thread_shear", Relation::AtMost},
    {"nut_min_threads", Relation::AtMost},       {"nut_thread_bending", Relation::AtMost},
    {"collar_pressure", Relation::AtMost},       {"lever_limit", Relation::AtMost},
    {"body_seat_pressure", Relation::AtMost},    {"side_load_stress", Relation::Below},
    {"head_section_stress", Relation::AtMost},   {"end_stop_shear", Relation::AtMost},
    {"end_stop_section", Relation::AtMost},      {"body_wall_stress", Relation::AtMost},
    {"base_pressure", Relation::AtMost},         {"drawn_free_length", Relation::AtMost},
};
// The base is sized so that its pressure holds: that check fails only where no base of the
// series would, which random designs need not reach.
const std::set<std::string> kSizedToPass{"base_pressure"};

bool Holds(double value, Relation relation, double limit) {
    switch (relation) {
    case Relation::Below:
        return value < limit;
    case Relation::AtMost:
        return value <= limit;
    case Relation::AtLeast:
        break;
    }
    return value >= limit;
}

TEST(FullAnalysisProperty, ValuesAreFiniteAndVerdictsFollowValueAndLimit) {
    std::mt19937_64 random(0x5c12e3ac);
    std::map<std::string, std::array<int, 2>> outcomes; // per check: failed, passed
    for (int run = 0; run < 4000; ++run) {
        const RandomJack jack = MakeRandomJack(random);
        FullAnalysis analysis;
        ASSERT_NO_THROW(AnalyseJack(MapFields(jack.fields), jack.parameters, analysis))
            << "run " << run;
        // Only "Oblicz"'s own values may be left out, where their arithmetic fails.
        for (const AnalysisStepInfo& info : kAnalysisSteps) {
            if (!info.key.starts_with("oblicz_")) {
                ASSERT_NE(analysis.Find(info.id), nullptr) << info.key << " in run " << run;
            }
        }
        const AnalysisStep* critical = analysis.Find(AnalysisStepId::CriticalStress);
        ASSERT_LE(critical->value, analysis.Find(AnalysisStepId::YieldStrength)->value)
            << "run " << run;
        for (const AnalysisStepId efficiency :
             {AnalysisStepId::ThreadEfficiency, AnalysisStepId::JackEfficiency})
            ASSERT_LT(analysis.Find(efficiency)->value, 1) << "run " << run;
        bool allPassed = true;
        for (const AnalysisStep& step : analysis.steps) {
            const std::string key(StepInfo(step.id).key);
            ASSERT_TRUE(std::isfinite(step.value)) << key << " in run " << run;
            // Lengths, torques, stresses, angles, counts and efficiencies alike.
            ASSERT_GE(step.value, 0) << key << " in run " << run;
            for (const char* bad : {"inf", "nan"})
                ASSERT_EQ(step.substituted.find(bad), std::string::npos) << step.substituted;
            const auto relation = kCheckRelations.find(key);
            // A stub column's n is shown without its check, and says why.
            const bool stub = step.id == AnalysisStepId::BucklingSafety &&
                              std::string(step.formula).find("słup krępy") != std::string::npos;
            ASSERT_EQ(step.check.has_value(), relation != kCheckRelations.end() && !stub) << key;
            if (!step.check) continue;
            ASSERT_TRUE(std::isfinite(step.check->limit)) << key;
            // A pin as wide as the core leaves no section: the step compares the pin with it.
            const bool pinThroughCore = step.id == AnalysisStepId::EndStopSection &&
                                        std::string(step.formula).starts_with("dst′ < π·d3/4");
            const Relation direction = pinThroughCore ? Relation::Below : relation->second;
            ASSERT_EQ(step.check->passed, Holds(step.value, direction, step.check->limit))
                << key << " " << step.value << " against " << step.check->limit;
            ++outcomes[key][step.check->passed ? 1 : 0];
            allPassed = allPassed && step.check->passed;
        }
        ASSERT_EQ(analysis.Passed(), allPassed);
        ASSERT_EQ(analysis.FailedChecks().empty(), allPassed);
    }
    // The random designs reach both sides of every check, so the verdicts above were tested.
    for (const auto& [key, relation] : kCheckRelations) {
        if (!kSizedToPass.contains(key)) {
            EXPECT_GT(outcomes[key][0], 0) << key << " never failed";
        }
        EXPECT_GT(outcomes[key][1], 0) << key << " never passed";
    }
}

// The dimensions list of any design: every size finite and above zero, made at least as
// computed (a value within 10⁻⁹ of a series size is that size); the jack closed below itself
// raised by the lift.
TEST(FullAnalysisProperty, EveryDimensionIsPositiveAndMadeAtLeastAsComputed) {
    std::mt19937_64 random(0xd1a5e7);
    for (int run = 0; run < 2000; ++run) {
        const RandomJack jack = MakeRandomJack(random);
        FullAnalysis analysis;
        AnalyseJack(MapFields(jack.fields), jack.parameters, analysis);
        const JackDimensions dimensions = DimensionJack(analysis);
        ASSERT_EQ(dimensions.parts.size(), kJackParts.size());
        std::vector<PartDimension> all = dimensions.overall;
        for (const PartDimensions& part : dimensions.parts)
            all.insert(all.end(), part.dimensions.begin(), part.dimensions.end());
        for (const PartDimension& dimension : all) {
            ASSERT_TRUE(std::isfinite(dimension.computed) && std::isfinite(dimension.value))
                << dimension.symbol << " in run " << run;
            ASSERT_GT(dimension.computed, 0) << dimension.symbol << " in run " << run;
            ASSERT_GE(dimension.value, dimension.computed * (1 - 1e-9))
                << dimension.symbol << " in run " << run;
        }
        const PartDimension* ds = dimensions.Find(JackPart::Stop, "ds");
        const PartDimension* d = dimensions.Find(JackPart::Screw, "d");
        ASSERT_GT(ds->value, d->value) << "the stop's washer must cover the nut's face";
        ASSERT_GT(dimensions.Find(JackPart::Nut, "Dk")->value,
                  dimensions.Find(JackPart::Nut, "Dn")->value);
        ASSERT_GE(dimensions.Find(JackPart::Body, "Dp")->value,
                  dimensions.Find(JackPart::Body, "Dg")->value);
    }
}

// A heavier load on the same jack never stands on a smaller base: every term of the base's
// pressure grows with Q, the nut's body (the base's bore) too.
TEST(FullAnalysisProperty, TheBaseGrowsWithTheLoad) {
    std::mt19937_64 random(0xba5e);
    int grown = 0;
    for (int run = 0; run < 1500; ++run) {
        RandomJack jack = MakeRandomJack(random);
        const double load = std::uniform_real_distribution<double>(0.5, 150)(random);
        jack.fields[Load] = FieldText(load);
        FullAnalysis lighter, heavier;
        AnalyseJack(MapFields(jack.fields), jack.parameters, lighter);
        jack.fields[Load] = FieldText(load * 2);
        AnalyseJack(MapFields(jack.fields), jack.parameters, heavier);
        const double small = lighter.Find(AnalysisStepId::BaseDiameter)->value;
        const double large = heavier.Find(AnalysisStepId::BaseDiameter)->value;
        ASSERT_GE(large, small) << "run " << run;
        if (large > small) ++grown;
    }
    EXPECT_GT(grown, 1000);
}

// A thread from the random jack with one of d3, D1 and d2 moved anywhere between 0 and d:
// analysed only where 0 < d3 < D1 < d2 < d (with P < d2), and then by every step; refused with
// no step at all otherwise.
TEST(FullAnalysisProperty, NoRefusedThreadReachesAStep) {
    std::mt19937_64 random(0x7e0d1a);
    const std::array<FieldName, 3> moved{CoreDiameter, NutMinorDiameter, PitchDiameter};
    int refused = 0, analysed = 0;
    for (int run = 0; run < 3000; ++run) {
        RandomJack jack = MakeRandomJack(random);
        auto value = [&](FieldName name) {
            std::string text = jack.fields[name];
            for (char& c : text)
                if (c == ',') c = '.';
            return std::stod(text);
        };
        const double d = value(MajorDiameter);
        const FieldName field = moved[run % 3];
        jack.fields[field] = FieldText(std::uniform_real_distribution<double>(0.01, d)(random));
        const double d3 = value(CoreDiameter), D1 = value(NutMinorDiameter),
                     d2 = value(PitchDiameter), P = value(Pitch);
        const bool exists = 0 < d3 && d3 < D1 && D1 < d2 && d2 < d && P < d2;
        FullAnalysis analysis;
        try {
            AnalyseJack(MapFields(jack.fields), jack.parameters, analysis);
            ASSERT_TRUE(exists) << "run " << run << ": d3 " << d3 << " D1 " << D1 << " d2 " << d2;
            ++analysed;
        } catch (const EOutOfRange&) {
            ASSERT_FALSE(exists) << "run " << run;
            ASSERT_TRUE(analysis.steps.empty()) << "run " << run;
            ++refused;
        }
    }
    EXPECT_GT(refused, 500);
    EXPECT_GT(analysed, 500);
}

// n = σkr(λ)/σc with λ growing with lf: never higher for a longer column, free or guided.
TEST(FullAnalysisProperty, ALongerColumnIsNeverSaferAgainstBuckling) {
    std::mt19937_64 random(0x1f5afe);
    for (int run = 0; run < 2000; ++run) {
        RandomJack jack = MakeRandomJack(random);
        const double shorter = std::uniform_real_distribution<double>(1, 2000)(random);
        const double longer =
            shorter * (1 + std::uniform_real_distribution<double>(1e-9, 1)(random));
        const auto safety = [&](double length) {
            jack.parameters.Set(AnalysisParameter::FreeLength, FieldText(length));
            FullAnalysis analysis;
            AnalyseJack(MapFields(jack.fields), jack.parameters, analysis);
            return analysis.Find(AnalysisStepId::BucklingSafety)->value;
        };
        const double nShort = safety(shorter), nLong = safety(longer);
        ASSERT_LE(nLong, nShort) << "run " << run << ": lf " << shorter << " → " << longer;
    }
}

} // namespace
} // namespace screwjack::testing
