#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

// Writes a PDF document's bytes to the file at path as WriteFileSafely does; a failed write
// throws EWriteFailed naming the PDF file and the system's reason.
void WritePdfFile(const QString& path, const QByteArray& pdf);

// Writes the report as a PDF file on A4 through the same page layout as printing, colours
// included, with title as the document's title. An existing file is replaced only once the
// whole PDF is made. Throws EFCreateError or EWriteFailed as WritePdfFile does, EPrinter when the
// PDF cannot be drawn.
void ExportReportPdf(const QTextDocument& report, const QString& path, const QString& title);
