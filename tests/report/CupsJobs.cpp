#include "CupsJobs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

namespace sample {

namespace {

// The address of a queue of the test's server: that of "PDF" with the queue's name in its place.
QString QueueUri(const QString& queue) {
    QString uri = qEnvironmentVariable("SCREWJACK_CUPS_PRINTER_URI");
    uri.truncate(uri.lastIndexOf('/') + 1);
    return uri + queue;
}

} // namespace

std::vector<CompletedJob> CompletedJobs(const QString& queue) {
    QProcess ipptool;
    ipptool.start("ipptool",
                  {"-c", QueueUri(queue), "/usr/share/cups/ipptool/get-completed-jobs.test"});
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

std::vector<CompletedJob> WaitForCompletedJobs(std::size_t count, const QString& queue) {
    QElapsedTimer waited;
    waited.start();
    std::vector<CompletedJob> jobs = CompletedJobs(queue);
    while (jobs.size() < count && waited.elapsed() < 60000) {
        QThread::msleep(200);
        jobs = CompletedJobs(queue);
    }
    return jobs;
}

QString DocumentOfJob(int id) {
    return QDir(qEnvironmentVariable("SCREWJACK_CUPS_SPOOL"))
        .filePath(QStringLiteral("d%1-001").arg(id, 5, 10, QChar('0')));
}

std::map<QString, QString> JobAttributes(int id, const QString& queue) {
    QProcess ipptool;
    ipptool.start("ipptool", {"-t", "-v", "-d", QStringLiteral("job=%1").arg(id), QueueUri(queue),
                              QStringLiteral(SCREWJACK_JOB_ATTRIBUTES_TEST)});
    ipptool.waitForFinished(30000);
    // "        copies (integer) = 2"
    static const QRegularExpression attribute(QStringLiteral("^\\s+(\\S+) \\([^)]*\\) = (.*)$"));
    std::map<QString, QString> attributes;
    for (const QString& row : QString::fromUtf8(ipptool.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch match = attribute.match(row);
        if (match.hasMatch()) attributes[match.captured(1)] = match.captured(2);
    }
    return attributes;
}

} // namespace sample
