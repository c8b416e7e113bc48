#include "Numbers.h"

#include <array>
#include <cmath>
#include <cstdlib>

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

// 18 significant digits of a non-zero |x|: |x| ~ 0.D * 10^exponent, 10^17 <= D < 10^18.
struct EighteenDigits {
    std::uint64_t digits;
    int exponent;
};

EighteenDigits FormEighteenDigits(long double magnitude) {
    // E = floor(b * log10(2)) + 1, with log10(2) ~ 19728 / 2^16; C++20 shifts negative values
    // arithmetically, so the shift rounds towards minus infinity.
    int exponent = ((std::ilogb(magnitude) * 19728) >> 16) + 1;
    auto form = [&] {
        return static_cast<std::uint64_t>(std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent)));
    };
    std::uint64_t digits = form();
    if (digits < 100000000000000000ULL) {
        // The estimate is one too large just below 10^-205 and 10^-264.
        --exponent;
        digits = form();
    }
    if (digits >= 1000000000000000000ULL) {
        digits = static_cast<std::uint64_t>(std::rint(static_cast<long double>(digits) / 10));
        ++exponent;
    }
    return {digits, exponent};
}

std::string FormatExtended(long double x) {
    const DecimalForm form = RoundToSignificantDigits(x);
    if (form.digits.empty()) return "0";

    const std::string& digits = form.digits;
    const int length = static_cast<int>(digits.size());
    const int e = form.exponent;
    std::string text = form.negative ? "-" : "";
    if (e > 15 || e < -3) {
        text += digits[0];
        if (length > 1) text.append(",").append(digits, 1);
        text.append("E").append(std::to_string(e - 1));
    } else if (e >= 1) {
        if (length <= e) {
            text.append(digits).append(static_cast<std::size_t>(e - length), '0');
        } else {
            text.append(digits, 0, static_cast<std::size_t>(e)).append(",").append(digits, e);
        }
    } else {
        text.append("0,").append(static_cast<std::size_t>(-e), '0').append(digits);
    }
    return text;
}

} // namespace

long double ScaleByPowerOfTen(long double value, int n) {
    const unsigned magnitude = static_cast<unsigned>(std::abs(n));
    const long double factors[] = {kPowersUnit[magnitude % 32], kPowers32[(magnitude / 32) % 16],
                                   kPowers512[magnitude / 512]};
    for (long double factor : factors) {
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
    if (!(nearest >= -kTwoTo63 && nearest < kTwoTo63)) throw EInvalidOp();
    return static_cast<std::int64_t>(nearest);
}

double RoundDecimals(double x, int k) {
    const long double scale = kPowersUnit.at(static_cast<std::size_t>(k));
    // A double times 10^k (k <= 3 in the calculations) fits the 64-bit significand exactly.
    const std::int64_t scaled = RoundToInteger(Extended(x) * scale);
    return Store(Extended(scaled) / scale);
}

DecimalForm RoundToSignificantDigits(Extended x) {
    DecimalForm form;
    const long double value = x.Value();
    if (value == 0) return form;
    form.negative = std::signbit(value);

    EighteenDigits d = FormEighteenDigits(std::fabs(value));
    // Fifteen digits, rounded by the sixteenth alone; the seventeenth and eighteenth play no part.
    std::uint64_t leading = d.digits / 1000;
    if ((d.digits / 100) % 10 >= 5) {
        ++leading;
        if (leading == 1000000000000000ULL) {
            leading /= 10;
            ++d.exponent;
        }
    }
    form.digits = std::to_string(leading);
    form.digits.erase(form.digits.find_last_not_of('0') + 1);
    form.exponent = d.exponent;
    return form;
}

std::string FormatReal(double x) {
    return FormatExtended(x);
}
std::string FormatReal(std::int64_t x) {
    return FormatExtended(static_cast<long double>(x));
}
std::string FormatReal(std::int32_t x) {
    return FormatExtended(static_cast<long double>(x));
}

Extended SquareRoot(Extended x) {
    if (x < 0) throw EInvalidOp();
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
