#pragma once

#include "Model.h"
#include "PartsList.h"

#include <string_view>
#include <vector>

namespace screwjack::drawing {

// A trimmed sheet of ISO 5457 (the A sizes of ISO 216), landscape.
struct SheetFormat {
    std::string_view name;
    double width;
    double height;
};

inline constexpr SheetFormat kA3{"A3", 420, 297};
inline constexpr SheetFormat kA2{"A2", 594, 420};

// ISO 5457: the frame 20 mm from the left (filing) edge and 10 mm from the others.
Box FrameOf(const SheetFormat& format);

// The title block (ISO 7200) and the parts list above it (ISO 7200, ISO 7573) take the frame's
// lower right corner, 180 mm wide; this is their box.
Box TableBox(const SheetFormat& format, std::size_t partsListRows);

// Adds the frame with its centring marks, the title block and the parts list to the drawing,
// and sets its sheet.
void AddSheet(Drawing& drawing, const SheetFormat& format, int scaleDenominator,
              const DrawingInfo& info, const std::vector<PartsListRow>& parts);

// The drawing's title, as the title block and the documents' metadata name it.
inline constexpr std::string_view kDrawingTitle = "Podnośnik śrubowy";

} // namespace screwjack::drawing
