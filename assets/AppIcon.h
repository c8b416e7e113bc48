#pragma once

#include <QIcon>

namespace screwjack {

// The screw jack in every size drawn for it, so the title bar and the task switcher each get a
// picture made for their size rather than one scaled on the fly.
QIcon AppIcon();

} // namespace screwjack
