#pragma once

#include <QString>

class QPrinter;
class QTextDocument;

// Prints the report as one job titled jobTitle: with its font and colours, laid out over the
// whole printable area of the page with no margins of its own, so lines wrap at the printable
// width, on as many pages as the text needs (one blank page for an empty report). Throws
// EPrinter when the printer refuses the job.
void PrintReportDocument(const QTextDocument& report, QPrinter& printer, const QString& jobTitle);
