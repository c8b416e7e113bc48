#include "ReportPdfExport.h"

#include "ReportErrors.h"
#include "ReportPrinting.h"
#include "SafeFileWrite.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {

constexpr int kPdfResolution = 1200;

} // namespace

void WritePdfFile(const QString& path, const QByteArray& pdf) {
    try {
        WriteFileSafely(path, pdf);
    } catch (const screwjack::EWriteError& error) {
        throw screwjack::EWriteFailed("Nie można zapisać pliku PDF",
                                      QFileInfo(path).absoluteFilePath().toStdString(),
                                      error.Reason());
    }
}

void ExportReportPdf(const QTextDocument& report, const QString& path, const QString& title) {
    // A4 printed to its edges, at a printer's high resolution.
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    WritePdfFile(path, ReportPdf(report, page, kPdfResolution, title));
}
