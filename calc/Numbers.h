#pragma once

#include "Extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace screwjack {

// Field text to real, decimal comma only. Returns the value at working precision; the caller
// stores it with Store(), which is where a value beyond the double range fails.
// Throws EConvertError "'<text>' is not a valid floating point value".
Extended ParseReal(std::string_view text);

// Field text to a 32-bit signed integer (decimal, or hexadecimal with "$", "x" or "0x").
// Throws EConvertError "'<text>' is not a valid integer value".
std::int32_t ParseInteger(std::string_view text);

// The nearest 64-bit integer, ties to even; EInvalidOp outside the 64-bit signed range.
std::int64_t RoundToInteger(Extended x);

// x rounded to k decimals (0 <= k <= 18): x * 10^k rounded to an integer, then divided back.
double RoundDecimals(double x, int k);

// The report's number text: 15 significant digits, decimal comma, scientific form outside
// 0.0001 .. 10^15.
std::string FormatReal(double x);
std::string FormatReal(std::int64_t x);
std::string FormatReal(std::int32_t x);

// Room for any text of FormatReal: a sign, 15 digits, the comma and either up to four leading
// zeros or an exponent of up to four digits with its sign.
inline constexpr std::size_t kRealTextCapacity = 24;

// FormatReal's text written to out, which has room for kRealTextCapacity characters; returns
// the end of the text. For building lines without a string per number.
char* WriteReal(char* out, double x);
char* WriteReal(char* out, std::int64_t x);
char* WriteReal(char* out, std::int32_t x);

// x rounded to 15 significant digits: |x| = 0.digits * 10^exponent, digits without trailing
// zeros and never starting with 0. Zero gives empty digits.
struct DecimalForm {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};
DecimalForm RoundToSignificantDigits(Extended x);

Extended SquareRoot(Extended x); // EInvalidOp for x < 0
Extended Tangent(Extended radians);
Extended ArcTangent(Extended t);

// value * 10^n (value / 10^-n), built from the three power-of-ten factors of the number
// reading: 10^(|n| mod 32), 10^(32 * ((|n| div 32) mod 16)), 10^(512 * (|n| div 512)), each
// rounded to a 64-bit significand, applied in that order and rounding after each step.
// Unchecked: overflow gives an infinity, which the callers test. Needs |n| < 5120.
Float80 ScaleByPowerOfTen(Float80 value, int n);

} // namespace screwjack
