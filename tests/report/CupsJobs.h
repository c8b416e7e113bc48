#pragma once

#include <QString>

#include <cstddef>
#include <vector>

// The jobs of the private CUPS server that cups-test-server.sh runs (its queue's address in
// SCREWJACK_CUPS_PRINTER_URI, its spool folder in SCREWJACK_CUPS_SPOOL), read with ipptool.
namespace sample {

struct CompletedJob {
    int id;
    QString name;
};

std::vector<CompletedJob> CompletedJobs();
// Waits up to a minute until the queue has completed `count` jobs; gives what it has then.
std::vector<CompletedJob> WaitForCompletedJobs(std::size_t count);
// The job's document as the server received it from the program.
QString DocumentOfJob(int id);

} // namespace sample
