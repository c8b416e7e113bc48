#pragma once

#include <QSettings>

namespace screwjack::ui {

// The user's settings of the program, kept from one run to the next in
// ~/.config/screwjack/screwjack.conf.
inline QSettings UserSettings() {
    return QSettings(QStringLiteral("screwjack"), QStringLiteral("screwjack"));
}

} // namespace screwjack::ui
