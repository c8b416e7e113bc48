#include "ReportPdfExport.h"

#include "ReportErrors.h"
#include "ReportPrinting.h"
#include "SafeFileWrite.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

void ExportReportPdf(const QTextDocument& report, const QString& path, const QString& title) {
    // Qt's PDF printer writes only to a named file; it is drawn in a folder of its own first and
    // then saved like any other file.
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw screwjack::EPrinter("No folder for the PDF: " + folder.errorString().toStdString());
    const QString drawn = folder.filePath(QStringLiteral("report.pdf"));

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(drawn);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setColorMode(QPrinter::Color);
    PrintReportDocument(report, printer, title);

    QFile pdf(drawn);
    if (!pdf.open(QIODevice::ReadOnly))
        throw screwjack::EPrinter("The PDF could not be read back: " +
                                  pdf.errorString().toStdString());
    WriteFileSafely(path, pdf.readAll());
}
