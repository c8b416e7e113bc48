#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>

namespace screwjack {

// The four checks of the verification run ("Oblicz"), in the order it makes them; the run ends
// at the first that fails.
enum class DesignCheck { Slenderness, SafetyFactor, Strength, SelfLocking };
inline constexpr std::size_t kDesignCheckCount = 4;

// The slenderness of the screw that the verification run accepts: strictly between from and to.
// Its failed verdict names the range ("(100-150)"); the buckling chart shades it.
struct SlendernessRange {
    double from, to;
};
inline constexpr SlendernessRange kCheckedSlenderness{100, 150};

// The lead angle γ as the run takes it: whole degrees and minutes.
struct LeadAngle {
    std::int64_t degrees = 0;
    std::int64_t minutes = 0;
    friend bool operator==(const LeadAngle&, const LeadAngle&) = default;
};

// What the verification run worked out: its values, each as it was stored (and rounded where
// the run rounds it), and its verdicts. A value or a verdict stays empty when the run ended
// before it: at a failed check, or at a failure (a conversion or arithmetic error), which the
// record keeps.
struct JackCheck {
    // The screw as a compressed column.
    std::optional<double> freeLength;          // l [mm]
    std::optional<double> radiusOfGyration;    // i [mm]
    std::optional<double> slenderness;         // λ
    std::optional<double> criticalStress;      // σkr [MPa]
    std::optional<double> criticalStressKnCm2; // σkr [kN/cm²]
    std::optional<double> safetyFactor;        // n
    // The thread and the nut.
    std::optional<LeadAngle> leadAngle;      // γ
    std::optional<double> meanDiameter;      // ds [cm]
    std::optional<double> threadTorque;      // Mt [kN·cm]
    std::optional<double> thrustRadius;      // Rm [mm]
    std::optional<double> thrustTorque;      // Mo [kN·cm]
    std::optional<double> totalTorque;       // Mc [kN·cm]
    std::optional<double> compressiveStress; // σc [MPa]
    std::optional<double> torsionalStress;   // τ [MPa]
    std::optional<double> combinedStress;    // σz [MPa]
    std::optional<double> nutHeight;         // H [cm]
    std::optional<double> finalNutHeight;    // Hf [mm]

    std::array<std::optional<bool>, kDesignCheckCount> verdicts; // true: the check passed
    std::exception_ptr failure; // the error that ended the run, if one did

    std::optional<bool> Verdict(DesignCheck check) const {
        return verdicts[static_cast<std::size_t>(check)];
    }
    // The check that ended the run, if one failed.
    std::optional<DesignCheck> FailedCheck() const {
        for (std::size_t check = 0; check < kDesignCheckCount; ++check) {
            if (verdicts[check] == false) return static_cast<DesignCheck>(check);
        }
        return std::nullopt;
    }
    // The run reached its closing verdict: every check passed and nothing failed.
    bool Passed() const { return !failure && verdicts.back() == true; }
};

// What the preliminary estimate ("Oblicz wstępne wymiary") worked out.
struct CoreEstimate {
    std::optional<double> coreDiameter; // d1 [cm], rounded to two decimals
    std::exception_ptr failure;
};

} // namespace screwjack
