#pragma once

#include <functional>

class QPageLayout;
class QPagedPaintDevice;
class QWidget;

namespace screwjack::report {

// Paints a document's pages on a device of that page layout and resolution.
using PagePainter =
    std::function<void(QPagedPaintDevice& device, const QPageLayout& page, int resolution)>;

// The print preview before a job: the toolkit's preview of the pages as paint draws them for
// page, fitted to the window's width, with "Drukuj" and "Anuluj". True when the user prints.
// A failure to paint the pages is thrown once the preview is closed.
bool RunPrintPreview(QWidget* parent, const PagePainter& paint, const QPageLayout& page);

} // namespace screwjack::report
