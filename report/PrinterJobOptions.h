#pragma once

#include "CupsPrintJob.h"

class QPrinter;

namespace screwjack::report {

// The choices of the printer dialog as CUPS job options: copies and their collation, sides,
// colour, page order and paper, and the options of the dialog's printer properties (job
// priority, holding, pages per sheet, the driver's own options). The page layout itself is in
// the document.
PrintJobOptions JobOptionsOf(const QPrinter& printer);

} // namespace screwjack::report
