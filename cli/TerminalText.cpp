#include "TerminalText.h"

#include "Utf8.h"

#include <cstdint>

namespace screwjack::cli {
namespace {

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

void AppendByteEscape(std::string& out, char byte) {
    constexpr char kHex[] = "0123456789abcdef";
    const auto value = static_cast<std::uint8_t>(byte);
    out += "\\x";
    out += kHex[value >> 4];
    out += kHex[value & 0x0F];
}

std::string Escaped(std::string_view text, bool keepLineBreaks) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto [length, codePoint] = DecodeUtf8(text);
        if (length == 0) {
            AppendByteEscape(out, text.front());
            text.remove_prefix(1);
            continue;
        }
        if (codePoint == U'\\') {
            out += "\\\\";
        } else if (IsControl(codePoint) &&
                   !(keepLineBreaks && (codePoint == U'\n' || codePoint == U'\r'))) {
            for (std::size_t i = 0; i < length; ++i)
                AppendByteEscape(out, text[i]);
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return out;
}

} // namespace

std::string EscapeForTerminal(std::string_view text) {
    return Escaped(text, false);
}

std::string EscapeForTerminalKeepingLineBreaks(std::string_view text) {
    return Escaped(text, true);
}

} // namespace screwjack::cli
