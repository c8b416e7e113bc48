#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace screwjack::cli {

// A UTF-8 sequence read from the start of a text.
struct Utf8Sequence {
    std::size_t length = 0; // 0: the text starts with no well-formed sequence
    char32_t codePoint = 0;
};

// The well-formed UTF-8 sequence (RFC 3629: no overlong form, no surrogate, nothing above
// U+10FFFF, nothing cut short) at the start of a non-empty text. Json::dump accepts exactly
// these sequences.
inline Utf8Sequence DecodeUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return {1, lead};
    std::size_t length = 0;
    char32_t codePoint = 0, minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    } else {
        return {};
    }
    if (text.size() < length) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF) return {};
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return {};
    return {length, codePoint};
}

} // namespace screwjack::cli
