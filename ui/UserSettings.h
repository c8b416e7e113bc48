#pragma once

#include <QSettings>

namespace screwjack::ui {

// The user's settings of the program, kept from one run to the next in
// ~/.config/screwjack/screwjack.conf.
inline QSettings UserSettings() {
    return QSettings(QStringLiteral("screwjack"), QStringLiteral("screwjack"));
}

// The author the documents name: the analysis window's PDF and print, the drawing's title block.
inline QString DocumentAuthorKey() {
    return QStringLiteral("analysis/documentAuthor");
}

} // namespace screwjack::ui
