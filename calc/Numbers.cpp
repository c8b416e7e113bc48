#include "Numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace screwjack {
namespace {

// Powers of ten rounded to a 64-bit significand: the compiler rounds each long double literal
// correctly, to nearest with ties to even.
constexpr std::array<long double, 32> kPowersUnit{
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L};
constexpr std::array<long double, 16> kPowers32{1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L,
                                                1e192L, 1e224L, 1e256L, 1e288L, 1e320L, 1e352L,
                                                1e384L, 1e416L, 1e448L, 1e480L};
constexpr std::array<long double, 10> kPowers512{1e0L,    1e512L,  1e1024L, 1e1536L, 1e2048L,
                                                 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L};

constexpr long double kTwoTo63 = 9223372036854775808.0L;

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

// The binary exponent b of a non-zero |x| = 1.f * 2^b, as std::ilogb gives it: read from the
// format's exponent field, where reading a double or an integer is cheaper than asking ilogbl.
int BinaryExponent(long double magnitude) {
    std::uint16_t signAndExponent;
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&magnitude) + 8,
                sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    // A subnormal long double, which no double or 64-bit integer becomes.
    if (biased == 0) return std::ilogb(magnitude);
    return biased - 16383;
}

int BinaryExponent(std::uint64_t doubleBits) {
    const int biased = static_cast<int>((doubleBits >> 52) & 0x7FF);
    if (biased != 0) return biased - 1023;
    // A subnormal: the fraction times 2^-1074.
    return 63 - std::countl_zero(doubleBits & 0xFFFFFFFFFFFFFULL) - 1074;
}

// The integer nearest to x, ties to even, for x within the 64-bit signed range: the x87 store
// rounds in the mode in force, which is nearest-even throughout the program. A cast would
// switch the FPU to truncation and back around it, and std::llrint is a call into libm.
std::int64_t NearestInt64(long double x) {
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

// 18 significant digits of a non-zero |x|: |x| ~ 0.D * 10^exponent, 10^17 <= D < 10^18.
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

EighteenDigits FormEighteenDigits(long double magnitude, int binaryExponent) {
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
        digits = static_cast<std::uint64_t>(NearestInt64(static_cast<long double>(digits) / 10));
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

FifteenDigits FormFifteenDigits(long double magnitude, int binaryExponent) {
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
char* WriteMagnitude(char* out, bool negative, long double magnitude, int binaryExponent) {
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

long double ScaleByPowerOfTen(long double value, int n) {
    const unsigned magnitude = static_cast<unsigned>(std::abs(n));
    const unsigned indices[] = {magnitude % 32, (magnitude / 32) % 16, magnitude / 512};
    const long double* const tables[] = {kPowersUnit.data(), kPowers32.data(), kPowers512.data()};
    for (int i = 0; i < 3; ++i) {
        // A factor of 10^0 leaves the value exactly as it is.
        if (indices[i] == 0) continue;
        const long double factor = tables[i][indices[i]];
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

    long double value = 0;
    long long decimalExponent = 0;
    bool readMantissa = false;
    while (i < end && IsDigit(text[i])) {
        value = value * 10;
        value = value + (text[i] - '0');
        readMantissa = true;
        ++i;
    }
    if (i < end && text[i] == ',') {
        readMantissa = true;
        ++i;
        while (i < end && IsDigit(text[i])) {
            value = value * 10;
            value = value + (text[i] - '0');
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
    const bool digitsOverflowed = std::isinf(value);
    value = decimalExponent <= -5120 ? 0.0L
                                     : ScaleByPowerOfTen(value, static_cast<int>(decimalExponent));
    if (negative) value = -value;
    if (digitsOverflowed || std::isinf(value)) ThrowNotReal(text);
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
    const long double nearest = std::rint(x.Value());
    if (!(nearest >= -kTwoTo63 && nearest < kTwoTo63)) ThrowInvalidOp();
    return NearestInt64(nearest);
}

double RoundDecimals(double x, int k) {
    const long double scale = kPowersUnit.at(static_cast<std::size_t>(k));
    // A double times 10^k (k <= 3 in the calculations) fits the 64-bit significand exactly.
    const long double scaled = (Extended(x) * scale).Value();
    // RoundToInteger without the trip through an integer: the nearest whole number, held
    // exactly, with a negative zero made positive as an integer would be.
    const long double nearest = std::rint(scaled) + 0.0L;
    if (!(nearest >= -kTwoTo63 && nearest < kTwoTo63)) ThrowInvalidOp();
    return Store(Extended(nearest) / scale);
}

DecimalForm RoundToSignificantDigits(Extended x) {
    DecimalForm form;
    const long double value = x.Value();
    if (value == 0) return form;
    form.negative = std::signbit(value);
    const long double magnitude = std::fabs(value);
    const FifteenDigits fifteen = FormFifteenDigits(magnitude, BinaryExponent(magnitude));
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
    return WriteMagnitude(out, (bits >> 63) != 0, std::fabs(static_cast<long double>(x)),
                          BinaryExponent(bits));
}
char* WriteReal(char* out, std::int64_t x) {
    if (x == 0) return WriteZero(out);
    const std::uint64_t magnitude =
        x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
    return WriteMagnitude(out, x < 0, static_cast<long double>(magnitude),
                          63 - std::countl_zero(magnitude));
}
char* WriteReal(char* out, std::int32_t x) {
    return WriteReal(out, std::int64_t{x});
}

Extended SquareRoot(Extended x) {
    if (x < 0) ThrowInvalidOp();
    // sqrtl is correctly rounded to the 64-bit significand, so the stored double always lies
    // within one unit in the last place of the true root.
    return Extended(std::sqrt(x.Value()));
}

Extended Tangent(Extended radians) {
    return Extended(std::tan(radians.Value()));
}

Extended ArcTangent(Extended t) {
    return Extended(std::atan(t.Value()));
}

} // namespace screwjack
