#pragma once

#include <string>

namespace screwjack {

// The full analysis's number text: x rounded to four significant digits from its exact binary
// value, ties to even, but never into the whole digits (123456,7 gives 123457); trailing zeros
// dropped, decimal comma; scientific form ("1,5E-5") outside 0,0001 .. 10^15, like the report
// of "Oblicz". Independent of any locale. A value that is not finite fails with EInvalidOp or
// EOverflow instead of being written.
std::string FormatAnalysisNumber(double x);

} // namespace screwjack
