#pragma once

#include <string>
#include <string_view>

namespace screwjack::cli {

// The text as it may safely reach a terminal: control characters (C0, DEL and C1), bytes that
// are not part of valid UTF-8 and the backslash itself are written as escapes ("\x1b", "\xff",
// "\\"), so a field text cannot steer the terminal; everything else is kept as it is.
std::string EscapeForTerminal(std::string_view text);
// The same, but line feeds and carriage returns are kept as they are (for CSV, which quotes
// them).
std::string EscapeForTerminalKeepingLineBreaks(std::string_view text);

} // namespace screwjack::cli
