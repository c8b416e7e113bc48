#pragma once

#include <array>
#include <string>
#include <string_view>

namespace screwjack {

// A material of the nut with the strength its allowable stresses come from.
struct NutMaterial {
    std::string_view name;
    std::string_view strengthName; // "Rp0,2", "Re", or "Rm" for a cast iron without a yield point
    double strength;               // MPa, the standard's minimum
    std::string_view standard;
};

// The safety factor on that strength for every allowable stress of the nut: the one that gives
// the thread shear default ktn = 25 MPa from CuSn12 (0,6·140/25 ≈ 3,4), so a nut of the default
// bronze is held to the same margin in its body, flange and threads as in the thread shear.
inline constexpr double kNutSafetyFactor = 3.4;
// Shear allowed as a part of the normal allowable stress (the maximum-distortion-energy ratio
// 0,577 rounded up to the 0,6 of the ktn default).
inline constexpr double kNutShearRatio = 0.6;

inline constexpr std::array<NutMaterial, 3> kNutMaterials{{
    // Tin bronze cast in sand, EN 1982 (CuSn12-C-GS): Rp0,2 at least 140 MPa; the usual nut of a
    // jack, whose thread pressure pdop and shear ktn the defaults take.
    {"CuSn12", "Rp0,2", 140, "EN 1982"},
    // Grey cast iron EN-GJL-250, EN 1561: Rm at least 250 MPa; no yield point, so Rm.
    {"EN-GJL-250", "Rm", 250, "EN 1561"},
    // Steel E295, EN 10025-2: Re 285 MPa for 16–40 mm, the walls of jack nuts.
    {"E295", "Re", 285, "EN 10025-2"},
}};

// By name, compared exactly; nullptr when the table has no such material.
const NutMaterial* FindNutMaterial(std::string_view name);

// "CuSn12, EN-GJL-250, E295".
std::string NutMaterialNames();

// k = strength/kNutSafetyFactor: tension, compression, bearing and bending of the nut.
double AllowableNutStress(const NutMaterial& material);
// kt = kNutShearRatio·k: shear of the flange.
double AllowableNutFlangeShear(const NutMaterial& material);

} // namespace screwjack
