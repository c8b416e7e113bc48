#pragma once

#include <QString>

class QTextDocument;

// Writes the report as a PDF file on A4 through the same page layout as printing, colours
// included, with title as the document's title. An existing file is replaced only once the
// whole PDF is made. Throws EFCreateError or EWriteError as saving does, EPrinter when the PDF
// cannot be drawn.
void ExportReportPdf(const QTextDocument& report, const QString& path, const QString& title);
