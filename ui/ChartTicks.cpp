#include "ChartTicks.h"

#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace screwjack::ui {

double TickInterval(double end, int room, int pixelsPerTick) {
    if (!(end > 0) || !std::isfinite(end)) return 1;
    const int most = std::max(room / std::max(pixelsPerTick, 1), 1);
    const double rough = end / most;
    if (rough <= 1) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= rough) return factor * power;
    return 10 * power;
}

void SetAxisRange(QValueAxis& axis, double end, int room, int pixelsPerTick) {
    const double interval = TickInterval(end, room, pixelsPerTick);
    if (axis.tickInterval() < interval) axis.setTickInterval(interval);
    axis.setRange(0, end);
    if (axis.tickInterval() != interval) axis.setTickInterval(interval);
}

} // namespace screwjack::ui
