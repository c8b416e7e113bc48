#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace screwjack {

// The text the error box shows for a failure's message: the message followed by a full stop
// when it is not empty and its last character's code is greater than that of '.'. So
// "'' is not a valid floating point value" gains one, while a message ending in a full stop,
// a blank, a comma or a closing parenthesis is left as it is. UTF-8: a multi-byte last
// character always counts as greater.
std::string ErrorBoxText(std::string_view message);

// A text read from a file or typed, as a message quotes it: „text”, or for a text of more than
// kLongestTextQuoted bytes "(tekst o długości N bajtów)", so that a message stays short enough to
// read, and a window to lay out, whatever a file holds.
inline constexpr std::size_t kLongestTextQuoted = 64;
std::string QuotedText(std::string_view text);

} // namespace screwjack
