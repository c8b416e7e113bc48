#include "SystemReason.h"

#include <cstring>
#include <locale.h>

namespace screwjack {

std::string SystemReason(int error) {
    // The messages of the environment's locale as it is now, in UTF-8 as all of the program's
    // texts are (whatever character set the environment names); the program's number texts
    // never depend on a locale.
    const locale_t messages = ::newlocale(LC_MESSAGES_MASK, "", locale_t(nullptr));
    if (!messages) return std::strerror(error);
    const locale_t user = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", messages);
    const locale_t used = user ? user : messages;
    std::string reason = ::strerror_l(error, used);
    ::freelocale(used);
    return reason;
}

} // namespace screwjack
