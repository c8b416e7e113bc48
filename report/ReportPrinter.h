#pragma once

#include <QByteArray>
#include <QMarginsF>
#include <QString>

#include <functional>
#include <memory>

class QPageLayout;
class QPrinter;
class QTextDocument;
class QWidget;

namespace screwjack::report {

// "Drukuj": the printer dialog, then one print job of the whole report. The chosen printer and
// its settings are kept for later jobs as long as this object lives.
class ReportPrinter {
  public:
    // Shows the printer dialog on the kept printer and gives true when the user confirms it.
    // It may change the printer freely: a cancel puts the earlier settings back. Tests put their
    // own step here in place of the modal dialog.
    using DialogStep = std::function<bool(QWidget* parent, QPrinter& printer)>;

    explicit ReportPrinter(QWidget* dialogParent);
    ReportPrinter(QWidget* dialogParent, DialogStep dialogStep);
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
    void Execute(const PdfMaker& makePdf, const QString& jobTitle,
                 const QMarginsF& leastMargins = {});

  private:
    QWidget* dialogParent_;
    DialogStep dialogStep_;
    std::unique_ptr<QPrinter> printer_; // made on the first print, on the default printer
};

} // namespace screwjack::report
