#include "ReportPrinter.h"

#include "PrinterDialog.h"
#include "PrinterSettings.h"
#include "ReportErrors.h"
#include "ReportPrinting.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

ReportPrinter::ReportPrinter(QWidget* dialogParent)
    : ReportPrinter(dialogParent, RunPrinterDialog) {}

ReportPrinter::ReportPrinter(QWidget* dialogParent, DialogStep dialogStep)
    : dialogParent_(dialogParent), dialogStep_(std::move(dialogStep)) {}

ReportPrinter::~ReportPrinter() = default;

void ReportPrinter::Execute(const QTextDocument& report, const QString& jobTitle) {
    // Without a print server Qt's printer would quietly become a PDF writer with no file.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw screwjack::EPrinter(screwjack::kNoDefaultPrinterMessage);
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);

    const PrinterSettings before = PrinterSettings::Of(*printer_);
    if (!dialogStep_(dialogParent_, *printer_)) {
        before.ApplyTo(*printer_);
        return;
    }
    if (printer_->outputFormat() == QPrinter::PdfFormat && printer_->outputFileName().isEmpty())
        throw screwjack::EPrinter(screwjack::kNoDefaultPrinterMessage);
    PrintReportDocument(report, *printer_, jobTitle);
}
