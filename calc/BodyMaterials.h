#pragma once

#include <array>
#include <string>
#include <string_view>

namespace screwjack {

// A material of the jack's body (the column that holds the nut and stands on its base) with the
// strength its allowable stresses come from.
struct BodyMaterial {
    std::string_view name;
    std::string_view kind;         // Polish, short for a list: "odlew"
    std::string_view strengthName; // "Rm" for a cast iron without a yield point, "Re"
    double strength;               // MPa, the standard's minimum
    std::string_view standard;
    double safetyFactor;           // on that strength, for every allowable stress of the body
    std::string_view factorSource; // Polish, for the report
    double leastWall;              // mm: the thinnest wall it is made with
};

inline constexpr std::array<BodyMaterial, 3> kBodyMaterials{{
    // Grey cast iron EN-GJL-200, EN 1561: Rm at least 200 MPa, no yield point. As for a cast iron
    // nut (NutMaterials.h), Unwin's factor 6 on Rm for a load repeated in one direction; a grey
    // iron carries three to four times Rm in compression, which this does not credit (the safe
    // side). Least wall of a grey-iron sand casting of this size 8 mm, as for the nut: the upper
    // end of the 6–8 mm of foundry tables.
    {"EN-GJL-200", "odlew", "Rm", 200, "EN 1561", 6, "Rm/6: żeliwo kruche, współczynnik Unwina", 8},
    // EN-GJL-250, EN 1561: Rm at least 250 MPa; the same factor and wall.
    {"EN-GJL-250", "odlew", "Rm", 250, "EN 1561", 6, "Rm/6: żeliwo kruche, współczynnik Unwina", 8},
    // A welded body of S235 tube (EN 10219) on a plate (EN 10025-2): ReH 235 MPa up to 16 mm. The
    // factor of a ductile nut, 3,4 (NutMaterials.h), also covers the welds without a separate
    // check (the safe side). Least wall 4 mm: the program's own floor for a tube welded to its
    // base plate by hand.
    {"S235", "rura spawana", "Re", 235, "EN 10219, EN 10025-2", 3.4,
     "Re/3,4: jak nakrętka z materiału plastycznego", 4},
}};

// By name, compared exactly; nullptr when the table has no such material.
const BodyMaterial* FindBodyMaterial(std::string_view name);

// k = strength/safetyFactor: compression and bearing of the body, bending of its base plate.
double AllowableBodyStress(const BodyMaterial& material);

} // namespace screwjack
