#pragma once

#include "Exceptions.h"
#include "NutMaterials.h"
#include "ScrewMaterials.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace screwjack {

// The settings of the full analysis beyond the window's fields, in table order.
enum class AnalysisParameter {
    HandForce,
    AllowableLeverBending,
    CollarFriction,
    AllowableNutPressure,
    AllowableNutShear,
    ScrewMaterial,
    RequiredBucklingSafety,
    NutMaterial,
    MinimumNutThreads,
    AllowableCollarPressure,
    LeverLengthLimit
};

struct AnalysisParameterInfo {
    AnalysisParameter parameter;
    std::string_view key;         // "muo": the command line's and the design files' name
    std::string_view symbol;      // "μo": the symbol the formulas use
    std::string_view label;       // Polish
    std::string_view unit;        // "N"; empty for a pure number or a name
    std::string_view defaultText; // decimal comma, as a field holds it
    double minimum;               // the accepted range, both ends included; unused for a
    double maximum;               // material, whose range is its table
    std::string_view source;      // where the default comes from, in Polish, for help and tooltip
    int sinceVersion;             // the design-file version that brought the parameter in
};

inline constexpr std::array<AnalysisParameterInfo, 11> kAnalysisParameters{{
    // The push of one hand on the lever of a screw jack: 150–300 N in the jack examples of
    // machine-design textbooks.
    {AnalysisParameter::HandForce, "Fr", "Fr", "siła ręki na dźwigni", "N", "250", 10, 1000,
     "150–300 N na osobę w przykładach podnośnika podręczników PKM", 2},
    // A lever of S235: Re 235 MPa with a safety factor of about 2 under a static hand load.
    {AnalysisParameter::AllowableLeverBending, "kg", "kg",
     "dopuszczalne naprężenia zginające dźwigni", "MPa", "120", 10, 1000,
     "S235: Re 235 MPa / ok. 2 (EN 10025-2)", 2},
    // Steel on steel, greased sliding: 0,1–0,2 in friction tables; a ball thrust bearing comes
    // down to about 0,01.
    {AnalysisParameter::CollarFriction, "muo", "μo", "współczynnik tarcia na powierzchni oporowej",
     "", "0,15", 0, 0.5, "stal po stali, smarowana: 0,1–0,2 (tablice tarcia)", 2},
    // Jack screw of steel in a bronze nut: 11–17 MPa in the screw bearing pressures of Shigley's
    // Mechanical Engineering Design; the lower end leaves room for wear.
    {AnalysisParameter::AllowableNutPressure, "pdop", "pdop",
     "dopuszczalny nacisk na zwojach nakrętki", "MPa", "12", 1, 100,
     "stal–brąz, podnośnik: 11–17 MPa (Shigley, Mechanical Engineering Design, tabl. 8-4)", 2},
    // Bronze nut (CuSn12, EN 1982, Rp0,2 at least 140 MPa): 0,6·Rp0,2 with a safety factor of
    // about 3,4 gives 25 MPa.
    {AnalysisParameter::AllowableNutShear, "ktn", "ktn",
     "dopuszczalne naprężenia ścinające zwojów nakrętki", "MPa", "25", 1, 1000,
     "CuSn12 (EN 1982): 0,6·Rp0,2 140 MPa / 3,4", 2},
    // A name from the materials table; E295 (St5) is the usual steel of jack screws.
    {AnalysisParameter::ScrewMaterial, "material", "materiał", "materiał śruby", "", "E295", 0, 0,
     "E295 (St5), zwykła stal śrub podnośników; Re wg EN 10025-2 dla średnicy d", 2},
    // Hand screw jack calculations after Z. Skrzyszowski, "Podnośniki i prasy śrubowe", take a
    // buckling safety xw = 5 for the screw; a maker of industrial screw jacks takes 3 on the
    // critical load and asks more where a failure may hurt people. A person stands at a hand
    // jack, so the higher value, the safe side. It lies above the 1,5–3,5 that "Oblicz" accepts:
    // that window is the worked example's, and the report says so beside "Oblicz"'s σkr.
    {AnalysisParameter::RequiredBucklingSafety, "nmin", "nmin",
     "wymagany współczynnik bezpieczeństwa na wyboczenie", "", "5", 1, 10,
     "xw = 5 w obliczeniach podnośnika ręcznego (Skrzyszowski, Podnośniki i prasy śrubowe); "
     "„Oblicz” przyjmuje 1,5–3,5",
     2},
    // The nut-material table; the default is the bronze whose pdop and ktn are the defaults above.
    {AnalysisParameter::NutMaterial, "nut", "materiał nakrętki", "materiał nakrętki", "", "CuSn12",
     0, 0, "CuSn12 (EN 1982), zwykły brąz nakrętek podnośników", 3},
    // The Polish worked example of the hand screw jack (Tr 28×5, 20 kN; the example "Oblicz"
    // follows): eight active threads at least "for stiffness and the recommended length of the
    // screwing", then two idle threads and a 4×45° chamfer at each end, H = P·(z + 2) + 2·4.
    {AnalysisParameter::MinimumNutThreads, "zmin", "zmin",
     "minimalna liczba czynnych zwojów nakrętki", "", "8", 1, 10,
     "8 zwojów czynnych: przykład podnośnika Tr 28×5 (ze względu na sztywność i długość "
     "skręcenia)",
     3},
    // A steel crown turning slowly on the greased steel head of the screw: the upper end of the
    // jack-screw bearing pressures of Shigley's table 8-4 (11–17 MPa), the same table as pdop.
    {AnalysisParameter::AllowableCollarPressure, "pk", "pk",
     "dopuszczalny nacisk na powierzchni oporowej korony", "MPa", "17", 1, 200,
     "górna granica 11–17 MPa (Shigley, Mechanical Engineering Design, tabl. 8-4)", 3},
    // The longest lever one person standing at the jack can swing round: about an arm's span.
    // No textbook value was found; this is the program's own engineering judgement.
    {AnalysisParameter::LeverLengthLimit, "Lmax", "Lmax",
     "największa długość dźwigni dla jednej osoby", "mm", "1000", 100, 5000,
     "ocena własna: ok. rozpiętość ramion stojącej osoby, brak wartości w źródłach", 3},
}};

constexpr const AnalysisParameterInfo& Parameter(AnalysisParameter parameter) {
    return kAnalysisParameters[static_cast<std::size_t>(parameter)];
}

// The names a parameter takes from a table (the screw and nut materials), in table order; empty for
// a number.
std::vector<std::string_view> ParameterChoices(AnalysisParameter parameter);

// How a list shows one of those names, with the standard its strength comes from:
// "E295 (EN 10025-2)", "CuSn12 (Rp0,2 = 140 MPa, EN 1982)".
std::string ChoiceCaption(AnalysisParameter parameter, std::string_view name);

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
    const NutMaterial* nutMaterial;
    double minimumNutThreads;       // zmin
    double allowableCollarPressure; // pk, MPa
    double leverLengthLimit;        // Lmax, mm
};

// Converts every text in table order: numbers as the fields are (ParseReal, then stored as a
// double), then checked against the range; the material looked up in the materials table. A
// text that does not convert, a value outside the range or a material the table lacks throws
// EInputError (InputError.h) naming the parameter.
AnalysisParameters ReadAnalysisParameters(const AnalysisParameterTexts& texts);

} // namespace screwjack
