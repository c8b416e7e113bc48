#pragma once

#include "ScrewMaterials.h"

#include <numbers>

namespace screwjack {

// The curves of the buckling chart: the critical stress σkr (MPa) of a screw of the material
// against its slenderness λ, for Young's modulus E (MPa). The full analysis takes its step from
// the same formulas; these draw the whole curve around it.

// Euler's hyperbola σkr = π²·E/λ², which holds from the limit slenderness up.
inline double EulerCriticalStress(double E, double lambda) {
    return std::numbers::pi * std::numbers::pi * E / (lambda * lambda);
}

// Below the limit slenderness: the material's Tetmajer line σkr = a − b·λ, or Johnson's parabola
// through Re, σkr = Re − (Re·λ/(2π))²/E.
inline double InelasticCriticalStress(const ScrewMaterial& material, double E, double lambda) {
    if (material.tetmajer) return material.tetmajer->a - material.tetmajer->b * lambda;
    const double Re = material.yieldStrength;
    const double reach = Re * lambda / (2 * std::numbers::pi);
    return Re - reach * reach / E;
}

} // namespace screwjack
