#include "ReportPdfExport.h"

#include "ReportPrinting.h"
#include "SafeFileWrite.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>

namespace {

constexpr int kPdfResolution = 1200;

} // namespace

void ExportReportPdf(const QTextDocument& report, const QString& path, const QString& title) {
    // A4 printed to its edges, at a printer's high resolution.
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    WriteFileSafely(path, ReportPdf(report, page, kPdfResolution, title));
}
