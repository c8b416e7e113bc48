#pragma once

#include <QColor>

class QWidget;

namespace screwjack::ui {

// The contrast ratio of two colours by the relative luminance of WCAG 2.1 (1 for the same
// colour, 21 for black on white). Text is readable from 4,5:1 (success criterion 1.4.3).
double ContrastRatio(const QColor& a, const QColor& b);
inline constexpr double kReadableContrast = 4.5;

// preferred where it reaches kReadableContrast on background; otherwise preferred moved towards
// white (on a dark background) or black (on a light one) just far enough to reach it.
QColor ReadableOn(const QColor& preferred, const QColor& background);

// The report's colours (green, red, the default black) are chosen for a white page: a view
// given this keeps a white page with black text under any desktop palette. Under the default
// palette, which is black on white, nothing changes.
void KeepLightPage(QWidget& view);

} // namespace screwjack::ui
