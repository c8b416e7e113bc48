// The software extended type against the x87 itself, on x86 only: every operation the check run
// uses, over random operands drawn to reach ties, subnormal results, overflow, negative zero
// and NaN. The default run takes a sample of a few seconds; SCREWJACK_ORACLE_OPERANDS sets the
// number of operands per operation (the "long" test label runs ten million).

#include "ExtendedFunctions.h"
#include "Float80.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64

namespace screwjack {
namespace {

constexpr long kDefaultOperands = 100000;

long OperandCount() {
    const char* text = std::getenv("SCREWJACK_ORACLE_OPERANDS");
    return text ? std::atol(text) : kDefaultOperands;
}

Float80 Bits(long double x) {
    std::uint16_t signAndExponent;
    std::uint64_t significand;
    std::memcpy(&significand, &x, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&x) + 8, 2);
    return Float80::FromBits(signAndExponent, significand);
}

long double X87(Float80 x) {
    long double result = 0;
    const std::uint64_t significand = x.Significand();
    const std::uint16_t signAndExponent = x.SignAndExponent();
    std::memcpy(&result, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&result) + 8, &signAndExponent, 2);
    return result;
}

bool SameBits(Float80 a, Float80 b) {
    return a.SignAndExponent() == b.SignAndExponent() && a.Significand() == b.Significand();
}

std::string Show(Float80 x) {
    char text[64];
    std::snprintf(text, sizeof text, "%04X:%016llX", x.SignAndExponent(),
                  static_cast<unsigned long long>(x.Significand()));
    return text;
}

// Operands in the canonical encodings, drawn from kinds that reach the hard cases.
class OperandSource {
  public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    Float80 Next() {
        const bool negative = Bit();
        switch (Below(16)) {
        case 0: // subnormal
            return Make(negative, 0, Random() >> (1 + Below(63)));
        case 1: // near the top of the range, where sums and products overflow
            return Make(negative, 32766 - Below(70), Normal());
        case 2: // near the bottom, where results become subnormal
            return Make(negative, 1 + Below(70), Normal());
        case 3:
            return Special(negative);
        case 4:
        case 5: // few significant bits: exact results and ties
            return Make(negative, Near(), Float80::kIntegerBit | (Random() >> 1 << Below(64) >> 1));
        case 6: // whole numbers and halves, for rounding to an integer
            return RoundingCase(negative);
        case 7: // anywhere in the range
            return Make(negative, 1 + Below(32766), Normal());
        default: // near 1, where operands interact
            return Make(negative, Near(), Normal());
        }
    }

    // A second operand related to the first: the same exponent or a little below, so that sums
    // cancel, round at the tie and carry.
    Float80 Partner(Float80 a) {
        if (!a.IsFinite() || a.IsZero() || Below(2) == 0) return Next();
        const int exponent = a.BiasedExponent() - static_cast<int>(Below(68));
        if (exponent < 1) return Next();
        const bool negative = Bit();
        switch (Below(4)) {
        case 0: // exactly half a unit of a's last place, or a multiple of it
            return Make(negative, a.BiasedExponent() - 64, Float80::kIntegerBit);
        case 1: // a's neighbour
            return Make(negative, a.BiasedExponent(), a.Significand() ^ (Random() & 0xFF));
        default:
            return Make(negative, exponent, Normal());
        }
    }

    double NextDouble() {
        const double x = std::bit_cast<double>(Random());
        if (Below(4) == 0) return std::ldexp(static_cast<double>(Random() >> 11), -1074);
        return x;
    }

    std::uint64_t Random() { return random_(); }
    std::uint64_t Below(std::uint64_t n) { return random_() % n; }

  private:
    bool Bit() { return (random_() & 1) != 0; }
    std::uint64_t Normal() { return Float80::kIntegerBit | Random(); }
    int Near() { return Float80::kBias - 70 + static_cast<int>(Below(140)); }

    static Float80 Make(bool negative, int exponent, std::uint64_t significand) {
        if (exponent <= 0) exponent = 1;
        // A significand without its integer bit is subnormal only at exponent 0.
        if (exponent > 0 && (significand & Float80::kIntegerBit) == 0) exponent = 0;
        return Float80::FromBits(static_cast<std::uint16_t>((negative ? 0x8000 : 0) | exponent),
                                 significand);
    }

