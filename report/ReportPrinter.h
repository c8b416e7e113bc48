#pragma once

#include "PrintPreview.h"

#include <QByteArray>
#include <QMarginsF>
#include <QString>

#include <functional>
#include <memory>

class QPageLayout;
class QPagedPaintDevice;
class QPrinter;
class QTextDocument;
class QWidget;

namespace screwjack::report {

// "Drukuj": the printer dialog, then a preview of the pages as they will be printed (the
// toolkit's preview, "Drukuj" or "Anuluj"), then one print job of the whole report. The chosen
// printer and its settings are kept for later jobs as long as this object lives.
class ReportPrinter {
  public:
    // Shows the printer dialog on the kept printer and gives true when the user confirms it.
    // It may change the printer freely: a cancel puts the earlier settings back. Tests put their
    // own step here in place of the modal dialog.
    using DialogStep = std::function<bool(QWidget* parent, QPrinter& printer)>;

    using PagePainter = report::PagePainter;
    // Shows the pages as paint draws them for page and gives true when the user goes on to print
    // them.
    using PreviewStep =
        std::function<bool(QWidget* parent, const PagePainter& paint, const QPageLayout& page)>;

    explicit ReportPrinter(QWidget* dialogParent);
    // With a dialog step of its own and no preview (tests), or with a preview step of its own.
    ReportPrinter(QWidget* dialogParent, DialogStep dialogStep, PreviewStep previewStep = {});
    ~ReportPrinter();
    // Throws EPrinter "There is no default printer currently selected" before any dialog when
    // no printer is installed, and EPrinter naming the printer (or the file printed to) and the
    // reason when the job cannot be printed; a file that cannot be created throws EFCreateError.
    // The document is laid out over the printable area, or within leastMargins (millimetres)
    // of the paper's edges where those are wider.
    void Execute(const QTextDocument& report, const QString& jobTitle,
                 const QMarginsF& leastMargins = {});
    // The same for a document that makes its own PDF for the printer's page and resolution.
    using PdfMaker = std::function<QByteArray(const QPageLayout& page, int resolution)>;
    // paint, when given, draws the same pages for the preview.
    void Execute(const PdfMaker& makePdf, const QString& jobTitle,
                 const QMarginsF& leastMargins = {}, const PagePainter& paint = {});

  private:
    QWidget* dialogParent_;
    DialogStep dialogStep_;
    PreviewStep previewStep_;
    std::unique_ptr<QPrinter> printer_; // made on the first print, on the default printer
};

} // namespace screwjack::report
