#include "ErrorText.h"

namespace screwjack {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

std::string QuotedText(std::string_view text) {
    if (text.size() > kLongestTextQuoted)
        return "(tekst o długości " + std::to_string(text.size()) + " bajtów)";
    return "„" + std::string(text) + "”";
}

} // namespace screwjack
