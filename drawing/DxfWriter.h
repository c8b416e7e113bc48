#pragma once

#include "Model.h"

#include <string>

namespace screwjack::drawing {

// The drawing as a DXF file in the documented subset of release 12 (AC1009) of Autodesk's DXF
// reference: a HEADER, the TABLES of line types, layers and text styles, and the ENTITIES LINE,
// ARC, CIRCLE, SOLID (arrowheads) and TEXT. The jack is at its true size in millimetres
// ($INSUNITS 4): every sheet coordinate is multiplied by the scale's denominator, the frame and
// the title block with it, so the sheet prints at its scale and the jack measures true in a CAD
// program; $LTSCALE scales the dash patterns alike.
//
// Why this subset, written here rather than with libdxflib: the same file is made in the web
// page (WebAssembly), where no Debian library exists, so the writer is plain C++ in the core;
// release 12 is the one every CAD reader opens without the handles, owners and OBJECTS section a
// later release requires of a file. It has no HATCH entity: the hatching is its lines, on the
// layer KRESKOWANIE. Texts are in code page 1250 ($DWGCODEPAGE ANSI_1250, which holds the Polish
// letters), the diameter sign as %%c and any other character as \U+XXXX.
std::string WriteDxf(const Drawing& drawing);

// A UTF-8 text as a DXF text of code page 1250.
std::string DxfText(const std::string& utf8);

} // namespace screwjack::drawing
