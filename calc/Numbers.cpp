#include "Numbers.h"

#include "ExtendedFunctions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace screwjack {
namespace {

// Powers of ten rounded to a 64-bit significand, to nearest with ties to even; up to 10^27
// they are exact. The tests hold each against the compiler's rounding of the decimal literal.
constexpr std::array<Float80, 32> kPowersUnit{
    Float80::FromBits(0x3FFF, 0x8000000000000000ULL), // 1e0
    Float80::FromBits(0x4002, 0xA000000000000000ULL), // 1e1
    Float80::FromBits(0x4005, 0xC800000000000000ULL), // 1e2
    Float80::FromBits(0x4008, 0xFA00000000000000ULL), // 1e3
    Float80::FromBits(0x400C, 0x9C40000000000000ULL), // 1e4
    Float80::FromBits(0x400F, 0xC350000000000000ULL), // 1e5
    Float80::FromBits(0x4012, 0xF424000000000000ULL), // 1e6
    Float80::FromBits(0x4016, 0x9896800000000000ULL), // 1e7
    Float80::FromBits(0x4019, 0xBEBC200000000000ULL), // 1e8
    Float80::FromBits(0x401C, 0xEE6B280000000000ULL), // 1e9
    Float80::FromBits(0x4020, 0x9502F90000000000ULL), // 1e10
    Float80::FromBits(0x4023, 0xBA43B74000000000ULL), // 1e11
    Float80::FromBits(0x4026, 0xE8D4A51000000000ULL), // 1e12
    Float80::FromBits(0x402A, 0x9184E72A00000000ULL), // 1e13
    Float80::FromBits(0x402D, 0xB5E620F480000000ULL), // 1e14
    Float80::FromBits(0x4030, 0xE35FA931A0000000ULL), // 1e15
    Float80::FromBits(0x4034, 0x8E1BC9BF04000000ULL), // 1e16
    Float80::FromBits(0x4037, 0xB1A2BC2EC5000000ULL), // 1e17
    Float80::FromBits(0x403A, 0xDE0B6B3A76400000ULL), // 1e18
    Float80::FromBits(0x403E, 0x8AC7230489E80000ULL), // 1e19
    Float80::FromBits(0x4041, 0xAD78EBC5AC620000ULL), // 1e20
    Float80::FromBits(0x4044, 0xD8D726B7177A8000ULL), // 1e21
    Float80::FromBits(0x4048, 0x878678326EAC9000ULL), // 1e22
    Float80::FromBits(0x404B, 0xA968163F0A57B400ULL), // 1e23
    Float80::FromBits(0x404E, 0xD3C21BCECCEDA100ULL), // 1e24
    Float80::FromBits(0x4052, 0x84595161401484A0ULL), // 1e25
    Float80::FromBits(0x4055, 0xA56FA5B99019A5C8ULL), // 1e26
    Float80::FromBits(0x4058, 0xCECB8F27F4200F3AULL), // 1e27
    Float80::FromBits(0x405C, 0x813F3978F8940984ULL), // 1e28
    Float80::FromBits(0x405F, 0xA18F07D736B90BE5ULL), // 1e29
    Float80::FromBits(0x4062, 0xC9F2C9CD04674EDFULL), // 1e30
    Float80::FromBits(0x4065, 0xFC6F7C4045812296ULL), // 1e31
};
constexpr std::array<Float80, 16> kPowers32{
    Float80::FromBits(0x3FFF, 0x8000000000000000ULL), // 1e0
    Float80::FromBits(0x4069, 0x9DC5ADA82B70B59EULL), // 1e32
    Float80::FromBits(0x40D3, 0xC2781F49FFCFA6D5ULL), // 1e64
    Float80::FromBits(0x413D, 0xEFB3AB16C59B14A3ULL), // 1e96
    Float80::FromBits(0x41A8, 0x93BA47C980E98CE0ULL), // 1e128
    Float80::FromBits(0x4212, 0xB616A12B7FE617AAULL), // 1e160
    Float80::FromBits(0x427C, 0xE070F78D3927556BULL), // 1e192
    Float80::FromBits(0x42E7, 0x8A5296FFE33CC930ULL), // 1e224
    Float80::FromBits(0x4351, 0xAA7EEBFB9DF9DE8EULL), // 1e256
    Float80::FromBits(0x43BB, 0xD226FC195C6A2F8CULL), // 1e288
    Float80::FromBits(0x4426, 0x81842F29F2CCE376ULL), // 1e320
    Float80::FromBits(0x4490, 0x9FA42700DB900AD2ULL), // 1e352
    Float80::FromBits(0x44FA, 0xC4C5E310AEF8AA17ULL), // 1e384
    Float80::FromBits(0x4564, 0xF28A9C07E9B09C59ULL), // 1e416
    Float80::FromBits(0x45CF, 0x957A4AE1EBF7F3D4ULL), // 1e448
    Float80::FromBits(0x4639, 0xB83ED8DC0795A262ULL), // 1e480
};
constexpr std::array<Float80, 10> kPowers512{
    Float80::FromBits(0x3FFF, 0x8000000000000000ULL), // 1e0
    Float80::FromBits(0x46A3, 0xE319A0AEA60E91C7ULL), // 1e512
    Float80::FromBits(0x4D48, 0xC976758681750C17ULL), // 1e1024
    Float80::FromBits(0x53ED, 0xB2B8353B3993A7E4ULL), // 1e1536
    Float80::FromBits(0x5A92, 0x9E8B3B5DC53D5DE5ULL), // 1e2048
    Float80::FromBits(0x6137, 0x8CA554C020A1F0A6ULL), // 1e2560
    Float80::FromBits(0x67DB, 0xF9895D25D88B5A8BULL), // 1e3072
    Float80::FromBits(0x6E80, 0xDD5DC8A2BF27F3F8ULL), // 1e3584
    Float80::FromBits(0x7525, 0xC46052028A20979BULL), // 1e4096
    Float80::FromBits(0x7BCA, 0xAE3511626ED559F0ULL), // 1e4608
};

constexpr Float80 kTwoTo63 = Float80::FromBits(0x403E, 0x8000000000000000ULL);

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

[[noreturn]] void ThrowNotReal(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

[[noreturn]] void ThrowNotInteger(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}

// The binary exponent b of a non-zero |x| = 1.f * 2^b, from a double's bits.
int BinaryExponent(std::uint64_t doubleBits) {
    const int biased = static_cast<int>((doubleBits >> 52) & 0x7FF);
    if (biased != 0) return biased - 1023;
    // A subnormal: the fraction times 2^-1074.
    return 63 - std::countl_zero(doubleBits & 0xFFFFFFFFFFFFFULL) - 1074;
}

// The integer nearest to x, ties to even, for x within the 64-bit signed range.
std::int64_t NearestInt64(Float80 x) {
    return RoundToIntegral(x).ToInt64();
}

// 18 significant digits of a non-zero |x|: |x| ~ 0.D * 10^exponent, 10^17 <= D < 10^18.
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

EighteenDigits FormEighteenDigits(Float80 magnitude, int binaryExponent) {
    // E = floor(b * log10(2)) + 1, with log10(2) ~ 19728 / 2^16; C++20 shifts negative values
    // arithmetically, so the shift rounds towards minus infinity.
    int exponent = ((binaryExponent * 19728) >> 16) + 1;
    // The scaled value stays below 2.5 * 10^18, well inside the 64-bit signed range.
    auto form = [&] {
        return static_cast<std::uint64_t>(
            NearestInt64(ScaleByPowerOfTen(magnitude, 18 - exponent)));
    };
    std::uint64_t digits = form();
    if (digits < 100000000000000000ULL) {
        // The estimate is one too large just below 10^-205 and 10^-264.
        --exponent;
        digits = form();
    }
    if (digits >= 1000000000000000000ULL) {
        // Divided by 10 at working precision and rounded, ties to even: the quotient has six
        // bits for its fraction, so this is the exact quotient rounded to nearest-even.
        digits =
            static_cast<std::uint64_t>(NearestInt64(Float80::FromUint64(digits) / kPowersUnit[1]));
        ++exponent;
    }
    return {digits, exponent};
}

// 15 significant digits of a non-zero |x|, rounded by the sixteenth of its 18 digits alone (the
// seventeenth and eighteenth play no part): |x| ~ 0.leading * 10^exponent,
// 10^14 <= leading < 10^15.
struct FifteenDigits {
    std::uint64_t leading;
    int exponent;
};

FifteenDigits FormFifteenDigits(Float80 magnitude, int binaryExponent) {
    EighteenDigits d = FormEighteenDigits(magnitude, binaryExponent);
    std::uint64_t leading = d.digits / 1000;
    if ((d.digits / 100) % 10 >= 5) {
        ++leading;
        if (leading == 1000000000000000ULL) {
            leading /= 10;
            ++d.exponent;
        }
    }
    return {leading, d.exponent};
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233"
    "34353637383940414243444546474849505152535455565758596061626364656667"
    "68697071727374757677787980818283848586878889909192939495969798"
    "99";

// The fifteen digits into digits[0..14]; returns how many remain without the trailing zeros.
int WriteFifteenDigits(std::uint64_t leading, char* digits) {
    for (int position = 13; position > 0; position -= 2) {
        std::memcpy(digits + position, kDigitPairs + 2 * (leading % 100), 2);
        leading /= 100;
    }
    digits[0] = static_cast<char>('0' + leading);
    int length = 15;
    while (digits[length - 1] == '0')
        --length;
    return length;
}

char* WriteExponent(char* out, int exponent) {
    if (exponent < 0) {
        *out++ = '-';
        exponent = -exponent;
    }
    char reversed[8];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    while (count > 0)
        *out++ = reversed[--count];
    return out;
}

// The text of a non-zero magnitude with binary exponent b.
char* WriteMagnitude(char* out, bool negative, Float80 magnitude, int binaryExponent) {
    if (negative) *out++ = '-';
    const FifteenDigits form = FormFifteenDigits(magnitude, binaryExponent);
    char digits[15];
    const int length = WriteFifteenDigits(form.leading, digits);
    const int e = form.exponent;
    if (e > 15 || e < -3) {
        *out++ = digits[0];
        if (length > 1) {
            *out++ = ',';
            out = std::copy(digits + 1, digits + length, out);
        }
        *out++ = 'E';
        out = WriteExponent(out, e - 1);
    } else if (e >= 1) {
        if (length <= e) {
            out = std::copy(digits, digits + length, out);
            out = std::fill_n(out, e - length, '0');
        } else {
            out = std::copy(digits, digits + e, out);
            *out++ = ',';
            out = std::copy(digits + e, digits + length, out);
        }
    } else {
        *out++ = '0';
        *out++ = ',';
        out = std::fill_n(out, -e, '0');
        out = std::copy(digits, digits + length, out);
    }
    return out;
}

char* WriteZero(char* out) {
    *out++ = '0';
    return out;
}

template <typename Number>
std::string FormatNumber(Number x) {
    char text[kRealTextCapacity];
    return std::string(text, WriteReal(text, x));
}

} // namespace

Float80 ScaleByPowerOfTen(Float80 value, int n) {
    const unsigned magnitude = static_cast<unsigned>(std::abs(n));
    const unsigned indices[] = {magnitude % 32, (magnitude / 32) % 16, magnitude / 512};
    const Float80* const tables[] = {kPowersUnit.data(), kPowers32.data(), kPowers512.data()};
    for (int i = 0; i < 3; ++i) {
        // A factor of 10^0 leaves the value exactly as it is.
        if (indices[i] == 0) continue;
        const Float80 factor = tables[i][indices[i]];
        value = n >= 0 ? value * factor : value / factor;
    }
    return value;
}

Extended ParseReal(std::string_view text) {
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    const Float80 ten = kPowersUnit[1];
    Float80 value;
    long long decimalExponent = 0;
    bool readMantissa = false;
    while (i < end && IsDigit(text[i])) {
        value = value * ten;
        value = value + Float80::FromInt64(text[i] - '0');
        readMantissa = true;
        ++i;
    }
    if (i < end && text[i] == ',') {
        readMantissa = true;
        ++i;
        while (i < end && IsDigit(text[i])) {
            value = value * ten;
            value = value + Float80::FromInt64(text[i] - '0');
            --decimalExponent;
            ++i;
        }
    }
    if (!readMantissa) ThrowNotReal(text);

    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        int exponent = 0;
        // Reading stops once the exponent reaches 500, so it never exceeds 4999; a further
        // digit is left over and rejected below.
        while (i < end && IsDigit(text[i]) && exponent < 500) {
            exponent = exponent * 10 + (text[i] - '0');
            ++i;
        }
        decimalExponent += negativeExponent ? -exponent : exponent;
    }

    while (i < end && text[i] == ' ')
        ++i;
    if (i != end) ThrowNotReal(text);

    // An overflow anywhere on the way makes the text invalid, also when the digits alone
    // overflowed and a scale of 10^-5120 or less would then give 0.
    const bool digitsOverflowed = value.IsInfinity();
    value = decimalExponent <= -5120 ? Float80()
                                     : ScaleByPowerOfTen(value, static_cast<int>(decimalExponent));
    if (negative) value = -value;
    if (digitsOverflowed || value.IsInfinity()) ThrowNotReal(text);
    return Extended(value);
}

std::int32_t ParseInteger(std::string_view text) {
    const std::size_t end = text.size();
    std::size_t i = 0;
    while (i < end && text[i] == ' ')
        ++i;

    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }

