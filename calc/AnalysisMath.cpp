#include "AnalysisMath.h"

#include "DoubleDouble.h"

#include <cmath>

namespace screwjack::analysis_math {
namespace {

// The double nearest to hi + lo: their sum rounded once (a zero keeps its sign).
double Rounded(dd::Value v) {
    return v.lo == 0 ? v.hi : v.hi + v.lo;
}

// A NaN or an infinity goes on as it came, for RequireFinite to turn into the failure.
bool Special(double x) {
    return !std::isfinite(x);
}

} // namespace

double Atan(double t) {
    if (Special(t)) return std::isnan(t) ? t : std::copysign(dd::kHalfPi[0], t);
    return Rounded(dd::ArcTangent({t, 0}));
}

double Tan(double radians) {
    if (Special(radians)) return radians - radians; // NaN
    return Rounded(dd::Tangent({radians, 0}));
}

double Cos(double radians) {
    if (Special(radians)) return radians - radians;
    return Rounded(dd::Cosine({radians, 0}));
}

double Cbrt(double x) {
    return Special(x) ? x : Rounded(dd::CubeRoot(x));
}

} // namespace screwjack::analysis_math
