#include "CodePage1250.h"

#include "Exceptions.h"

namespace screwjack::report {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

} // namespace

TCodePage1250::TCodePage1250() : converter_(iconv_open("CP1250", "UTF-32LE")) {
    if (converter_ == kNoConverter)
        throw screwjack::Exception("The Windows-1250 code page is not available");
}

TCodePage1250::~TCodePage1250() {
    iconv_close(converter_);
}

std::optional<unsigned char> TCodePage1250::Encode(char32_t character) {
    if (character < 0x80) return static_cast<unsigned char>(character);
    char in[4] = {static_cast<char>(character & 0xFF), static_cast<char>((character >> 8) & 0xFF),
                  static_cast<char>((character >> 16) & 0xFF),
                  static_cast<char>((character >> 24) & 0xFF)};
    char out[4];
    char* inPtr = in;
    char* outPtr = out;
    size_t inLeft = sizeof in;
    size_t outLeft = sizeof out;
    const size_t result = iconv(converter_, &inPtr, &inLeft, &outPtr, &outLeft);
    // A failed call may leave shift state behind; CP1250 has none, but reset to be safe.
    iconv(converter_, nullptr, nullptr, nullptr, nullptr);
    if (result != 0 || outLeft != sizeof out - 1) return std::nullopt;
    return static_cast<unsigned char>(out[0]);
}

} // namespace screwjack::report