    bool hexadecimal = false;
    if (i < end && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        hexadecimal = true;
        i += 1;
    } else if (i + 1 < end && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        hexadecimal = true;
        i += 2;
    }
    if (i == end) ThrowNotInteger(text);

    if (hexadecimal) {
        std::uint32_t pattern = 0;
        for (; i < end; ++i) {
            const int digit = HexDigitValue(text[i]);
            if (digit < 0 || pattern > 0x0FFFFFFFu) ThrowNotInteger(text);
            pattern = pattern * 16 + static_cast<std::uint32_t>(digit);
        }
        // The 32-bit pattern read; a minus sign negates it with wrap-around.
        if (negative) pattern = 0u - pattern;
        return static_cast<std::int32_t>(pattern);
    }

    std::uint64_t value = 0;
    for (; i < end; ++i) {
        if (!IsDigit(text[i]) || value > 214748364u) ThrowNotInteger(text);
        value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (negative) {
        if (value > 2147483648u) ThrowNotInteger(text);
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(value));
    }
    if (value > 2147483647u) ThrowNotInteger(text);
    return static_cast<std::int32_t>(value);
}

std::int64_t RoundToInteger(Extended x) {
    // rint follows the rounding mode in force, to nearest with ties to even; unlike nearbyint it
    // does not save and restore the floating-point environment on every call.
    const Float80 nearest = RoundToIntegral(x.Value());
    if (!(nearest >= -kTwoTo63 && nearest < kTwoTo63)) ThrowInvalidOp();
    return NearestInt64(nearest);
}

