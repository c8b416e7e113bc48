#include "AnalysisNumber.h"

#include "FiniteValue.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace screwjack {
namespace {

constexpr int kSignificantDigits = 4;
constexpr double kPlainFrom = 1e-4; // below: scientific form
constexpr double kPlainTo = 1e15;   // from here: scientific form

// 10^-4 .. 10^2, each the double nearest to it, to find the decade of a magnitude.
constexpr std::array<double, 7> kPowersOfTen{1e-4, 1e-3, 1e-2, 1e-1, 1, 1e1, 1e2};
// The exact powers of ten that bring a magnitude of that decade to four whole digits.
constexpr std::array<std::uint64_t, 8> kScales{1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// |x| = 0,d1d2d3… · 10^(exponent + 1): 390 is "39" with exponent 2.
struct Decimal {
    std::array<char, 24> digits{};
    int count = 0;
    int exponent = 0;
};

void SetDigits(Decimal& decimal, std::uint64_t whole) {
    const auto end =
        std::to_chars(decimal.digits.data(), decimal.digits.data() + decimal.digits.size(), whole)
            .ptr;
    decimal.count = static_cast<int>(end - decimal.digits.data());
}

// 0,0001 <= magnitude < 1000, rounded to four significant digits from the exact binary value,
// ties to even: the mantissa times the power of ten is exact in 128 bits.
Decimal RoundFraction(double magnitude) {
    int exponent = -4;
    while (exponent < 2 && magnitude >= kPowersOfTen[static_cast<std::size_t>(exponent + 5)])
        ++exponent;
    // A normal double is (2^52 + its 52 fraction bits) · 2^(biased exponent − 1075).
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | std::uint64_t{1} << 52;
    const int shift = 1075 - static_cast<int>(bits >> 52); // 43 < shift < 67 in this range

    const unsigned __int128 scaled =
        static_cast<unsigned __int128>(mantissa) *
        kScales[static_cast<std::size_t>(kSignificantDigits - 1 - exponent)];
    std::uint64_t digits = static_cast<std::uint64_t>(scaled >> shift);
    const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && digits % 2 == 1)) ++digits;
    if (digits == 10000) { // 9,9996 becomes 10,00
        digits = 1000;
        ++exponent;
    }
    Decimal decimal;
    SetDigits(decimal, digits);
    decimal.exponent = exponent;
    return decimal;
}

// 1000 <= magnitude < 10^15: the whole digits, the fraction rounded off, ties to even.
Decimal RoundWhole(double magnitude) {
    Decimal decimal;
    SetDigits(decimal, static_cast<std::uint64_t>(std::nearbyint(magnitude)));
    decimal.exponent = decimal.count - 1;
    return decimal;
}

// Outside the plain range, from the library's correctly rounded scientific form "d.ddde-XX".
Decimal RoundScientific(double magnitude) {
    std::array<char, 32> text{};
    const char* const end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                          std::chars_format::scientific, kSignificantDigits - 1)
                                .ptr;
    Decimal decimal;
    const char* p = text.data();
    for (; *p != 'e'; ++p) {
        if (*p != '.') decimal.digits[static_cast<std::size_t>(decimal.count++)] = *p;
    }
    const bool negative = *++p == '-';
    for (++p; p != end; ++p)
        decimal.exponent = decimal.exponent * 10 + (*p - '0');
    if (negative) decimal.exponent = -decimal.exponent;
    return decimal;
}

} // namespace

std::string FormatAnalysisNumber(double x) {
    RequireFinite(x);
    if (x == 0) return "0"; // negative zero too

    const double magnitude = std::abs(x);
    Decimal decimal = magnitude >= kPlainFrom && magnitude < 1000 ? RoundFraction(magnitude)
                      : magnitude >= 1000 && magnitude < kPlainTo ? RoundWhole(magnitude)
                                                                  : RoundScientific(magnitude);
    while (decimal.count > 1 && decimal.digits[static_cast<std::size_t>(decimal.count - 1)] == '0')
        --decimal.count;
    const std::string_view digits(decimal.digits.data(), static_cast<std::size_t>(decimal.count));
    const int exponent = decimal.exponent;

    // At most a sign, 15 whole digits, a comma and the digits after it, or "E-324".
    std::array<char, 48> buffer{};
    char* out = buffer.data();
    auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    if (x < 0) put("-");
    if (exponent < -4 || exponent >= 15) {
        put(digits.substr(0, 1));
        if (digits.size() > 1) {
            put(",");
            put(digits.substr(1));
        }
        put("E");
        out = std::to_chars(out, buffer.data() + buffer.size(), exponent).ptr;
    } else if (exponent < 0) {
        put("0,");
        out = std::fill_n(out, -exponent - 1, '0');
        put(digits);
    } else if (const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
               digits.size() <= whole) {
        put(digits);
        out = std::fill_n(out, whole - digits.size(), '0');
    } else {
        put(digits.substr(0, whole));
        put(",");
        put(digits.substr(whole));
    }
    return std::string(buffer.data(), static_cast<std::size_t>(out - buffer.data()));
}

} // namespace screwjack
