#include "JackDesign.h"

#include "Numbers.h"
#include "ReportLines.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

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

// A report line put together in place from texts and numbers in the report's form, so that a
// line costs no string of its own.
class LineText {
  public:
    LineText& operator<<(std::string_view text) {
        MakeRoom(text.size());
        std::memcpy(end_, text.data(), text.size());
        end_ += text.size();
        return *this;
    }
    LineText& operator<<(double x) {
        MakeRoom(kRealTextCapacity);
        end_ = WriteReal(end_, x);
        return *this;
    }
    LineText& operator<<(std::int64_t x) {
        MakeRoom(kRealTextCapacity);
        end_ = WriteReal(end_, x);
        return *this;
    }
    operator std::string_view() const {
        return {buffer_.data(), static_cast<std::size_t>(end_ - buffer_.data())};
    }

  private:
    void MakeRoom(std::size_t size) const {
        if (size > static_cast<std::size_t>(buffer_.data() + buffer_.size() - end_))
            throw std::length_error("a report line longer than its buffer");
    }

    std::array<char, 160> buffer_;
    char* end_ = buffer_.data();
};

template <typename Number>
void AddNumberLine(ReportSink& report, const NumberLine& line, Number value) {
    report.AddLine(LineText() << line.before << value << line.after);
}

double ReadReal(const FieldSource& fields, FieldName name) {
    return Store(ParseReal(fields.FieldText(name)));
}

std::int32_t ReadInteger(const FieldSource& fields, FieldName name) {
    return ParseInteger(fields.FieldText(name));
}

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

} // namespace

void CheckJackDesign(const FieldSource& fields, ReportSink& report) {
    report.AddLine("_________________________________________________________________");

    const double h = ReadReal(fields, FieldName::LiftHeight);
    const double l = Store(k1_2 * h);
    AddNumberLine(report, kFreeLengthLine, l);

    const double d3 = ReadReal(fields, FieldName::CoreDiameter);
    const double i = Store(Extended(d3) * 0.25);
    AddNumberLine(report, kRadiusOfGyrationLine, i);

    const double lambda = RoundDecimals(Store(Extended(2) * l / i), 3);
    AddNumberLine(report, kSlendernessLine, lambda);

    if (!(lambda > 100 && lambda < 150)) {
        report.SetLineColor(ReportColor::Red);
        report.AddLine(
            "Smukłość śruby jest za mała lub zbyt wielka (100-150). Zmień wymiary śruby.");
        return;
    }
    report.SetLineColor(ReportColor::Green);
    report.AddLine("Smukłość śruby spełnia warunek");

    const double e = ReadReal(fields, FieldName::YoungsModulus);
    const double sigmaCritical = RoundDecimals(Store(k9_8596 * e / (Extended(lambda) * lambda)), 3);
    AddNumberLine(report, kCriticalStressLine, sigmaCritical);

    const double sigmaCriticalKnCm2 = RoundDecimals(Store(Extended(sigmaCritical) / 10), 3);
    AddNumberLine(report, kCriticalStressKnCm2Line, sigmaCriticalKnCm2);

    const double q = ReadReal(fields, FieldName::Load);
    const double n = RoundDecimals(
        Store(Extended(d3) * d3 / 100 * (k3_14 * sigmaCriticalKnCm2) / (Extended(q) * 4)), 3);
    AddNumberLine(report, kSafetyFactorLine, n);

    if (!(n > 1.5 && n < 3.5)) {
        report.SetLineColor(ReportColor::Red);
        report.AddLine("Współczynnik bezpieczeństwa śruby nie mieści się w przedziale 1,5-3,5. "
                       "Zmień wymiary śruby.");
        return;
    }
    report.SetLineColor(ReportColor::Green);
    report.AddLine("Współczynnik bezpieczeństwa śruby mieści się w przedziale 1,5-3,5");

    CheckThreadAndNut(fields, report, q);
}

