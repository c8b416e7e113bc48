#pragma once

#include <string>
#include <string_view>

// Reference conversions that do not share code with the number model: glibc's strtod, strtold
// and printf, which are correctly rounded (strtold to the 64-bit significand), always run in
// the "C" locale whatever the process locale is.
namespace screwjack::test {

// The text with its decimal comma replaced by a full stop, for the C library.
std::string WithFullStop(std::string_view text);

// The decimal value rounded to the 64-bit significand, also where long double is wider (IEEE
// quadruple on arm64: strtold truncates there, and what it cut off rounds once).
long double CorrectlyRoundedExtended(const std::string& cText);
// x rounded to the 64-bit significand (unchanged where long double is the x87 format).
long double RoundedToExtended(long double x);
// The unit in the last place of a 64-bit significand at |x|, for a normal x.
long double ExtendedUnit(long double x);
// An infinity for a value beyond the double range.
double CorrectlyRoundedDouble(const std::string& cText);

// printf "%.*e": correctly rounded to fractionDigits + 1 significant digits, an exact tie to
// the even neighbour.
std::string Scientific(long double x, int fractionDigits);

// A decimal number as 0.digits * 10^exponent: digits without leading or trailing zeros (empty
// for zero).
struct DecimalNumber {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool operator==(const DecimalNumber&) const = default;
};
// Reads a decimal text with "," or "." and "E" or "e" (no validation: test input only).
DecimalNumber Normalise(std::string_view text);
std::string ToString(const DecimalNumber& number);

} // namespace screwjack::test
