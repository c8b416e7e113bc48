#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace screwjack::report {

// A job option by its CUPS name ("copies", "sides", ...) and value.
using PrintJobOptions = std::vector<std::pair<std::string, std::string>>;

// Sends the PDF document to the CUPS queue as one job titled title. Throws EPrinter naming the
// printer and the print server's reason when the queue is gone, does not accept jobs, or the
// server cannot be reached or refuses the document. A job the server accepts is printed as the
// queue's state allows: a stopped printer holds it, and that is no failure.
void SubmitPdfJob(const QString& printerName, const QByteArray& pdf, const QString& title,
                  const PrintJobOptions& options);

} // namespace screwjack::report
