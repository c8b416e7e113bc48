#include "WindowPlacement.h"

#include <QWidget>

#include <algorithm>

namespace screwjack::ui {

QPoint CentredIn(const QRect& area, const QSize& window) {
    return area.topLeft() + QPoint(std::max(0, (area.width() - window.width()) / 2),
                                   std::max(0, (area.height() - window.height()) / 2));
}

QSize FrameExtra(const QWidget& window) {
    const QSize extra = window.frameGeometry().size() - window.size();
    return extra.width() > 0 || extra.height() > 0 ? extra : kFrameAllowance;
}

} // namespace screwjack::ui
