#pragma once

class QValueAxis;

namespace screwjack::ui {

// The interval between the ticks of a value axis whose labels are whole numbers ("%.0f"): 1, 2
// or 5 times a power of ten, no finer than 1 (a finer one only repeats a label, "0 0 0 1"), and
// coarse enough that the span from 0 to end takes at most room / pixelsPerTick of them. Any
// end, however large, gives a bounded number of ticks; an end that is not a positive finite
// number gives 1.
double TickInterval(double end, int room, int pixelsPerTick);

// The axis set to the range 0–end with the interval of TickInterval. Qt Charts makes a tick item
// for every interval across the range as soon as either changes, so the interval in force while
// the range changes is never finer than what the old or the new range takes: a slenderness of a
// million after one of a hundred costs a few ticks, not a million.
void SetAxisRange(QValueAxis& axis, double end, int room, int pixelsPerTick);

} // namespace screwjack::ui
