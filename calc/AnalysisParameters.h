#pragma once

#include "Exceptions.h"
#include "ScrewMaterials.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace screwjack {

// The settings of the full analysis beyond the window's fields, in table order.
enum class AnalysisParameter {
    HandForce,
    AllowableLeverBending,
    CollarFriction,
    AllowableNutPressure,
    AllowableNutShear,
    ScrewMaterial,
    RequiredBucklingSafety
};

struct AnalysisParameterInfo {
    AnalysisParameter parameter;
    std::string_view key;         // "muo": the command line's and the design files' name
    std::string_view symbol;      // "μo": the symbol the formulas use
    std::string_view label;       // Polish
    std::string_view unit;        // "N"; empty for a pure number or a name
    std::string_view defaultText; // decimal comma, as a field holds it
    double minimum;               // the accepted range, both ends included; unused for the
    double maximum;               // material, whose range is the materials table
};

inline constexpr std::array<AnalysisParameterInfo, 7> kAnalysisParameters{{
    // The push of one hand on the lever of a screw jack: 150–300 N in the jack examples of
    // machine-design textbooks.
    {AnalysisParameter::HandForce, "Fr", "Fr", "siła ręki na dźwigni", "N", "250", 10, 1000},
    // A lever of S235: Re 235 MPa with a safety factor of about 2 under a static hand load.
    {AnalysisParameter::AllowableLeverBending, "kg", "kg",
     "dopuszczalne naprężenia zginające dźwigni", "MPa", "120", 10, 1000},
    // Steel on steel, greased sliding: 0,1–0,2 in friction tables; a ball thrust bearing comes
    // down to about 0,01.
    {AnalysisParameter::CollarFriction, "muo", "μo", "współczynnik tarcia na powierzchni oporowej",
     "", "0,15", 0, 0.5},
    // Jack screw of steel in a bronze nut: 11–17 MPa in the screw bearing pressures of Shigley's
    // Mechanical Engineering Design; the lower end leaves room for wear.
    {AnalysisParameter::AllowableNutPressure, "pdop", "pdop",
     "dopuszczalny nacisk na zwojach nakrętki", "MPa", "12", 1, 100},
    // Bronze nut (CuSn12, EN 1982, Rp0,2 at least 140 MPa): 0,6·Rp0,2 with a safety factor of
    // about 3,4 gives 25 MPa.
    {AnalysisParameter::AllowableNutShear, "ktn", "ktn",
     "dopuszczalne naprężenia ścinające zwojów nakrętki", "MPa", "25", 1, 1000},
    // A name from the materials table; E295 (St5) is the usual steel of jack screws.
    {AnalysisParameter::ScrewMaterial, "material", "materiał", "materiał śruby", "", "E295", 0, 0},
    // The lower end of the buckling safety that "Oblicz" accepts (1,5–3,5).
    {AnalysisParameter::RequiredBucklingSafety, "nmin", "nmin",
     "wymagany współczynnik bezpieczeństwa na wyboczenie", "", "1,5", 1, 10},
}};

constexpr const AnalysisParameterInfo& Parameter(AnalysisParameter parameter) {
    return kAnalysisParameters[static_cast<std::size_t>(parameter)];
}

// By key ("muo"), compared exactly.
std::optional<AnalysisParameter> FindAnalysisParameter(std::string_view key);

// A value outside what the full analysis accepts: a parameter beyond its range, a material the
// table does not have, a field that cannot describe a jack. The message is in Polish.
class EOutOfRange : public Exception {
  public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "EOutOfRange"; }
};

// The parameters as texts, each its default until set: the command line, the desktop window
// and the design files keep them as typed.
class AnalysisParameterTexts {
  public:
    AnalysisParameterTexts();
    void Set(AnalysisParameter parameter, std::string text);
    const std::string& Text(AnalysisParameter parameter) const;
    friend bool operator==(const AnalysisParameterTexts&, const AnalysisParameterTexts&) = default;

  private:
    std::array<std::string, kAnalysisParameters.size()> texts_;
};

struct AnalysisParameters {
    double handForce;             // Fr, N
    double allowableLeverBending; // kg, MPa
    double collarFriction;        // μo
    double allowableNutPressure;  // pdop, MPa
    double allowableNutShear;     // ktn, MPa
    const ScrewMaterial* material;
    double requiredBucklingSafety; // nmin
};

// Converts every text in table order: numbers as the fields are (ParseReal, then stored as a
// double, with the same EConvertError and EOverflow), then checked against the range; the
// material looked up in the materials table. Throws EOutOfRange for a value outside.
AnalysisParameters ReadAnalysisParameters(const AnalysisParameterTexts& texts);

} // namespace screwjack
