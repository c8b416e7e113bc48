#include "JackDesign.h"

#include "DesignLimits.h"
#include "Exceptions.h"
#include "FieldNumbers.h"
#include "JackCheckReport.h"
#include "Numbers.h"

namespace screwjack {
namespace {

// Constants held at working precision: the decimal value rounded to a 64-bit significand,
// to nearest with ties to even (the tests hold each against its decimal value).
constexpr Extended k1_2{Float80::FromBits(0x3FFF, 0x999999999999999AULL)};
// 3.14 squared: Euler's formula with pi taken as 3.14
constexpr Extended k9_8596{Float80::FromBits(0x4002, 0x9DC0EBEDFA43FE5DULL)};
constexpr Extended k3_14{Float80::FromBits(0x4000, 0xC8F5C28F5C28F5C3ULL)};
constexpr Extended k0_15{Float80::FromBits(0x3FFC, 0x999999999999999AULL)};
constexpr Extended k0_2{Float80::FromBits(0x3FFC, 0xCCCCCCCCCCCCCCCDULL)};
constexpr Extended k1_3{Float80::FromBits(0x3FFF, 0xA666666666666666ULL)};
constexpr Extended k1_13{Float80::FromBits(0x3FFF, 0x90A3D70A3D70A3D7ULL)};
// pi, and exactly twice it
constexpr Extended kPi{Float80::FromBits(0x4000, 0xC90FDAA22168C235ULL)};
constexpr Extended kTwoPi{Float80::FromBits(0x4001, 0xC90FDAA22168C235ULL)};

struct DegreesAndHundredths {
    std::int64_t degrees;
    int hundredths;
};

// Whole degrees and the first two decimals (truncated) of an angle written to 15 significant
// digits, as the report shows it.
DegreesAndHundredths SplitDegrees(double angle) {
    const DecimalForm form = RoundToSignificantDigits(angle);
    auto digitAt = [&](int position) { // position 0 is the first digit of the integer part
        return position >= 0 && position < static_cast<int>(form.digits.size())
                   ? form.digits[static_cast<std::size_t>(position)] - '0'
                   : 0;
    };
    std::int64_t degrees = 0;
    for (int position = 0; position < form.exponent; ++position) {
        degrees = degrees * 10 + digitAt(position);
    }
    const int hundredths = digitAt(form.exponent) * 10 + digitAt(form.exponent + 1);
    return {form.negative ? -degrees : degrees, hundredths};
}

void WorkOutThreadAndNut(const FieldSource& fields, JackCheck& check, double q);

// The verdict of a check, kept in the record; true when the check passed.
bool Decide(JackCheck& check, DesignCheck which, bool passes) {
    check.verdicts[static_cast<std::size_t>(which)] = passes;
    return passes;
}

// The screw as a compressed column, then, when both of its checks pass, the thread and the nut.
// Each value goes into the record as soon as it is worked out, so that a failure leaves the
// values before it in place.
void WorkOutColumn(const FieldSource& fields, JackCheck& check) {
    const double h = ReadNonNegativeReal(fields, FieldName::LiftHeight);
    const double l = Store(k1_2 * h);
    check.freeLength = l;

    const double d3 = ReadNonNegativeReal(fields, FieldName::CoreDiameter);
    const double i = Store(Extended(d3) * 0.25);
    check.radiusOfGyration = i;

    const double lambda = RoundDecimals(Store(Extended(2) * l / i), 3);
    check.slenderness = lambda;
    if (!Decide(check, DesignCheck::Slenderness,
                lambda > kCheckedSlenderness.from && lambda < kCheckedSlenderness.to))
        return;

    const double e = ReadNonNegativeReal(fields, FieldName::YoungsModulus);
    const double sigmaCritical = RoundDecimals(Store(k9_8596 * e / (Extended(lambda) * lambda)), 3);
    check.criticalStress = sigmaCritical;

    const double sigmaCriticalKnCm2 = RoundDecimals(Store(Extended(sigmaCritical) / 10), 3);
    check.criticalStressKnCm2 = sigmaCriticalKnCm2;

    const double q = ReadNonNegativeReal(fields, FieldName::Load);
    const double n = RoundDecimals(
        Store(Extended(d3) * d3 / 100 * (k3_14 * sigmaCriticalKnCm2) / (Extended(q) * 4)), 3);
    check.safetyFactor = n;
    if (!Decide(check, DesignCheck::SafetyFactor, n > 1.5 && n < 3.5)) return;

    WorkOutThreadAndNut(fields, check, q);
}

// Lead angle, torques, combined stress, self-locking and nut heights; q is the load the column
// check read.
void WorkOutThreadAndNut(const FieldSource& fields, JackCheck& check, double q) {
    const double d2 = ReadNonNegativeReal(fields, FieldName::PitchDiameter);
    const double p = ReadNonNegativeReal(fields, FieldName::Pitch);
    const double tanGamma = Store(Extended(p) / (k3_14 * d2));
    const double gammaRadians = Store(ArcTangent(tanGamma));
    const double gamma = Store(Extended(360) * gammaRadians / kTwoPi);

    const auto [g, c] = SplitDegrees(gamma);
    const double minutesExact = Store(Extended(c) * 60 / 100);
    const std::int64_t m = RoundToInteger(minutesExact);
    check.leadAngle = LeadAngle{g, m};

    // gamma + rho' as whole degrees and minutes, then as degrees and hundredths of a degree
    const std::int64_t minutesSum = m + kFrictionAngleMinutes;
    const std::int64_t phiDegrees = g + minutesSum / 60 + kFrictionAngleDegrees;
    const std::int64_t phiMinutes = minutesSum % 60;
    const double hundredthsExact = Store(Extended(phiMinutes) * 100 / 60);
    const std::int64_t phiHundredths = RoundToInteger(hundredthsExact);
    const Extended phi = (Extended(100) * phiDegrees + phiHundredths) / 100;
    const double phiRadians = Store(phi * 2 * kPi / 360);
    const double tanPhi = Store(Tangent(phiRadians));

    const double d = ReadNonNegativeReal(fields, FieldName::MajorDiameter);
    const double d3 = ReadNonNegativeReal(fields, FieldName::CoreDiameter);
    const double ds = Store((Extended(d) + d3) / 2 / 10);
    check.meanDiameter = ds;

    const double threadTorque = RoundDecimals(Store(Extended(0.5) * q * ds * tanPhi), 3);
    check.threadTorque = threadTorque;

    const std::int32_t dz = ReadNonNegativeInteger(fields, FieldName::CollarOuterDiameter);
    const std::int32_t dw = ReadNonNegativeInteger(fields, FieldName::CollarInnerDiameter);
    const double thrustRadius = Store(Extended(std::int64_t{dz} + dw) / 4);
    check.thrustRadius = thrustRadius;

    const double thrustTorque = Store(k0_15 * q * (Extended(thrustRadius) / 10));
    check.thrustTorque = thrustTorque;

    const double totalTorque = Store(Extended(threadTorque) + thrustTorque);
    check.totalTorque = totalTorque;

    const double sigmaC =
        RoundDecimals(Store(Extended(4) * q / (Extended(d3) * d3 / 100 * kPi) * 10), 3);
    check.compressiveStress = sigmaC;

    const double tau =
        RoundDecimals(Store(Extended(totalTorque) / (k0_2 * d3 * d3 * d3 / 10000)), 3);
    check.torsionalStress = tau;

    const std::int32_t kc = ReadNonNegativeInteger(fields, FieldName::AllowableCompression);
    const std::int32_t ks = ReadNonNegativeInteger(fields, FieldName::AllowableTorsion);
    const double alpha = RoundDecimals(Store(Extended(kc) / ks), 3);
    const double sigmaZ =
        RoundDecimals(Store(SquareRoot(Extended(sigmaC) * sigmaC +
                                       (Extended(alpha) * tau) * (Extended(alpha) * tau))),
                      3);
    check.combinedStress = sigmaZ;
    if (!Decide(check, DesignCheck::Strength, sigmaZ < kc)) return;

    const double selfLocking = Store(Extended(tanGamma) / tanPhi);
    if (!Decide(check, DesignCheck::SelfLocking, selfLocking > 0 && selfLocking < 1)) return;

    const double dAgain = ReadNonNegativeReal(fields, FieldName::MajorDiameter);
    const double pAgain = ReadNonNegativeReal(fields, FieldName::Pitch);
    const double d1 = ReadNonNegativeReal(fields, FieldName::NutMinorDiameter);
    // d1 = d stays the division by zero it makes below
    if (d1 > dAgain) throw EOutOfRange(std::string(kNutMinorNotBelowMajorMessage));
    const std::int32_t kcAgain = ReadNonNegativeInteger(fields, FieldName::AllowableCompression);
    const double nutHeight =
        RoundDecimals(Store((Extended(4) * q) * (Extended(pAgain) / 10) /
                            ((Extended(dAgain) * dAgain / 100 - Extended(d1) * d1 / 100) * kPi *
                             k0_15 * kcAgain / 10)),
                      2);
    check.nutHeight = nutHeight;

    check.finalNutHeight = Store(Extended(pAgain) * 10 + 8);
}

// A run's record as work fills it in, with the failure that ended the run, if one did.
template <typename Record, typename Work>
Record Recorded(Work work) {
    Record record;
    try {
        work(record);
    } catch (const Exception&) {
        record.failure = std::current_exception();
    }
    return record;
}

// The record's report, then its failure rethrown.
template <typename Record>
Record Reported(Record record, ReportSink& report, void (*write)(const Record&, ReportSink&)) {
    write(record, report);
    if (record.failure) std::rethrow_exception(record.failure);
    return record;
}

} // namespace

JackCheck RunJackCheck(const FieldSource& fields) {
    return Recorded<JackCheck>([&](JackCheck& check) { WorkOutColumn(fields, check); });
}

JackCheck CheckJackDesign(const FieldSource& fields, ReportSink& report) {
    return Reported(RunJackCheck(fields), report, WriteJackCheck);
}

CoreEstimate RunCoreEstimate(const FieldSource& fields) {
    return Recorded<CoreEstimate>([&](CoreEstimate& estimate) {
        const double q = ReadReal(fields, FieldName::Load);
        const double kr = ReadReal(fields, FieldName::AllowableTension);
        const double b = Store(SquareRoot(k1_3 * q / kr));
        estimate.coreDiameter = RoundDecimals(Store(k1_13 * b), 2);
    });
}

CoreEstimate EstimateCoreDiameter(const FieldSource& fields, ReportSink& report) {
    return Reported(RunCoreEstimate(fields), report, WriteCoreEstimate);
}

} // namespace screwjack
