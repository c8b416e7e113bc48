#include "ReportPrinter.h"

#include "PrinterDialog.h"
#include "PrinterSettings.h"
#include "ReportErrors.h"
#include "ReportPrinting.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

TReportPrinter::TReportPrinter(QWidget* dialogParent)
    : TReportPrinter(dialogParent, RunPrinterDialog) {}

TReportPrinter::TReportPrinter(QWidget* dialogParent, TDialogStep dialogStep)
    : dialogParent_(dialogParent), dialogStep_(std::move(dialogStep)) {}

TReportPrinter::~TReportPrinter() = default;

void TReportPrinter::Execute(const QTextDocument& report, const QString& jobTitle) {
    // Without a print server Qt's printer would quietly become a PDF writer with no file.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw screwjack::EPrinter(screwjack::kNoDefaultPrinterMessage);
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);

    const TPrinterSettings before = TPrinterSettings::Of(*printer_);
    if (!dialogStep_(dialogParent_, *printer_)) {
        before.ApplyTo(*printer_);
        return;
    }
    if (printer_->outputFormat() == QPrinter::PdfFormat && printer_->outputFileName().isEmpty())
        throw screwjack::EPrinter(screwjack::kNoDefaultPrinterMessage);
    PrintReportDocument(report, *printer_, jobTitle);
}
