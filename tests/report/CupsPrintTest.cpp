#include "PdfTools.h"
#include "ReportPrinter.h"
#include "ReportView.h"
#include "SampleReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QProcess>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>

#include <gtest/gtest.h>

// Run by cups-test-server.sh against a private CUPS server whose default queue "PDF" is a
// cups-pdf printer.
namespace {

const QString kJobTitle = QStringLiteral("Podnośnik");

struct CompletedJob {
    int id;
    QString name;
};

// The server's completed jobs, as ipptool reads them from the queue.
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

// cups-pdf names its file after the job's title and number.
QString OutputOfJob(int id) {
    const QDir output(qEnvironmentVariable("SCREWJACK_CUPS_PDF_OUTPUT"));
    const QStringList files =
        output.entryList({QStringLiteral("*-job_%1.pdf").arg(id)}, QDir::Files);
    return files.size() == 1 ? output.filePath(files.first()) : QString();
}

// The job's document as the server received it from the program.
QString DocumentOfJob(int id) {
    return QDir(qEnvironmentVariable("SCREWJACK_CUPS_SPOOL"))
        .filePath(QStringLiteral("d%1-001").arg(id, 5, 10, QChar('0')));
}

QStringList Lines(const QTextDocument& report) {
    QStringList lines;
    for (QTextBlock block = report.firstBlock(); block.isValid(); block = block.next())
        if (!block.text().isEmpty()) lines << block.text();
    return lines;
}

class CupsPrintTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("SCREWJACK_CUPS_PRINTER_URI"))
            << "run through cups-test-server.sh";
        sample::FillSampleReport(view_);
        jobsBefore_ = CompletedJobs().size();
    }

    ReportView view_;
    std::size_t jobsBefore_ = 0;
};

TEST_F(CupsPrintTest, JobArrivesWithTheTitleAndTheReportText) {
    QString printerInDialog;
    ReportPrinter printer(nullptr, [&](QWidget*, QPrinter& chosen) {
        printerInDialog = chosen.printerName();
        return true;
    });
    printer.Execute(*view_.document(), kJobTitle);
    EXPECT_EQ(printerInDialog, "PDF"); // the default printer is preselected

    const std::vector<CompletedJob> jobs = WaitForCompletedJobs(jobsBefore_ + 1);
    ASSERT_EQ(jobs.size(), jobsBefore_ + 1);
    EXPECT_EQ(jobs.back().name, kJobTitle);
    const QString document = DocumentOfJob(jobs.back().id);
    EXPECT_EQ(sample::PdfPageCount(document), 1);
    EXPECT_EQ(sample::PdfTextLines(document), Lines(*view_.document()));
    // The printer printed it: cups-pdf's PDF has the page (its text is re-encoded glyphs).
    const QString printed = OutputOfJob(jobs.back().id);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(sample::PdfPageCount(printed), 1);
}

TEST_F(CupsPrintTest, CancelPrintsNothingAndConfirmedChoicesAreKept) {
    std::vector<QPageLayout::Orientation> offered;
    std::vector<int> offeredCopies;
    // Each dialog step changes the settings; only the confirmed second one may stay.
    const bool confirm[] = {false, true, false};
    std::size_t step = 0;
    ReportPrinter printer(nullptr, [&](QWidget*, QPrinter& chosen) {
        offered.push_back(chosen.pageLayout().orientation());
        offeredCopies.push_back(chosen.copyCount());
        chosen.setPageOrientation(QPageLayout::Landscape);
        chosen.setCopyCount(chosen.copyCount() + 1);
        return confirm[step++];
    });
    for (int run = 0; run < 3; ++run)
        printer.Execute(*view_.document(), kJobTitle);

    EXPECT_EQ(offered,
              (std::vector{QPageLayout::Portrait, QPageLayout::Portrait, QPageLayout::Landscape}));
    EXPECT_EQ(offeredCopies, (std::vector{1, 1, 2}));
    const std::vector<CompletedJob> jobs = WaitForCompletedJobs(jobsBefore_ + 1);
    QThread::msleep(1000); // a job from a cancelled dialog would have arrived by now
    EXPECT_EQ(CompletedJobs().size(), jobsBefore_ + 1);
}

} // namespace
