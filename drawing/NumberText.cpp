#include "NumberText.h"

#include <charconv>
#include <stdexcept>

namespace screwjack::drawing {

std::string FixedText(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc()) {
        throw std::invalid_argument("Liczby " + std::to_string(value) + " nie da się zapisać.");
    }
    return std::string(buffer, result.ptr);
}

std::string ShortText(double value, int decimals) {
    std::string text = FixedText(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') {
            text.pop_back();
        }
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

} // namespace screwjack::drawing
