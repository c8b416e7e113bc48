#include "SystemReason.h"

#include <clocale>
#include <cstring>
#include <locale.h>

namespace screwjack {
namespace {

// Only the messages and the character set are taken from the environment: the program's number
// texts never depend on a locale.
locale_t UserMessagesLocale() {
    static const locale_t locale = [] {
        const locale_t user = ::newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, "", locale_t(nullptr));
        return user ? user : ::newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    }();
    return locale;
}

} // namespace

std::string SystemReason(int error) {
    const locale_t locale = UserMessagesLocale();
    return locale ? ::strerror_l(error, locale) : std::strerror(error);
}

} // namespace screwjack