void CheckThreadAndNut(const FieldSource& fields, ReportSink& report, double q) {
    const double d2 = ReadReal(fields, FieldName::PitchDiameter);
    const double p = ReadReal(fields, FieldName::Pitch);
    const double tanGamma = Store(Extended(p) / (k3_14 * d2));
    const double gammaRadians = Store(ArcTangent(tanGamma));
    const double gamma = Store(Extended(360) * gammaRadians / kTwoPi);

    const auto [g, c] = SplitDegrees(gamma);
    const double minutesExact = Store(Extended(c) * 60 / 100);
    const std::int64_t m = RoundToInteger(minutesExact);
    report.AddLine(LineText() << "Gamma: " << g << " stopnie " << m << " minuty");

    // gamma + rho' as whole degrees and minutes, then as degrees and hundredths of a degree
    const std::int64_t minutesSum = m + kFrictionAngleMinutes;
    const std::int64_t phiDegrees = g + minutesSum / 60 + kFrictionAngleDegrees;
    const std::int64_t phiMinutes = minutesSum % 60;
    const double hundredthsExact = Store(Extended(phiMinutes) * 100 / 60);
    const std::int64_t phiHundredths = RoundToInteger(hundredthsExact);
    const Extended phi = (Extended(100) * phiDegrees + phiHundredths) / 100;
    const double phiRadians = Store(phi * 2 * kPi / 360);
    const double tanPhi = Store(Tangent(phiRadians));

    const double d = ReadReal(fields, FieldName::MajorDiameter);
    const double d3 = ReadReal(fields, FieldName::CoreDiameter);
    const double ds = Store((Extended(d) + d3) / 2 / 10);
    AddNumberLine(report, kMeanDiameterLine, ds);

    const double threadTorque = RoundDecimals(Store(Extended(0.5) * q * ds * tanPhi), 3);
    AddNumberLine(report, kThreadTorqueLine, threadTorque);

    const std::int32_t dz = ReadInteger(fields, FieldName::CollarOuterDiameter);
    const std::int32_t dw = ReadInteger(fields, FieldName::CollarInnerDiameter);
    const double thrustRadius = Store(Extended(std::int64_t{dz} + dw) / 4);
    AddNumberLine(report, kThrustRadiusLine, thrustRadius);

    const double thrustTorque = Store(k0_15 * q * (Extended(thrustRadius) / 10));
    AddNumberLine(report, kThrustTorqueLine, thrustTorque);

    const double totalTorque = Store(Extended(threadTorque) + thrustTorque);
    AddNumberLine(report, kTotalTorqueLine, totalTorque);

    const double sigmaC =
        RoundDecimals(Store(Extended(4) * q / (Extended(d3) * d3 / 100 * kPi) * 10), 3);
    report.AddLine("Sprawdzam naprężenia złożone (zastępcze):");
    AddNumberLine(report, kStressLine, sigmaC);

    const double tau =
        RoundDecimals(Store(Extended(totalTorque) / (k0_2 * d3 * d3 * d3 / 10000)), 3);
    AddNumberLine(report, kStressLine, tau);

    const std::int32_t kc = ReadInteger(fields, FieldName::AllowableCompression);
    const std::int32_t ks = ReadInteger(fields, FieldName::AllowableTorsion);
    const double alpha = RoundDecimals(Store(Extended(kc) / ks), 3);
    const double sigmaZ =
        RoundDecimals(Store(SquareRoot(Extended(sigmaC) * sigmaC +
                                       (Extended(alpha) * tau) * (Extended(alpha) * tau))),
                      3);
    AddNumberLine(report, kStressLine, sigmaZ);

    if (!(sigmaZ < kc)) {
        report.SetLineColor(ReportColor::Red);
        report.AddLine("Gwint śruby został dobrany nie prawidłowo, warunki wytrzymałościowe nie "
                       "są spełnione. Zmień wymiary śruby.");
        return;
    }
    report.SetLineColor(ReportColor::Green);
    report.AddLine("Gwint śruby został dobrany prawidłowo, warunki wytrzymałościowe są spełnione.");

    const double selfLocking = Store(Extended(tanGamma) / tanPhi);
    if (!(selfLocking > 0 && selfLocking < 1)) {
        report.SetLineColor(ReportColor::Red);
        report.AddLine("Gwint śruby nie jest samohamowny. Zmień wymiary śruby.");
        return;
    }
    report.SetLineColor(ReportColor::Green);
    report.AddLine("Gwint śruby jest samohamowny");

    const double dAgain = ReadReal(fields, FieldName::MajorDiameter);
    const double pAgain = ReadReal(fields, FieldName::Pitch);
    const double d1 = ReadReal(fields, FieldName::NutMinorDiameter);
    const std::int32_t kcAgain = ReadInteger(fields, FieldName::AllowableCompression);
    const double nutHeight =
        RoundDecimals(Store((Extended(4) * q) * (Extended(pAgain) / 10) /
                            ((Extended(dAgain) * dAgain / 100 - Extended(d1) * d1 / 100) * kPi *
                             k0_15 * kcAgain / 10)),
                      2);
    AddNumberLine(report, kNutHeightLine, nutHeight);

    const double finalNutHeight = Store(Extended(pAgain) * 10 + 8);
    AddNumberLine(report, kFinalNutHeightLine, finalNutHeight);

    report.SetLineColor(ReportColor::Green);
    report.AddLine("Gwint został prawidłowo dobrany!");
}

void EstimateCoreDiameter(const FieldSource& fields, ReportSink& report) {
    const double q = ReadReal(fields, FieldName::Load);
    const double kr = ReadReal(fields, FieldName::AllowableTension);
    const double b = Store(SquareRoot(k1_3 * q / kr));
    const double d1 = RoundDecimals(Store(k1_13 * b), 2);
    report.SetLineColor(ReportColor::Green);
    AddNumberLine(report, kCoreDiameterEstimateLine, d1);
}

} // namespace screwjack
