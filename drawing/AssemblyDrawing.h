#pragma once

#include "JackDimensions.h"
#include "Model.h"
#include "PartsList.h"

#include <span>

namespace screwjack::drawing {

// The reduction scales of ISO 5455 (1:2, 1:5, 1:10 and their tenfold multiples) with 1:1,
// as denominators.
inline constexpr int kScales[] = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};

// The assembly drawing of the jack with its parts list on one sheet.
//
// The sheet and scale: A3 landscape at the largest scale of kScales down to 1:5 at which the
// jack with its dimensions and balloons fits the frame beside the title block and the parts
// list; a jack that does not fit A3 at 1:5 goes on A2 at the largest scale that fits there
// (ISO 5457: the smallest sheet that holds a legible drawing).
//
// Throws std::invalid_argument when the dimensions lack a symbol the drawing needs, or when the
// jack fits no sheet at any scale of kScales.
Drawing MakeAssemblyDrawing(const JackDimensions& dimensions, const DrawingInfo& info);

} // namespace screwjack::drawing
