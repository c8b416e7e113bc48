#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace screwjack {

// The yield strength of a steel up to a thickness: for a round bar the thickness is its
// diameter.
struct YieldBand {
    double upToDiameter;  // mm, this band's upper end (included)
    double yieldStrength; // Re, MPa
};

struct ScrewMaterial {
    std::string_view name;
    std::string_view standard;      // where its Re comes from
    std::array<YieldBand, 8> bands; // by diameter, ascending; the last one ends the table
};

// Re from the standards' tables of minimum yield strength by thickness: the screw's Re is the
// one for its nominal diameter d, so a thick screw is not credited with the Re of a thin bar.
inline constexpr std::array<ScrewMaterial, 4> kScrewMaterials{{
    // EN 10025-2, table of ReH by nominal thickness (St3 of the older Polish texts).
    {"S235",
     "EN 10025-2",
     {{{16, 235},
       {40, 225},
       {63, 215},
       {80, 215},
       {100, 215},
       {150, 195},
       {200, 185},
       {250, 175}}}},
    // EN 10025-2 (St5): the usual steel of jack screws.
    {"E295",
     "EN 10025-2",
     {{{16, 295},
       {40, 285},
       {63, 275},
       {80, 265},
       {100, 255},
       {150, 245},
       {200, 235},
       {250, 225}}}},
    // EN 10025-2 (St6).
    {"E335",
     "EN 10025-2",
     {{{16, 335},
       {40, 325},
       {63, 315},
       {80, 305},
       {100, 295},
       {150, 275},
       {200, 265},
       {250, 255}}}},
    // Normalised C45, EN 10083-2 (+N): 340 up to 16 mm, 305 up to 100 mm, 275 up to 250 mm.
    {"C45",
     "EN 10083-2 (+N)",
     {{{16, 340},
       {40, 305},
       {63, 305},
       {80, 305},
       {100, 305},
       {150, 275},
       {200, 275},
       {250, 275}}}},
}};

// Young's modulus of the table's carbon steels: Shigley's Mechanical Engineering Design (9th ed.,
// table A-5) gives 207 GPa for carbon steel and 190 GPa for stainless, EN 1993-1-1 (§3.2.6)
// takes 210 GPa. A typed E outside 190 000–210 000 MPa is a slip, not a steel: the upper end is
// the highest of the sources, since a higher E would raise the critical stress.
inline constexpr double kSteelModulusLow = 190000;  // MPa
inline constexpr double kSteelModulusHigh = 210000; // MPa

// The least static safety factor on Re that the typed allowables kc and ks of the screw may
// keep: the allowable compression and torsion of St5 in the Polish tables the "Oblicz" defaults
// come from (kc 180 MPa against Re 285–295 MPa) keep about 1,6; 1,5 is the floor below which a
// typed allowable claims more than the steel carries. The program's own floor, stated.
inline constexpr double kLeastYieldSafety = 1.5;
// Yield in shear as a part of Re: the distortion-energy theory, Ssy = 0,577·Sy (Shigley's
// Mechanical Engineering Design, 9th ed., §5-5), the theory the book recommends for ductile
// steels; the maximum-shear-stress theory's 0,5 (§5-4) is more conservative still.
inline constexpr double kShearYieldRatio = 0.577;

// By name ("E295"), compared exactly; nullptr when the table has no such material.
const ScrewMaterial* FindScrewMaterial(std::string_view name);

// "S235, E295, E335, C45": the names in table order, for messages and help.
std::string ScrewMaterialNames();

// Re of the material for a screw of nominal diameter d (mm); nothing beyond the table's last
// band.
std::optional<double> YieldStrengthFor(const ScrewMaterial& material, double diameter);

} // namespace screwjack
