#pragma once

#include <QString>

#include <cstddef>
#include <map>
#include <vector>

// The jobs of the private CUPS server that cups-test-server.sh runs (its queue's address in
// SCREWJACK_CUPS_PRINTER_URI, its spool folder in SCREWJACK_CUPS_SPOOL), read with ipptool.
namespace sample {

struct CompletedJob {
    int id;
    QString name;
};

// The completed jobs of the queue, by default the server's "PDF".
std::vector<CompletedJob> CompletedJobs(const QString& queue = QStringLiteral("PDF"));
// Waits up to a minute until the queue has completed `count` jobs; gives what it has then.
std::vector<CompletedJob> WaitForCompletedJobs(std::size_t count,
                                               const QString& queue = QStringLiteral("PDF"));
// The job's document as the server received it from the program.
QString DocumentOfJob(int id);
// The attributes the server keeps for the queue's job ("copies", "sides", "media", ...), each
// value as ipptool writes it.
std::map<QString, QString> JobAttributes(int id, const QString& queue = QStringLiteral("PDF"));

} // namespace sample
