#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <utility>
#include <vector>

class QTextDocument;

namespace screwjack::report {

// Writes a PDF document's bytes to the file at path as WriteFileSafely does; a failed write
// throws EWriteFailed naming the PDF file and the system's reason.
void WritePdfFile(const QString& path, const QByteArray& pdf);

// What the exported report's first page says above the report.
struct ReportDocumentHeading {
    QString title;      // also the PDF's title
    QString designName; // empty: no design file
    QDateTime when;
    std::vector<std::pair<QString, QString>> inputs; // "Udźwig Q", "20 kN"
};

// Writes the report as an A4 PDF with 20 mm margins: the heading's title, design and date, the
// inputs as a table, then the report with its font and colours, each page numbered
// "strona N z M". An existing file is replaced only once the whole PDF is made. Throws
// EFCreateError or EWriteFailed as WritePdfFile does, EPrinter when the PDF cannot be drawn.
void ExportReportPdf(const QTextDocument& report, const QString& path,
                     const ReportDocumentHeading& heading);

} // namespace screwjack::report
