#pragma once

namespace screwjack::analysis_math {

// The elementary functions of the full analysis, compiled into the program rather than taken
// from the C library, whose results differ between CPUs (glibc picks another atan on a CPU
// with FMA) and platforms (arm64, WebAssembly). Each is evaluated in double-double (about 100
// bits, DoubleDouble.h) and rounded once to the nearest double: the correctly rounded value
// but for arguments within about 2^-100 (relative) of a rounding midpoint, and the same bits
// on every platform. Together with -ffp-contract=off for the whole build (no fused
// multiply-add), the analysis gives the same numbers everywhere. Square roots need nothing of
// this: IEEE 754 rounds them correctly on every platform.
double Atan(double t);
double Tan(double radians); // |radians| below 2^30
double Cos(double radians); // |radians| below 2^30
double Cbrt(double x);

} // namespace screwjack::analysis_math
