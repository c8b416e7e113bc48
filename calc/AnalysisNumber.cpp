#include "AnalysisNumber.h"

#include "FiniteValue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace screwjack {
namespace {

constexpr int kSignificantDigits = 4;

// A decimal 0,d1d2d3… · 10^(exponent + 1): 390 is "39" with exponent 2.
struct Decimal {
    std::array<char, 24> digits{}; // a double's shortest form has at most 17
    int count = 0;
    int exponent = 0;
};

// The shortest decimal that reads back as the magnitude (so 0,1 stays 0,1 and not
// 0,1000000000000000055), from its scientific form "d.ddde-XX".
Decimal ShortestDecimal(double magnitude) {
    std::array<char, 32> text{};
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                          std::chars_format::scientific)
                                .ptr;
    Decimal decimal;
    const char* p = text.data();
    for (; *p != 'e'; ++p) {
        if (*p != '.') decimal.digits[static_cast<std::size_t>(decimal.count++)] = *p;
    }
    ++p;
    const bool negative = *p == '-';
    for (++p; p != end; ++p)
        decimal.exponent = decimal.exponent * 10 + (*p - '0');
    if (negative) decimal.exponent = -decimal.exponent;
    return decimal;
}

// Keeps `keep` digits, rounding half away from zero on the decimal digits.
void RoundDigits(Decimal& decimal, int keep) {
    if (decimal.count <= keep) return;
    const bool up = decimal.digits[static_cast<std::size_t>(keep)] >= '5';
    decimal.count = keep;
    if (!up) return;
    for (int k = keep - 1; k >= 0; --k) {
        char& digit = decimal.digits[static_cast<std::size_t>(k)];
        if (digit != '9') {
            ++digit;
            return;
        }
        digit = '0';
    }
    decimal.digits[0] = '1'; // 9,9996 becomes 10,00
    ++decimal.exponent;
}

} // namespace

std::string FormatAnalysisNumber(double x) {
    RequireFinite(x);
    if (x == 0) return "0"; // negative zero too
    // Whole numbers in the plain range are written whole; most fields and many results are.
    if (std::abs(x) < 1e15 && x == std::trunc(x)) {
        std::array<char, 20> text{};
        const char* const end =
            std::to_chars(text.data(), text.data() + text.size(), static_cast<long long>(x)).ptr;
        return std::string(text.data(), static_cast<std::size_t>(end - text.data()));
    }

    Decimal decimal = ShortestDecimal(std::abs(x));
    // Whole digits are never rounded away: 123456,7 keeps six.
    RoundDigits(decimal, std::max(kSignificantDigits, decimal.exponent + 1));
    while (decimal.count > 1 && decimal.digits[static_cast<std::size_t>(decimal.count - 1)] == '0')
        --decimal.count;
    const char* const digits = decimal.digits.data();
    const int count = decimal.count;
    const int exponent = decimal.exponent;

    std::string text;
    if (x < 0) text += '-';
    if (exponent < -4 || exponent >= 15) {
        text += digits[0];
        if (count > 1) text.append(1, ',').append(digits + 1, static_cast<std::size_t>(count - 1));
        return text.append(1, 'E').append(std::to_string(exponent));
    }
    if (exponent < 0) {
        text.append("0,").append(static_cast<std::size_t>(-exponent - 1), '0');
        return text.append(digits, static_cast<std::size_t>(count));
    }
    const int whole = exponent + 1;
    if (count <= whole) {
        return text.append(digits, static_cast<std::size_t>(count))
            .append(static_cast<std::size_t>(whole - count), '0');
    }
    return text.append(digits, static_cast<std::size_t>(whole))
        .append(1, ',')
        .append(digits + whole, static_cast<std::size_t>(count - whole));
}

} // namespace screwjack