    Float80 Special(bool negative) {
        switch (Below(4)) {
        case 0:
            return Make(negative, 0, 0); // ±0
        case 1:
            return Float80::Infinity(negative);
        case 2: // a quiet NaN with a payload
            return Float80::FromBits(negative ? 0xFFFF : 0x7FFF,
                                     0xC000000000000000ULL | (Random() >> 2));
        default: // the smallest subnormal or the largest finite value
            return Bit() ? Make(negative, 0, 1) : Make(negative, 32766, ~std::uint64_t{0});
        }
    }

    Float80 RoundingCase(bool negative) {
        // n/2 or n/4 for n of up to 64 bits: ties, near-ties and whole numbers.
        const std::uint64_t n = Random() >> Below(64);
        const Float80 whole = Float80::FromUint64(n | 1);
        const Float80 scale =
            Float80::FromBits(0x3FFF - static_cast<std::uint16_t>(Below(3)), Float80::kIntegerBit);
        const Float80 x = whole * scale;
        return negative ? -x : x;
    }

    std::mt19937_64 random_;
};

// How many results fell into each of the hard kinds.
struct Coverage {
    long subnormal = 0, infinite = 0, nan = 0, negativeZero = 0;

    void Count(Float80 x) {
        if (x.BiasedExponent() == 0 && !x.IsZero()) ++subnormal;
        if (x.IsInfinity()) ++infinite;
        if (x.IsNaN()) ++nan;
        if (x.IsZero() && x.Negative()) ++negativeZero;
    }
};

using Binary = std::function<Float80(Float80, Float80)>;
using X87Binary = std::function<long double(long double, long double)>;

struct BinaryCase {
    const char* name;
    Binary soft;
    X87Binary x87;
};

void PrintTo(const BinaryCase& c, std::ostream* os) {
    *os << c.name;
}

class BinaryOperation : public testing::TestWithParam<BinaryCase> {};

