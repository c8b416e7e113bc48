#include "BucklingCurve.h"

#include <cmath>
#include <numbers>

namespace screwjack {

using std::numbers::pi;

double BucklingCurve::TransitionSlenderness() const {
    return pi * std::sqrt(2 * youngsModulus / yieldStrength);
}

BucklingRange BucklingCurve::RangeAt(double slenderness) const {
    return slenderness < TransitionSlenderness() ? BucklingRange::Johnson : BucklingRange::Euler;
}

double BucklingCurve::CriticalStress(double slenderness) const {
    const double Re = yieldStrength, E = youngsModulus, l2 = slenderness * slenderness;
    if (RangeAt(slenderness) == BucklingRange::Euler) return pi * pi * E / l2;
    return Re * (1 - Re * l2 / (4 * pi * pi * E));
}

} // namespace screwjack
