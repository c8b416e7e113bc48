#pragma once

#include "JackDimensions.h"
#include "Model.h"

namespace screwjack::drawing {

// The jack in section through its axis, closed, at 1:scaleDenominator, with its main dimensions
// and its item balloons, into drawing. The axis is at x = 0 and the ground at y = 0 (sheet
// millimetres); AssemblyDrawing moves it onto the sheet.
//
// Section conventions (ISO 128-40/-44): the body, the nut, the crown and the stop are cut and
// hatched, adjacent parts at opposite angles; the screw, the lever and the stop's pin are solid
// parts along their axes and are drawn in view. The thread in view (ISO 6410-1): its crests
// (d) continuous thick, its roots (d3) continuous thin, the end of the thread a thick line; the
// nut's internal thread is hidden by the screw's. The raised position of the screw's head and
// the crown is drawn with a long-dashed double-dotted thin line (ISO 128-24, 05.1), the lever
// shortened with breaks (ISO 128-24, 01.1).
//
// Throws std::invalid_argument when the dimensions lack a symbol the drawing needs.
void LayOutJack(const JackDimensions& dimensions, int scaleDenominator, Drawing& drawing);

} // namespace screwjack::drawing
