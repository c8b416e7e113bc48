#include "DecimalOracle.h"

#include "Float80.h"

#include <cfenv>
#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <stdexcept>

namespace screwjack::test {
namespace {

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// Switches the calling thread to the "C" locale for the lifetime of the guard.
class CLocaleScope {
  public:
    CLocaleScope() : previous_(uselocale(CLocale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

  private:
    locale_t previous_;
};

} // namespace

std::string WithFullStop(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c == ',') c = '.';
    }
    return result;
}

long double CorrectlyRoundedExtended(const std::string& cText) {
#if LDBL_MANT_DIG == 64
    return strtold_l(cText.c_str(), nullptr, CLocale());
#else
    // The value truncated to long double's significand, and whether anything was cut off: one
    // more bit below the significand, set when it was, makes the rounding to 64 bits exact.
    const int mode = std::fegetround();
    std::fesetround(FE_TOWARDZERO);
    std::feclearexcept(FE_INEXACT);
    const long double truncated = strtold_l(cText.c_str(), nullptr, CLocale());
    const bool inexact = std::fetestexcept(FE_INEXACT) != 0;
    std::fesetround(mode);
    if (truncated == 0 || !std::isfinite(truncated)) return RoundedToExtended(truncated);
    int exponent;
    const long double whole =
        std::ldexp(std::frexp(std::fabs(truncated), &exponent), LDBL_MANT_DIG);
    const long double high = std::floor(std::ldexp(whole, -64));
    const auto magnitude =
        ((static_cast<unsigned __int128>(static_cast<std::uint64_t>(high)) << 64) |
         static_cast<std::uint64_t>(whole - std::ldexp(high, 64)))
            << 1 |
        (inexact ? 1 : 0);
    return ToLongDouble(
        Float80::Round(std::signbit(truncated), exponent - LDBL_MANT_DIG - 1, magnitude));
#endif
}

long double RoundedToExtended(long double x) {
    return ToLongDouble(FromLongDouble(x));
}

long double ExtendedUnit(long double x) {
    return std::ldexp(1.0L, std::ilogb(x) - 63);
}

double CorrectlyRoundedDouble(const std::string& cText) {
    return strtod_l(cText.c_str(), nullptr, CLocale());
}

std::string Scientific(long double x, int fractionDigits) {
    CLocaleScope scope;
    char buffer[128];
    const int length = std::snprintf(buffer, sizeof buffer, "%.*Le", fractionDigits, x);
    if (length < 0 || length >= static_cast<int>(sizeof buffer)) {
        throw std::length_error("Scientific: precision too large");
    }
    return buffer;
}

DecimalNumber Normalise(std::string_view text) {
    DecimalNumber number;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        number.negative = text[i] == '-';
        ++i;
    }
    std::string digits;
    int pointPosition = -1;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == ',' || text[i] == '.') {
            pointPosition = static_cast<int>(digits.size());
        } else {
            digits += text[i];
        }
    }
    if (pointPosition < 0) pointPosition = static_cast<int>(digits.size());
    const int exponent = i < text.size() ? std::stoi(std::string(text.substr(i + 1))) : 0;

    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return {};
    const std::size_t last = digits.find_last_not_of('0');
    number.digits = digits.substr(first, last - first + 1);
    number.exponent = pointPosition - static_cast<int>(first) + exponent;
    return number;
}

std::string ToString(const DecimalNumber& number) {
    return (number.negative ? "-0." : "0.") + number.digits + "E" + std::to_string(number.exponent);
}

} // namespace screwjack::test
