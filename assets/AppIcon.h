#pragma once

#include <QIcon>

namespace screwjack::assets {

// The screw jack in the small sizes drawn for it (16 to 48 pixels), each a picture made for its
// size rather than one scaled on the fly: what title bars and task switchers show. The desktop
// takes the larger sizes from the icon theme, where all of them are installed.
QIcon AppIcon();

} // namespace screwjack::assets
