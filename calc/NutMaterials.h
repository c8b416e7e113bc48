#pragma once

#include <array>
#include <string>
#include <string_view>

namespace screwjack {

// A material of the nut with the strength its allowable stresses come from, and what a steel
// screw turning in it may press and shear.
struct NutMaterial {
    std::string_view name;
    std::string_view strengthName; // "Rp0,2", "Re", or "Rm" for a cast iron without a yield point
    double strength;               // MPa, the standard's minimum
    std::string_view standard;
    double safetyFactor;             // on that strength, for every allowable stress of the nut
    std::string_view factorSource;   // Polish, for the report
    double bearingPressure;          // pdop of a steel screw in this nut, MPa
    std::string_view pressureSource; // Polish, for the report and the parameter's help
    double leastCastWall;            // mm: the thinnest wall a foundry casts; 0 for a bar
};

// A ductile nut (bronze, steel) is held to its proof or yield stress with the factor that gives
// the long-standing thread shear allowable ktn = 25 MPa from CuSn12 (0,6·140/25 ≈ 3,4).
inline constexpr double kDuctileNutSafetyFactor = 3.4;
// Shear allowed as a part of the normal allowable stress (the maximum-distortion-energy ratio
// 0,577 rounded up to 0,6; Shigley's Mechanical Engineering Design, 9th ed., §5-5).
inline constexpr double kNutShearRatio = 0.6;

inline constexpr std::array<NutMaterial, 3> kNutMaterials{{
    // Tin bronze cast in sand, EN 1982 (CuSn12-C-GS): Rp0,2 at least 140 MPa; the usual nut of a
    // jack. Bearing pressure: steel on bronze, jack screw, 11–17 MPa (1600–2500 psi, Shigley's
    // Mechanical Engineering Design, 9th ed., table 8-4); 12 MPa near the lower end leaves room
    // for wear. Least wall of a bronze sand casting 5 mm (foundry practice for tin bronzes; the
    // program's value, below every wall the default jack gets).
    {"CuSn12", "Rp0,2", 140, "EN 1982", kDuctileNutSafetyFactor, "Rp0,2/3,4: materiał plastyczny",
     12, "stal–brąz, podnośnik: 11–17 MPa (Shigley, Mechanical Engineering Design, tabl. 8-4)", 5},
    // Grey cast iron EN-GJL-250, EN 1561: Rm at least 250 MPa and no yield point, so it breaks
    // without warning: Unwin's factors of safety on the ultimate strength give cast iron 4 under
    // a dead load and 6 under a load repeated in one direction, which a jack lifting again and
    // again carries, so 6. Bearing pressure: Shigley's table 8-4 allows steel on cast iron
    // 12,4–17,2 MPa in a jack screw, the Polish tables after Iwanow (Części maszyn) only 5–6 MPa
    // for unhardened steel on cast iron; the lower, 5 MPa, is the safe side. Least wall of a grey
    // iron sand casting of a nut's size: 8 mm (the upper end of the 6–8 mm of foundry tables for
    // small grey-iron castings, the safe side).
    {"EN-GJL-250", "Rm", 250, "EN 1561", 6, "Rm/6: żeliwo kruche, współczynnik Unwina", 5,
     "stal–żeliwo: 5–6 MPa (tablice PKM wg Iwanowa; Shigley, tabl. 8-4: 12,4–17,2 MPa), "
     "niższa wartość",
     8},
    // Steel E295, EN 10025-2: Re 285 MPa for 16–40 mm, the walls of jack nuts; machined from a
    // bar, so no casting wall. No table gives a sliding pressure for a steel screw in a soft
    // steel nut (the pair galls): the program takes the lowest pressure of its other pairs, 5 MPa,
    // its own judgement on the safe side.
    {"E295", "Re", 285, "EN 10025-2", kDuctileNutSafetyFactor, "Re/3,4: materiał plastyczny", 5,
     "stal–stal: brak w tablicach (zacieranie), najniższa wartość pozostałych par", 0},
}};

// By name, compared exactly; nullptr when the table has no such material.
const NutMaterial* FindNutMaterial(std::string_view name);

// "CuSn12, EN-GJL-250, E295".
std::string NutMaterialNames();

// k = strength/safetyFactor: tension, compression, bearing and bending of the nut.
double AllowableNutStress(const NutMaterial& material);
// kt = kNutShearRatio·k: shear of the flange and, unless typed, of the nut's threads (ktn).
double AllowableNutFlangeShear(const NutMaterial& material);

} // namespace screwjack
