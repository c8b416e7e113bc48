#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace screwjack {

// Tetmajer's straight line of inelastic buckling: σkr = a − b·λ for λ below the limit
// slenderness; Euler's hyperbola holds from the limit up.
struct TetmajerLine {
    double a;                // MPa
    double b;                // MPa
    double limitSlenderness; // λgr
};

struct ScrewMaterial {
    std::string_view name;
    double yieldStrength; // Re, MPa
    // Absent where the classic tables give no line; Johnson's parabola through Re takes its
    // place, with λgr = π·√(2E/Re).
    std::optional<TetmajerLine> tetmajer;
};

inline constexpr std::array<ScrewMaterial, 4> kScrewMaterials{{
    // Re of EN 10025-2 for up to 16 mm; line of the Polish strength tables for St3 (St37)
    // (Niezgodziński, "Wzory, wykresy i tablice wytrzymałościowe").
    {"S235", 235, TetmajerLine{310, 1.14, 105}},
    // Re of EN 10025-2 for up to 16 mm; line of the same tables for St5 (St50).
    {"E295", 295, TetmajerLine{335, 0.62, 89}},
    // Re of EN 10025-2 for up to 16 mm; the tables give St6 (St60) the line of St5.
    {"E335", 335, TetmajerLine{335, 0.62, 89}},
    // Normalised C45, EN 10083-2, Re for 16 mm < d <= 100 mm (the diameters of jack screws);
    // the tables have no Tetmajer line for it.
    {"C45", 305, std::nullopt},
}};

// By name ("E295"), compared exactly; nullptr when the table has no such material.
const ScrewMaterial* FindScrewMaterial(std::string_view name);

// "S235, E295, E335, C45": the names in table order, for messages and help.
std::string ScrewMaterialNames();

} // namespace screwjack
