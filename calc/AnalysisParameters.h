#pragma once

#include "BodyMaterials.h"
#include "Exceptions.h"
#include "GroundSupports.h"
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
    LeverLengthLimit,
    FreeLength,
    ColumnEnds,
    ThreadStarts,
    Body,
    Ground,
    SideLoad
};

struct AnalysisParameterInfo {
    AnalysisParameter parameter;
    std::string_view key;         // "muo": the command line's and the design files' name
    std::string_view symbol;      // "μo": the symbol the formulas use
    std::string_view label;       // Polish
    std::string_view unit;        // "N"; empty for a pure number or a name
    std::string_view defaultText; // decimal comma, as a field holds it; empty: a rule, see source
    double minimum;               // the accepted range, both ends included; unused for a
    double maximum;               // material, whose range is its table
    std::string_view source;      // where the default comes from, in Polish, for help and tooltip
    int sinceVersion;             // the design-file version that brought the parameter in
};

inline constexpr std::array<AnalysisParameterInfo, 17> kAnalysisParameters{{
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
    // Empty: the bearing pressure of the screw–nut pair, the nut material's row (NutMaterials.h);
    // a typed value wins.
    {AnalysisParameter::AllowableNutPressure, "pdop", "pdop",
     "dopuszczalny nacisk na zwojach nakrętki", "MPa", "", 1, 100,
     "puste: para śruba–nakrętka (stal–brąz 12 MPa wg Shigley, tabl. 8-4: 11–17 MPa; "
     "stal–żeliwo i stal–stal 5 MPa)",
     2},
    // Empty: the shear allowable of the nut material, 0,6·R/x of its row (CuSn12: 0,6·140/3,4 =
    // 24,7 MPa); a typed value wins.
    {AnalysisParameter::AllowableNutShear, "ktn", "ktn",
     "dopuszczalne naprężenia ścinające zwojów nakrętki", "MPa", "", 1, 1000,
     "puste: 0,6·kn materiału nakrętki (CuSn12: 0,6·140/3,4 = 24,7 MPa)", 2},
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
    // Empty: the screw stands out of the nut's lower face by the lift, the nut and the head
    // under the crown, lf = h + Hn + Dz/2 (FullAnalysis.cpp); the Polish worked example of the
    // hand jack asks for the real free length to be checked once the screw end and the crown are
    // drawn, which a typed lf gives.
    {AnalysisParameter::FreeLength, "lf", "lf", "długość swobodna śruby", "mm", "", 1, 10000,
     "puste: lf = h + Hn + Dz/2 (podnoszenie, cała nakrętka, głowica z koroną); po narysowaniu "
     "końcówki śruby i korony wpisz rzeczywistą",
     4},
    // How the crown is held: free (the default, the usual hand jack: a column fixed in the nut and
    // free at the top, buckling length 2·lf) or guided (held sideways by the load, pinned at both
    // ends, lf); Shigley's Mechanical Engineering Design, 9th ed., table 4-2.
    {AnalysisParameter::ColumnEnds, "end", "podparcie", "sposób podparcia korony", "", "free", 0, 0,
     "free: korona swobodna, lw = 2·lf; guided: korona prowadzona, lw = lf (Shigley, tabl. 4-2)",
     4},
    // Threads with several starts lift starts·P per turn (ISO 2904 designation Tr d×Ph(P)).
    {AnalysisParameter::ThreadStarts, "starts", "nw", "liczba wejść (zwojów) gwintu", "", "1", 1, 4,
     "1: gwint jednozwojowy, jak w „Oblicz”; skok Ph = nw·P (ISO 2904: Tr d×Ph(P))", 4},
    // The body-material table (BodyMaterials.h). EN-GJL-250, the usual casting of a jack's body,
    // is the weaker grey iron that still bears the default bronze nut's flange (k = 250/6 =
    // 41,7 MPa against the nut's 140/3,4 = 41,2 MPa); EN-GJL-200 is there for a weaker casting.
    {AnalysisParameter::Body, "body", "materiał korpusu", "materiał korpusu", "", "EN-GJL-250", 0,
     0, "EN-GJL-250 (EN 1561), zwykły odlew korpusu podnośnika; Rm/6", 5},
    // The ground table (GroundSupports.h): softwood across the grain, the weaker of the two,
    // since a jack is often set on a wooden block.
    {AnalysisParameter::Ground, "ground", "podłoże", "rodzaj podłoża pod podstawą", "", "C24", 0, 0,
     "C24: drewno iglaste w poprzek włókien, 1,15 MPa (EN 338, EN 1995-1-1); beton C12/15: "
     "8 MPa (EN 1992-1-1)",
     5},
    // Empty: a load not quite on the axis taken as the equivalent sway imperfection of a column,
    // φ0 = 1/200 (EN 1993-1-1, §5.3.2(3)): Fs = Q/200 at the crown. Hand jack standards fix no
    // side load for the design of the screw; a typed value wins, 0 for none.
    {AnalysisParameter::SideLoad, "Fs", "Fs", "siła boczna na koronie", "kN", "", 0, 1000,
     "puste: Fs = Q/200, imperfekcja przechyłowa φ0 = 1/200 (EN 1993-1-1, 5.3.2); 0: brak", 5},
}};

constexpr const AnalysisParameterInfo& Parameter(AnalysisParameter parameter) {
    return kAnalysisParameters[static_cast<std::size_t>(parameter)];
}

// The names a parameter takes from a table (the screw, nut and body materials, the grounds), in
// table order; empty for a number.
std::vector<std::string_view> ParameterChoices(AnalysisParameter parameter);

// How a list shows one of those names, with the standard its strength comes from:
// "E295 (EN 10025-2)", "CuSn12 (Rp0,2 = 140 MPa, EN 1982)".
std::string ChoiceCaption(AnalysisParameter parameter, std::string_view name);

// By key ("muo"), compared exactly.
std::optional<AnalysisParameter> FindAnalysisParameter(std::string_view key);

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
    double minimumNutThreads;         // zmin
    double allowableCollarPressure;   // pk, MPa
    double leverLengthLimit;          // Lmax, mm
    std::optional<double> freeLength; // lf, mm; nothing: the default rule
    bool guidedCrown;                 // end = guided
    int starts;                       // of the thread
    const BodyMaterial* body;
    const GroundSupport* ground;
    std::optional<double> sideLoad; // Fs, kN; nothing: the default rule
};

// Converts every text in table order: numbers as the fields are (ParseReal, then stored as a
// double), then checked against the range; the material looked up in the materials table. A
// text that does not convert, a value outside the range or a material the table lacks throws
// EInputError (InputError.h) naming the parameter. An empty pdop or ktn takes the nut material's;
// an empty lf stays empty for the analysis's rule; starts must be whole.
AnalysisParameters ReadAnalysisParameters(const AnalysisParameterTexts& texts);

} // namespace screwjack