double RoundDecimals(double x, int k) {
    const Float80 scale = kPowersUnit.at(static_cast<std::size_t>(k));
    // A double times 10^k (k <= 3 in the calculations) fits the 64-bit significand exactly.
    const Float80 scaled = (Extended(x) * Extended(scale)).Value();
    // RoundToInteger without the trip through an integer: the nearest whole number, held
    // exactly, with a negative zero made positive as an integer would be.
    const Float80 nearest = RoundToIntegral(scaled) + Float80();
    if (!(nearest >= -kTwoTo63 && nearest < kTwoTo63)) ThrowInvalidOp();
    return Store(Extended(nearest) / Extended(scale));
}

DecimalForm RoundToSignificantDigits(Extended x) {
    DecimalForm form;
    const Float80 value = x.Value();
    if (value.IsZero()) return form;
    form.negative = value.Negative();
    const Float80 magnitude = value.Abs();
    const FifteenDigits fifteen = FormFifteenDigits(magnitude, magnitude.BinaryExponent());
    char digits[15];
    form.digits.assign(digits,
                       static_cast<std::size_t>(WriteFifteenDigits(fifteen.leading, digits)));
    form.exponent = fifteen.exponent;
    return form;
}

std::string FormatReal(double x) {
    return FormatNumber(x);
}
std::string FormatReal(std::int64_t x) {
    return FormatNumber(x);
}
std::string FormatReal(std::int32_t x) {
    return FormatNumber(x);
}

char* WriteReal(char* out, double x) {
    const auto bits = std::bit_cast<std::uint64_t>(x);
    if ((bits << 1) == 0) return WriteZero(out); // either sign
    return WriteMagnitude(out, (bits >> 63) != 0, Float80::FromDouble(x).Abs(),
                          BinaryExponent(bits));
}
char* WriteReal(char* out, std::int64_t x) {
    if (x == 0) return WriteZero(out);
    const std::uint64_t magnitude =
        x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
    return WriteMagnitude(out, x < 0, Float80::FromUint64(magnitude),
                          63 - std::countl_zero(magnitude));
}
char* WriteReal(char* out, std::int32_t x) {
    return WriteReal(out, std::int64_t{x});
}

Extended SquareRoot(Extended x) {
    if (x < 0) ThrowInvalidOp();
    // The square root correctly rounded to the 64-bit significand, as the x87's fsqrt gives it,
    // so the stored double always lies within one unit in the last place of the true root.
    return Extended(Sqrt(x.Value()));
}

Extended Tangent(Extended radians) {
    return Extended(ExtendedTangent(radians.Value()));
}

Extended ArcTangent(Extended t) {
    return Extended(ExtendedArcTangent(t.Value()));
}

} // namespace screwjack
