#include "AnalysisNumber.h"

#include "FiniteValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace screwjack {
namespace {

constexpr int kSignificantDigits = 4;

// Drops the zeros after the last significant fraction digit, and the point when none is left.
std::string_view WithoutTrailingZeros(std::string_view digits) {
    if (digits.find('.') == std::string_view::npos) return digits;
    digits.remove_suffix(digits.size() - 1 - digits.find_last_not_of('0'));
    if (digits.back() == '.') digits.remove_suffix(1);
    return digits;
}

std::string WithDecimalComma(std::string_view text) {
    std::string result(text);
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

} // namespace

std::string FormatAnalysisNumber(double x) {
    RequireFinite(x);
    if (x == 0) return "0"; // negative zero too

    // The scientific form rounded to the significant digits tells the decimal exponent after
    // rounding (9,9996 becomes 1,000e+01).
    std::array<char, 64> buffer{};
    const auto scientific = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                          std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view sciText(buffer.data(),
                                   static_cast<std::size_t>(scientific.ptr - buffer.data()));
    const std::size_t e = sciText.find('e');
    int exponent = 0;
    const std::string_view exponentText = sciText.substr(e + 1);
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    if (exponent < -4 || exponent >= 15) {
        return WithDecimalComma(WithoutTrailingZeros(sciText.substr(0, e))) + "E" +
               std::to_string(exponent);
    }
    const int decimals = std::max(0, kSignificantDigits - 1 - exponent);
    const auto fixed = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                     std::chars_format::fixed, decimals);
    return WithDecimalComma(WithoutTrailingZeros(
        std::string_view(buffer.data(), static_cast<std::size_t>(fixed.ptr - buffer.data()))));
}

} // namespace screwjack
