#pragma once

#include "ReportPrinter.h"

class QPageLayout;
class QWidget;

namespace screwjack::report {

// The print preview before a job: the toolkit's preview of the pages as paint draws them for
// page, fitted to the window's width, with "Drukuj" and "Anuluj". True when the user prints.
// A failure to paint the pages is thrown once the preview is closed.
bool RunPrintPreview(QWidget* parent, const ReportPrinter::PagePainter& paint,
                     const QPageLayout& page);

} // namespace screwjack::report