TEST_P(BinaryOperation, GivesTheX87Bits) {
    OperandSource source(0x5EED0001);
    Coverage coverage;
    long mismatches = 0;
    const long count = OperandCount();
    for (long i = 0; i < count; ++i) {
        const Float80 a = source.Next();
        const Float80 b = source.Partner(a);
        const Float80 soft = GetParam().soft(a, b);
        const Float80 x87 = Bits(GetParam().x87(X87(a), X87(b)));
        coverage.Count(x87);
        if (!SameBits(soft, x87) && ++mismatches <= 5) {
            ADD_FAILURE() << Show(a) << " " << GetParam().name << " " << Show(b) << ": "
                          << Show(soft) << ", the x87 " << Show(x87);
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The operands reached the hard cases.
    EXPECT_GT(coverage.nan, 0);
    if (std::string(GetParam().name) != "Divide") {
        EXPECT_GT(coverage.subnormal, 0);
    }
    std::printf("%s: %ld operands, %ld subnormal, %ld infinite, %ld NaN, %ld -0 results\n",
                GetParam().name, count, coverage.subnormal, coverage.infinite, coverage.nan,
                coverage.negativeZero);
}

const BinaryCase kBinaryCases[] = {
    {"Add", [](Float80 a, Float80 b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"Subtract", [](Float80 a, Float80 b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"Multiply", [](Float80 a, Float80 b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    {"Divide", [](Float80 a, Float80 b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
};

INSTANTIATE_TEST_SUITE_P(Random, BinaryOperation, testing::ValuesIn(kBinaryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnaryOperations, GiveTheX87Bits) {
    OperandSource source(0x5EED0002);
    const long count = OperandCount();
    long mismatches = 0;
    Coverage coverage;
    auto check = [&](const char* name, Float80 operand, Float80 soft, Float80 x87) {
        coverage.Count(x87);
        if (!SameBits(soft, x87) && ++mismatches <= 5)
            ADD_FAILURE() << name << " " << Show(operand) << ": " << Show(soft) << ", the x87 "
                          << Show(x87);
    };
    for (long i = 0; i < count; ++i) {
        const Float80 x = source.Next();
        const long double lx = X87(x);
        check("Sqrt", x, Sqrt(x), Bits(std::sqrt(lx)));
        check("RoundToIntegral", x, RoundToIntegral(x), Bits(__builtin_rintl(lx)));
        // Stored as a double: the bits of the double.
        const double stored = static_cast<double>(lx);
        const double soft = x.ToDouble();
        if (std::memcmp(&stored, &soft, sizeof stored) != 0 && ++mismatches <= 5)
            ADD_FAILURE() << "ToDouble " << Show(x) << ": " << soft << ", the x87 " << stored;
        // Whole numbers of the 64-bit range as integers.
        const Float80 whole = RoundToIntegral(x);
        if (whole.IsFinite() && std::fabs(X87(whole)) < 0x1p63L) {
            EXPECT_EQ(whole.ToInt64(), static_cast<std::int64_t>(X87(whole)));
        }
        // Comparisons with a partner.
        const Float80 y = source.Partner(x);
        const long double ly = X87(y);
        EXPECT_EQ(x < y, lx < ly);
        EXPECT_EQ(x == y, lx == ly);
        EXPECT_EQ(x > y, lx > ly);
        // Conversions in, exact.
        const double d = source.NextDouble();
        check("FromDouble", x, Float80::FromDouble(d), Bits(static_cast<long double>(d)));
        const auto n = static_cast<std::int64_t>(source.Random() >> source.Below(64));
        const std::int64_t signedN = source.Below(2) ? -n : n;
        check("FromInt64", x, Float80::FromInt64(signedN), Bits(static_cast<long double>(signedN)));
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(coverage.negativeZero, 0);
}

TEST(X87Oracle, LongDoubleConversionsAreExact) {
    OperandSource source(0x5EED0003);
    for (int i = 0; i < 10000; ++i) {
        const Float80 x = source.Next();
        if (x.IsNaN()) continue;
        EXPECT_TRUE(SameBits(FromLongDouble(X87(x)), x)) << Show(x);
        EXPECT_TRUE(SameBits(Bits(ToLongDouble(x)), x)) << Show(x);
    }
}

// Every angle whose tangent the check run takes: (100·degrees + hundredths)/100 of a degree,
// with the degrees of the lead angle (−90 to 90) plus the friction angle's 5°54′ and the
// minutes carried, as JackDesign.cpp puts them together.
TEST(X87Oracle, TangentOfEveryReachableAngleStoresTheSameDouble) {
    const Extended pi = Extended(Float80::FromBits(0x4000, 0xC90FDAA22168C235ULL));
    int angles = 0;
    for (std::int64_t g = -90; g <= 90; ++g) {
        for (std::int64_t m = 0; m <= 59; ++m) {
            const std::int64_t minutesSum = m + 54;
            const std::int64_t degrees = g + minutesSum / 60 + 5;
            const std::int64_t hundredths =
                RoundToInteger(Store(Extended(minutesSum % 60) * 100 / 60));
            const Extended phi = (Extended(100) * degrees + hundredths) / 100;
            const double radians = Store(phi * 2 * pi / 360);
            EXPECT_EQ(Store(Tangent(radians)), static_cast<double>(std::tan((long double)radians)))
                << degrees << "° " << hundredths << "/100";
            ++angles;
        }
    }
    EXPECT_EQ(angles, 181 * 60);
}

// Random angles and arguments: the stored doubles of today's x87 tangent and arctangent, which
// are not always correctly rounded, against the software ones, which are. Differences are
// counted, and allowed only up to one in ten thousand: where they differ the x87's 64-bit
// result is one unit off and lies at a double's rounding midpoint (six of 100,000 tangents).
TEST(X87Oracle, TangentAndArcTangentStoreTheSameDoubleButForRareCases) {
    std::mt19937_64 random(0x5EED0004);
    const long count = OperandCount();
    long tangentDifferences = 0, arcTangentDifferences = 0;
    for (long i = 0; i < count; ++i) {
        // Angles up to a right angle and a little more; arguments from 1e-12 to 1e12.
        const double angle =
            std::ldexp(static_cast<double>(random() >> 11), -53) * 1.7 * (random() % 2 ? 1 : -1);
        const double t = std::ldexp(static_cast<double>(random() >> 11), -53) *
                         std::pow(10.0, static_cast<double>(random() % 25) - 12);
        if (Store(Tangent(angle)) != static_cast<double>(std::tan((long double)angle))) {
            ++tangentDifferences;
            if (tangentDifferences <= 3)
                std::printf("tan %a: %a, the x87 %a\n", angle, Store(Tangent(angle)),
                            static_cast<double>(std::tan((long double)angle)));
        }
        if (Store(ArcTangent(t)) != static_cast<double>(std::atan((long double)t)))
            ++arcTangentDifferences;
    }
    std::printf("%ld angles: %ld tangents and %ld arctangents stored differently\n", count,
                tangentDifferences, arcTangentDifferences);
    EXPECT_LE(tangentDifferences * 10000, count);
    EXPECT_LE(arcTangentDifferences * 10000, count);
}

} // namespace
} // namespace screwjack

#endif
