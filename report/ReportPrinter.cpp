#include "ReportPrinter.h"

#include "CupsPrintJob.h"
#include "PrinterDialog.h"
#include "PrinterJobOptions.h"
#include "PrinterSettings.h"
#include "ReportErrors.h"
#include "ReportPrinting.h"
#include "SafeFileWrite.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <utility>

namespace screwjack::report {

ReportPrinter::ReportPrinter(QWidget* dialogParent)
    : ReportPrinter(dialogParent, RunPrinterDialog, RunPrintPreview) {}

ReportPrinter::ReportPrinter(QWidget* dialogParent, DialogStep dialogStep, PreviewStep previewStep)
    : dialogParent_(dialogParent), dialogStep_(std::move(dialogStep)),
      previewStep_(std::move(previewStep)) {}

ReportPrinter::~ReportPrinter() = default;

void ReportPrinter::Execute(const QTextDocument& report, const QString& jobTitle,
                            const QMarginsF& leastMargins) {
    Execute([&](const QPageLayout& page,
                int resolution) { return ReportPdf(report, page, resolution, jobTitle); },
            jobTitle, leastMargins,
            [&](QPagedPaintDevice& device, const QPageLayout& page, int resolution) {
                PaintReport(report, device, page, resolution);
            });
}

void ReportPrinter::Execute(const PdfMaker& makePdf, const QString& jobTitle,
                            const QMarginsF& leastMargins, const PagePainter& paint) {
    // Without a print server Qt's printer would quietly become a PDF writer with no file.
    if (QPrinterInfo::defaultPrinter().isNull()) throw EPrinter(kNoDefaultPrinterMessage);
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);

    const PrinterSettings before = PrinterSettings::Of(*printer_);
    if (!dialogStep_(dialogParent_, *printer_)) {
        before.ApplyTo(*printer_);
        return;
    }
    const bool toFile = printer_->outputFormat() == QPrinter::PdfFormat;
    if (toFile && printer_->outputFileName().isEmpty()) throw EPrinter(kNoDefaultPrinterMessage);

    // The whole printable area of the page, with no margins added unless asked for.
    QPageLayout page = printer_->pageLayout();
    page.setMargins(page.minimumMargins());
    if (!leastMargins.isNull()) {
        page.setUnits(QPageLayout::Millimeter);
        const QMarginsF least = page.minimumMargins();
        page.setMargins(QMarginsF(std::max(least.left(), leastMargins.left()),
                                  std::max(least.top(), leastMargins.top()),
                                  std::max(least.right(), leastMargins.right()),
                                  std::max(least.bottom(), leastMargins.bottom())));
    }
    if (previewStep_ && paint && !previewStep_(dialogParent_, paint, page)) return;
    const QByteArray pdf = makePdf(page, printer_->resolution());
    // Qt's own printing hides what goes wrong when it hands the job on; done here, every failure
    // reaches the user.
    if (!toFile) {
        SubmitPdfJob(printer_->printerName(), pdf, jobTitle, JobOptionsOf(*printer_));
        return;
    }
    const QString fileName = printer_->outputFileName();
    try {
        WriteFileSafely(fileName, pdf);
    } catch (const EWriteError& error) {
        throw EPrinter(PrintToFileFailureMessage(
            QFileInfo(fileName).absoluteFilePath().toStdString(), error.Reason()));
    }
}

} // namespace screwjack::report
