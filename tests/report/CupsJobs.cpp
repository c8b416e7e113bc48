#include "CupsJobs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

namespace sample {

std::vector<CompletedJob> CompletedJobs() {
    QProcess ipptool;
    ipptool.start("ipptool", {"-c", qEnvironmentVariable("SCREWJACK_CUPS_PRINTER_URI"),
                              "/usr/share/cups/ipptool/get-completed-jobs.test"});
    ipptool.waitForFinished(30000);
    std::vector<CompletedJob> jobs;
    // "job-id,job-state,job-name,job-originating-user-name,job-media-sheets-completed"
    const QStringList rows = QString::fromUtf8(ipptool.readAllStandardOutput()).split('\n');
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList columns = rows[i].split(',');
        if (columns.size() >= 3) jobs.push_back({columns[0].toInt(), columns[2]});
    }
    return jobs;
}

std::vector<CompletedJob> WaitForCompletedJobs(std::size_t count) {
    QElapsedTimer waited;
    waited.start();
    std::vector<CompletedJob> jobs = CompletedJobs();
    while (jobs.size() < count && waited.elapsed() < 60000) {
        QThread::msleep(200);
        jobs = CompletedJobs();
    }
    return jobs;
}

QString DocumentOfJob(int id) {
    return QDir(qEnvironmentVariable("SCREWJACK_CUPS_SPOOL"))
        .filePath(QStringLiteral("d%1-001").arg(id, 5, 10, QChar('0')));
}

} // namespace sample
