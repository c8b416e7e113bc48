#pragma once

namespace screwjack {

// Which part of the curve holds at a slenderness.
enum class BucklingRange {
    Johnson, // λ < λgr: inelastic buckling, Johnson's parabola through Re
    Euler    // λ ≥ λgr: elastic buckling, Euler's hyperbola
};

// The critical stress of a pin-ended column against its slenderness λ = lw/i, for one material
// (Re) and Young's modulus E: Johnson's parabola σkr = Re·(1 − Re·λ²/(4π²·E)) below the
// transition slenderness λgr = π·√(2·E/Re), Euler's hyperbola σkr = π²·E/λ² from there on
// (Budynas, Nisbett, Shigley's Mechanical Engineering Design, 9th ed., ch. 4, §4-12 "Long
// columns with central loading" and §4-13 "Intermediate-length columns with central loading").
// The two meet with the same value (Re/2) and slope at λgr, so the curve is continuous; it is
// Re at λ = 0 and below Re everywhere else, and at the same λ and E it never falls for a higher
// Re. Against the three ranges of Tetmajer–Jasiński that Polish texts tabulate for St3 and St5
// it is the lower of the two over the whole range (see the tests), so it is the safe side.
// The full analysis and its chart both take σkr from here.
struct BucklingCurve {
    double yieldStrength; // Re, MPa
    double youngsModulus; // E, MPa

    double TransitionSlenderness() const;
    BucklingRange RangeAt(double slenderness) const;
    double CriticalStress(double slenderness) const;
};

} // namespace screwjack
