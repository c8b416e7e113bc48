#include "JackCheckReport.h"

#include "Numbers.h"

#include <array>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace screwjack {
namespace {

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

// A report line that carries one number: the texts before and after it.
struct NumberLine {
    std::string_view before;
    std::string_view after;
};

constexpr NumberLine kFreeLengthLine{"Długość swobodna śruby: ", " mm"};
constexpr NumberLine kRadiusOfGyrationLine{"Promień bezwładności śruby: ", " mm"};
constexpr NumberLine kSlendernessLine{"Smukłość śruby: ", ""};
// The unit is written "Mpa" here, "MPa" on the stress lines of the thread check.
constexpr NumberLine kCriticalStressLine{"Naprężenia krytyczne: ", " Mpa"};
constexpr NumberLine kCriticalStressKnCm2Line{"Naprężenia krytyczne: ", " kN/cm^2"};
constexpr NumberLine kSafetyFactorLine{"Współczynnik bezpieczeństwa śruby: ", ""};
constexpr NumberLine kMeanDiameterLine{"ds= ", " cm"};
constexpr NumberLine kThreadTorqueLine{"Moment tarcia na gwincie ", " kN*cm"};
constexpr NumberLine kThrustRadiusLine{"Powierzchnia oporowa: ", " mm"};
constexpr NumberLine kThrustTorqueLine{"Moment tarcia na powierzchni oporowej: ", " kN*cm"};
constexpr NumberLine kTotalTorqueLine{"Całkowity moment skręcający śrubę podnośnika: ", " kN*cm"};
// The compressive, the torsional and the combined stress, in this order.
constexpr NumberLine kStressLine{"", " MPa"};
constexpr NumberLine kNutHeightLine{"Wysokość czynna nakrętki > ", " cm"};
constexpr NumberLine kFinalNutHeightLine{"Ostateczna wysokość nakrętki > ", " mm"};
constexpr NumberLine kCoreDiameterEstimateLine{"Wstępna średnica rdzenia śruby: d1>", " cm."};

constexpr std::string_view kSeparator =
    "_________________________________________________________________";
constexpr std::string_view kCombinedStressHeading = "Sprawdzam naprężenia złożone (zastępcze):";
constexpr std::string_view kClosingVerdict = "Gwint został prawidłowo dobrany!";

struct VerdictLines {
    std::string_view passed;
    std::string_view failed;
};

// By DesignCheck.
constexpr std::array<VerdictLines, kDesignCheckCount> kVerdictLines{{
    {"Smukłość śruby spełnia warunek",
     "Smukłość śruby jest za mała lub zbyt wielka (100-150). Zmień wymiary śruby."},
    {"Współczynnik bezpieczeństwa śruby mieści się w przedziale 1,5-3,5",
     "Współczynnik bezpieczeństwa śruby nie mieści się w przedziale 1,5-3,5. "
     "Zmień wymiary śruby."},
    {"Gwint śruby został dobrany prawidłowo, warunki wytrzymałościowe są spełnione.",
     "Gwint śruby został dobrany nie prawidłowo, warunki wytrzymałościowe nie są spełnione. "
     "Zmień wymiary śruby."},
    {"Gwint śruby jest samohamowny", "Gwint śruby nie jest samohamowny. Zmień wymiary śruby."},
}};

std::string_view VerdictLine(DesignCheck check, bool passed) {
    const VerdictLines& lines = kVerdictLines[static_cast<std::size_t>(check)];
    return passed ? lines.passed : lines.failed;
}

// The line of a value the run worked out; false when the run did not get that far.
bool AddNumberLine(ReportSink& report, const NumberLine& line, const std::optional<double>& value) {
    if (!value) return false;
    report.AddLine(LineText() << line.before << *value << line.after);
    return true;
}

// The colour of the verdict, then the verdict; true when the check passed.
bool AddVerdict(ReportSink& report, const JackCheck& check, DesignCheck which) {
    const std::optional<bool> passed = check.Verdict(which);
    if (!passed) return false;
    report.SetLineColor(*passed ? ReportColor::Green : ReportColor::Red);
    report.AddLine(VerdictLine(which, *passed));
    return *passed;
}

bool AddLeadAngleLine(ReportSink& report, const std::optional<LeadAngle>& angle) {
    if (!angle) return false;
    report.AddLine(LineText() << "Gamma: " << angle->degrees << " stopnie " << angle->minutes
                              << " minuty");
    return true;
}

// The heading of the three stresses, once the first of them is worked out.
bool AddStressHeading(ReportSink& report, const JackCheck& check) {
    if (!check.compressiveStress) return false;
    report.AddLine(kCombinedStressHeading);
    return true;
}

bool WriteColumn(const JackCheck& check, ReportSink& report) {
    return AddNumberLine(report, kFreeLengthLine, check.freeLength) &&
           AddNumberLine(report, kRadiusOfGyrationLine, check.radiusOfGyration) &&
           AddNumberLine(report, kSlendernessLine, check.slenderness) &&
           AddVerdict(report, check, DesignCheck::Slenderness) &&
           AddNumberLine(report, kCriticalStressLine, check.criticalStress) &&
           AddNumberLine(report, kCriticalStressKnCm2Line, check.criticalStressKnCm2) &&
           AddNumberLine(report, kSafetyFactorLine, check.safetyFactor) &&
           AddVerdict(report, check, DesignCheck::SafetyFactor);
}

bool WriteThreadAndNut(const JackCheck& check, ReportSink& report) {
    return AddLeadAngleLine(report, check.leadAngle) &&
           AddNumberLine(report, kMeanDiameterLine, check.meanDiameter) &&
           AddNumberLine(report, kThreadTorqueLine, check.threadTorque) &&
           AddNumberLine(report, kThrustRadiusLine, check.thrustRadius) &&
           AddNumberLine(report, kThrustTorqueLine, check.thrustTorque) &&
           AddNumberLine(report, kTotalTorqueLine, check.totalTorque) &&
           AddStressHeading(report, check) &&
           AddNumberLine(report, kStressLine, check.compressiveStress) &&
           AddNumberLine(report, kStressLine, check.torsionalStress) &&
           AddNumberLine(report, kStressLine, check.combinedStress) &&
           AddVerdict(report, check, DesignCheck::Strength) &&
           AddVerdict(report, check, DesignCheck::SelfLocking) &&
           AddNumberLine(report, kNutHeightLine, check.nutHeight) &&
           AddNumberLine(report, kFinalNutHeightLine, check.finalNutHeight);
}

} // namespace

void WriteJackCheck(const JackCheck& check, ReportSink& report) {
    report.AddLine(kSeparator);
    if (!WriteColumn(check, report) || !WriteThreadAndNut(check, report)) return;
    if (check.Passed()) {
        report.SetLineColor(ReportColor::Green);
        report.AddLine(kClosingVerdict);
    }
}

void WriteCoreEstimate(const CoreEstimate& estimate, ReportSink& report) {
    if (!estimate.coreDiameter) return;
    report.SetLineColor(ReportColor::Green);
    AddNumberLine(report, kCoreDiameterEstimateLine, estimate.coreDiameter);
}

std::string_view VerdictText(const JackCheck& check) {
    if (check.failure) return {};
    if (const std::optional<DesignCheck> failed = check.FailedCheck())
        return VerdictLine(*failed, false);
    return check.Passed() ? kClosingVerdict : std::string_view();
}

std::string VerdictText(const CoreEstimate& estimate) {
    if (!estimate.coreDiameter) return {};
    return std::string(LineText() << kCoreDiameterEstimateLine.before << *estimate.coreDiameter
                                  << kCoreDiameterEstimateLine.after);
}

} // namespace screwjack
