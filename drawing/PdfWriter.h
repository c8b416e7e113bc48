#pragma once

#include "Model.h"

#include <string>

namespace screwjack::drawing {

struct PdfMetadata {
    std::string title;
    std::string author; // empty: left out
};

// The drawing as a one-page vector PDF of the sheet's size, drawn with cairo's PDF surface:
// lines, hatching and arrowheads as paths, texts as text in DejaVu Sans (embedded as a subset, so
// the Polish letters print and the text can be searched and copied). No raster image.
//
// cairo rather than Qt's PDF writer: the command line program links no Qt, and the desktop saves
// through the same function, so both write the same file. Throws std::runtime_error with cairo's
// message when cairo fails.
std::string WritePdf(const Drawing& drawing, const PdfMetadata& metadata);

} // namespace screwjack::drawing
