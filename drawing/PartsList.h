#pragma once

#include "AnalysisParameters.h"
#include "JackDimensions.h"

#include <array>
#include <string>
#include <vector>

namespace screwjack::drawing {

// What the sheet says besides the drawing.
struct DrawingInfo {
    std::string designName; // the design's file name without its folder and extension
    std::string author;     // empty: the title block's field stays empty
    std::string date;       // "2026-12-15" (ISO 8601, as ISO 7200 writes dates)
    // Each part's material, in kJackParts order: the screw's, the nut's and the body's from the
    // analysis (WithAnalysisMaterials), the others' from DefaultPartMaterial.
    std::array<std::string, kJackParts.size()> materials;
};

// The material of a part the analysis does not choose:
//   crown: E295, as the screw (EN 10025-2), a machined steel part bearing on the screw's collar;
//   lever, stop: S235JR (EN 10025-2), the general structural steel for parts the analysis
//   sizes by bending (the lever) or not at all (the stop).
// The screw's, the nut's and the body's are the analysis parameters' defaults.
std::string DefaultPartMaterial(JackPart part);

// A drawing's info with every part's default material.
DrawingInfo DefaultDrawingInfo();

// The info with the screw's, the nut's and the body's materials the parameters name (their
// defaults where a text is empty).
DrawingInfo WithAnalysisMaterials(DrawingInfo info, const AnalysisParameterTexts& parameters);

struct PartsListRow {
    int number; // the item's balloon
    std::string name;
    int quantity;
    std::string material;
    std::string remarks;
};

// The parts list: the jack's parts in kJackParts order (numbered from 1), then the standard
// parts: the cylindrical pin ISO 2338 holding the stop to the screw's end.
std::vector<PartsListRow> PartsList(const JackDimensions& dimensions, const DrawingInfo& info);

// The balloon number of the stop's pin.
inline constexpr int kStopPinItem = static_cast<int>(kJackParts.size()) + 1;

// The length of the stop's pin: through the stop and 1,5·d into the screw's end, rounded up to
// the next length of ISO 2338's series.
int StopPinLength(double stopThickness, double pinDiameter);

// The value of a dimension the drawing needs; a missing one throws std::invalid_argument naming
// the part and the symbol.
double Dimension(const JackDimensions& dimensions, JackPart part, std::string_view symbol);
double OverallDimension(const JackDimensions& dimensions, std::string_view symbol);

// A length as the drawing writes it: at most two decimals, a decimal comma, no trailing zeros
// ("22,5", "40").
std::string LengthText(double value);

} // namespace screwjack::drawing
