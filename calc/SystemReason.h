#pragma once

#include <string>

namespace screwjack {

// The system's text for an errno value, in the user's language where the system has the
// translation (the messages and character set of the locale the environment names, whatever
// the program's own locale is; Debian's Polish texts come with libc-l10n), else in English.
std::string SystemReason(int error);

} // namespace screwjack
