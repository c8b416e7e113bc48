#pragma once

#include "Model.h"

#include <string>
#include <string_view>
#include <vector>

namespace screwjack::drawing {

// The drawing as an SVG 1.1 document, one millimetre a user unit, the sheet's size in mm. Each
// layer is a group with the layer's name as its id (LayerName); a dimension text carries its
// symbol in data-symbol, so a script can read the dimensions back.
std::string WriteSvg(const Drawing& drawing, const std::string& title);

// The layers' names, as SVG's groups and DXF's layers call them.
std::string_view LayerName(Layer layer);

// ISO 128-20's dash patterns for a line of the stroke's width, in mm (dash, gap, ...); empty
// for a continuous line.
std::vector<double> DashPattern(Stroke stroke);

} // namespace screwjack::drawing
