#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace screwjack::ui {

// Room left on the screen for the frame a window manager adds around a window, while the frame's
// own size is not known yet (before the window is first shown): a title bar and thin borders.
inline constexpr QSize kFrameAllowance{16, 48};

// What the frame adds to the window's size: the frame's own once known, else the allowance.
QSize FrameExtra(const QWidget& window);

// Where a window of that size stands centred in area: its top left corner, never off the area's
// top or left edge when the window is the larger.
QPoint CentredIn(const QRect& area, const QSize& window);

} // namespace screwjack::ui
