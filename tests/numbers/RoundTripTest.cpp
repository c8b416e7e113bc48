#include "DecimalOracle.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string>
#include <vector>

// Writing a stored double and reading the text back gives the double rounded to 15 significant
// digits. The independent reference is glibc: printf "%.14e" rounds correctly to 15 digits and
// strtod reads the nearest double.
//
// Two documented roundings may legitimately differ from that reference, and each difference
// is checked against its exact cause:
// - FormatReal rounds by the 16th digit of an 18-digit integer formed at working precision.
//   That integer lies within one unit of the exact value scaled to 18 digits (the scaling adds
//   at most 6 half-units of the 64-bit significand, under 0.34 of a unit at 18 digits, and
//   rounding to an integer adds 0.5), so its 15 digits may differ from correct rounding only
//   when the exact digits after the 15th lie within 0.001 of a half unit of the 15th digit,
//   and then the text is the other of the two 15-digit neighbours.
// - ParseReal rounds first to 64 bits, then Store to 53. The 64-bit value lies within 6 units
//   in its last place of the text's decimal value, so the stored double may differ from the
//   text's nearest double only when that decimal value lies within 6.5 such units of the
//   midpoint between two adjacent doubles, and then it is the other of those two doubles.
namespace screwjack {
namespace {

using test::DecimalNumber;

constexpr long double kLargestPlusOneUnit =
    0x1p1024L; // The value just past DBL_MAX, for midpoints.

std::vector<double> SampleDoubles(int count) {
    std::mt19937_64 random(0x5C8E3AC);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<std::int64_t> whole(0, 1'000'000'000);
    std::uniform_int_distribution<int> decimals(0, 6);
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(count));
    while (values.size() < static_cast<std::size_t>(count)) {
        double value;
        switch (kind(random)) {
        case 0: // A short decimal like the report's results, stored from its nearest double.
            value = static_cast<double>(whole(random)) / std::pow(10.0, decimals(random));
            if (random() & 1) value = -value;
            break;
        case 1: // A subnormal: the exponent field is zero.
            value = std::bit_cast<double>(random() & 0x800FFFFFFFFFFFFFULL);
            break;
        default: // Any bit pattern: the whole exponent range, both signs.
            value = std::bit_cast<double>(random());
            break;
        }
        if (std::isfinite(value)) values.push_back(value);
    }
    return values;
}

// The 15-digit numbers just below and just above |x|, from the first 41 exact digits.
struct Neighbours {
    DecimalNumber lower;
    DecimalNumber upper;
    long double tail; // What follows the 15th digit, in units of the 15th digit.
};

Neighbours FifteenDigitNeighbours(double x) {
    const DecimalNumber exact = test::Normalise(test::Scientific(std::fabs(x), 40));
    std::string digits = exact.digits;
    digits.resize(41, '0');
    Neighbours result;
    result.tail = test::CorrectlyRoundedExtended("0." + digits.substr(15));
    std::string leading = digits.substr(0, 15);
    result.lower = test::Normalise(leading + "E" + std::to_string(exact.exponent - 15));
    int i = 14;
    while (i >= 0 && leading[static_cast<std::size_t>(i)] == '9')
        leading[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
        leading.insert(leading.begin(), '1');
    } else {
        ++leading[static_cast<std::size_t>(i)];
    }
    // The leading digits plus one in their last place, times the same power of ten.
    result.upper = test::Normalise(leading + "E" + std::to_string(exact.exponent - 15));
    result.lower.negative = result.upper.negative = std::signbit(x);
    return result;
}

// The stored double, or a signed infinity when storing fails with EOverflow.
double StoreOrInfinity(const Extended& value) {
    try {
        return Store(value);
    } catch (const EOverflow&) {
        return std::copysign(HUGE_VAL, ToLongDouble(value.Value()));
    }
}

long double AsFinite(double x) {
    return std::isinf(x) ? std::copysign(kLargestPlusOneUnit, x) : x;
}

TEST(RoundTrip, WritingThenReadingGivesTheValueRoundedToFifteenDigits) {
    int formatDifferences = 0;
    int parseDifferences = 0;
    for (const double x : SampleDoubles(100000)) {
        const std::string text = FormatReal(x);
        const std::string cText = test::WithFullStop(text);
        const std::string correctText = test::Scientific(x, 14);
        bool explained = false;

        const DecimalNumber written = test::Normalise(text);
        const DecimalNumber correct = test::Normalise(correctText);
        if (x == 0) {
            ASSERT_EQ(text, "0");
        } else if (written != correct) {
            const Neighbours neighbours = FifteenDigitNeighbours(x);
            ASSERT_LE(std::fabs(neighbours.tail - 0.5L), 0.001L)
                << x << " written \"" << text << "\", correctly rounded " << correctText;
            ASSERT_TRUE((written == neighbours.lower && correct == neighbours.upper) ||
                        (written == neighbours.upper && correct == neighbours.lower))
                << x << " written \"" << text << "\" is not a 15-digit neighbour";
            ++formatDifferences;
            explained = true;
        }

        const double stored = StoreOrInfinity(ParseReal(text));
        const double nearest = test::CorrectlyRoundedDouble(cText);
        if (std::bit_cast<std::uint64_t>(stored) != std::bit_cast<std::uint64_t>(nearest)) {
            ASSERT_EQ(std::nextafter(nearest, stored), stored)
                << "\"" << text << "\" stored " << stored << ", nearest " << nearest;
            const long double midpoint = (AsFinite(stored) + AsFinite(nearest)) / 2;
            const long double unit = test::ExtendedUnit(midpoint);
            const long double decimal = test::CorrectlyRoundedExtended(cText);
            ASSERT_LE(std::fabs(decimal - midpoint), 6.5L * unit)
                << "\"" << text << "\" is not near the midpoint of two doubles";
            ++parseDifferences;
            explained = true;
        }

        if (!explained) {
            const double rounded = test::CorrectlyRoundedDouble(correctText);
            ASSERT_EQ(std::bit_cast<std::uint64_t>(stored),
                      std::bit_cast<std::uint64_t>(x == 0 ? 0.0 : rounded))
                << x << " written \"" << text << "\" read back as " << stored;
        }
    }
    RecordProperty("FormatRealNearHalfDifferences", formatDifferences);
    RecordProperty("ParseRealDoubleRoundingDifferences", parseDifferences);
    std::cout << "Of 100000 doubles, " << formatDifferences
              << " were written as the other 15-digit neighbour (tail within 0.001 of a half) and "
              << parseDifferences
              << " texts were stored as the other neighbour of a double midpoint\n";
}

} // namespace
} // namespace screwjack
