#pragma once

#include <array>
#include <string_view>

namespace screwjack {

// What the jack stands on, with the pressure its base may put on it.
struct GroundSupport {
    std::string_view name;    // the parameter's value: "C24"
    std::string_view kind;    // Polish, short for a list: "drewno"
    double allowablePressure; // pg, MPa
    std::string_view source;  // Polish, for the report and the parameter's help
};

inline constexpr std::array<GroundSupport, 2> kGroundSupports{{
    // Softwood of strength class C24 loaded across the grain (a block under the jack): EN 338
    // gives fc,90,k = 2,5 MPa; EN 1995-1-1 takes the design value kmod·fk/γM with kmod = 0,6 for
    // a permanent load (table 3.1, service classes 1 and 2) and γM = 1,3 for solid timber
    // (table 2.3): 0,6·2,5/1,3 = 1,15 MPa. A jack may hold its load for long, so the permanent
    // load's kmod, the lowest; kc,90 above 1 is not credited. The lower of the two grounds, so
    // the default.
    {"C24", "drewno", 1.15, "EN 338: fc,90,k = 2,5 MPa; EN 1995-1-1: 0,6·2,5/1,3 = 1,15 MPa"},
    // Concrete of the lowest class of EN 1992-1-1 (table 3.1), C12/15: fcd = αcc·fck/γc =
    // 1,0·12/1,5 = 8 MPa (§3.1.6, γc from table 2.1N); the larger resistance of a partly loaded
    // area (§6.7) is not credited, the safe side for a floor whose size is unknown.
    {"C12/15", "beton", 8, "EN 1992-1-1: fcd = 1,0·12/1,5 = 8 MPa (bez zwiększenia wg 6.7)"},
}};

// By name, compared exactly; nullptr when the table has no such ground.
const GroundSupport* FindGroundSupport(std::string_view name);

} // namespace screwjack
