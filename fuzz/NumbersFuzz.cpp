// Feeds arbitrary bytes to the number model as a field text, and the first eight bytes as a
// stored double, and traps on any broken promise of reading, storing or writing.
#include "Numbers.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

namespace {

using namespace screwjack;

[[noreturn]] void Violation() {
    __builtin_trap();
}

bool SameMessage(const Exception& e, const std::string& expected) {
    return e.Message() == expected;
}

// A written double reads back without error, within half a unit of its 15th digit; read back
// and stored, it is written as the same text again.
void CheckWriting(double x) {
    const std::string text = FormatReal(x);
    Extended back;
    try {
        back = ParseReal(text);
    } catch (...) {
        Violation();
    }
    const long double error = std::fabs(ToLongDouble(back.Value()) - static_cast<long double>(x));
    if (error > std::fabs(static_cast<long double>(x)) * 5.1e-15L) Violation();
    if (std::fabs(x) < 0x1p-1022 || std::fabs(x) > 1.7976931348623e308) return;
    if (FormatReal(Store(back)) != text) Violation();
}

// With at most 19 significant digits and a scale of at most 10^27 either way, an accepted text
// reads as its decimal value correctly rounded to 64 bits, which glibc's strtold computes
// independently (the fuzzer runs in the "C" locale, so the comma becomes a full stop).
bool MatchesCorrectRounding(const std::string& text, long double value) {
    std::string cText;
    int significantDigits = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    std::size_t i = 0;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        const char c = text[i];
        if (c == ',') {
            inFraction = true;
            cText += '.';
            continue;
        }
        cText += c;
        if (c >= '0' && c <= '9') {
            if (significantDigits > 0 || c != '0') ++significantDigits;
            if (inFraction) ++fractionDigits;
        }
    }
    long scale = -fractionDigits;
    if (i < text.size()) scale += std::strtol(text.c_str() + i + 1, nullptr, 10);
    if (significantDigits > 19 || scale < -27 || scale > 27) return true;
    cText += "e" + std::to_string(scale + fractionDigits);
    return std::strtold(cText.c_str(), nullptr) == value;
}

void CheckReal(const std::string& text) {
    Extended value;
    try {
        value = ParseReal(text);
    } catch (const EConvertError& e) {
        if (!SameMessage(e, "'" + text + "' is not a valid floating point value")) Violation();
        return;
    } catch (...) {
        Violation();
    }
    if (!MatchesCorrectRounding(text, ToLongDouble(value.Value()))) Violation();
    double stored;
    try {
        stored = Store(value);
    } catch (const EOverflow& e) {
        if (e.Message() != kOverflowMessage) Violation();
        if (std::fabs(ToLongDouble(value.Value())) <= 1.7976931348623157e308L) Violation();
        return;
    } catch (...) {
        Violation();
    }
    if (!std::isfinite(stored)) Violation();
    CheckWriting(stored);
}

void CheckInteger(const std::string& text) {
    std::int32_t value;
    try {
        value = ParseInteger(text);
    } catch (const EConvertError& e) {
        if (!SameMessage(e, "'" + text + "' is not a valid integer value")) Violation();
        return;
    } catch (...) {
        Violation();
    }
    // A 32-bit integer is written in plain digits, which both readers take back exactly.
    const std::string written = FormatReal(value);
    try {
        if (ParseInteger(written) != value) Violation();
        if (ToLongDouble(ParseReal(written).Value()) != value) Violation();
    } catch (...) {
        Violation();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    CheckReal(text);
    CheckInteger(text);
    if (size >= sizeof(double)) {
        std::uint64_t bits;
        std::memcpy(&bits, data, sizeof bits);
        const double x = std::bit_cast<double>(bits);
        if (std::isfinite(x)) CheckWriting(x);
    }
    return 0;
}
