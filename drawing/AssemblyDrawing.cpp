#include "AssemblyDrawing.h"

#include "JackLayout.h"
#include "Sheet.h"

#include <optional>
#include <stdexcept>

namespace screwjack::drawing {

namespace {

constexpr double kMargin = 5; // between the frame or the tables and the drawing

// The jack laid out at the scale and placed on the sheet, or nothing when it does not fit.
std::optional<Drawing> Placed(const JackDimensions& dimensions, const SheetFormat& format,
                              int scale, std::size_t partsListRows) {
    Drawing drawing;
    LayOutJack(dimensions, scale, drawing);
    const Box bounds = drawing.Bounds();
    const Box area = FrameOf(format).Grown(-kMargin);
    const Box table = TableBox(format, partsListRows).Grown(kMargin);
    if (bounds.Width() > area.Width() || bounds.Height() > area.Height()) {
        return std::nullopt;
    }
    // Left of the tables, centred; else above them, against the frame's left side.
    const double besideWidth = table.left - area.left;
    double dx, dy;
    if (bounds.Width() <= besideWidth) {
        dx = area.left + (besideWidth - bounds.Width()) / 2 - bounds.left;
        dy = area.bottom + (area.Height() - bounds.Height()) / 2 - bounds.bottom;
    } else if (bounds.Height() <= area.top - table.top) {
        dx = area.left - bounds.left;
        dy = table.top + (area.top - table.top - bounds.Height()) / 2 - bounds.bottom;
    } else {
        return std::nullopt;
    }
    drawing.Translate(dx, dy);
    return drawing;
}

} // namespace

Drawing MakeAssemblyDrawing(const JackDimensions& dimensions, const DrawingInfo& info) {
    const std::vector<PartsListRow> parts = PartsList(dimensions, info);
    std::optional<Drawing> drawing;
    const SheetFormat* format = &kA3;
    int scale = 0;
    for (int s : kScales) {
        if (s > 5) {
            break;
        }
        if ((drawing = Placed(dimensions, kA3, s, parts.size()))) {
            scale = s;
            break;
        }
    }
    if (!drawing) {
        format = &kA2;
        for (int s : kScales) {
            if ((drawing = Placed(dimensions, kA2, s, parts.size()))) {
                scale = s;
                break;
            }
        }
    }
    if (!drawing) {
        throw std::invalid_argument("Podnośnik nie mieści się na arkuszu A2 w żadnej podziałce.");
    }
    AddSheet(*drawing, *format, scale, info, parts);
    return *drawing;
}

} // namespace screwjack::drawing
