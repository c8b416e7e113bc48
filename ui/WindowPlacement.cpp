#include "WindowPlacement.h"

#include <algorithm>

namespace screwjack::ui {

QPoint CentredIn(const QRect& area, const QSize& window) {
    return area.topLeft() + QPoint(std::max(0, (area.width() - window.width()) / 2),
                                   std::max(0, (area.height() - window.height()) / 2));
}

} // namespace screwjack::ui
