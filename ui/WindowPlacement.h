#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace screwjack::ui {

// Where a window of that size stands centred in area: its top left corner, never off the area's
// top or left edge when the window is the larger.
QPoint CentredIn(const QRect& area, const QSize& window);

} // namespace screwjack::ui
