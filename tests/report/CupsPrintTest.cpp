#include "CupsJobs.h"
#include "PdfTools.h"
#include "ReportErrors.h"
#include "ReportPrinter.h"
#include "ReportView.h"
#include "SampleReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <sys/mount.h>

using namespace screwjack::report;

// Run by cups-test-server.sh against a private CUPS server whose default queue "PDF" is a
// cups-pdf printer.
namespace {

using sample::CompletedJob;
using sample::CompletedJobs;
using sample::DocumentOfJob;
using sample::WaitForCompletedJobs;

const QString kJobTitle = QStringLiteral("Podnośnik");

// cups-pdf names its file after the job's title and number.
QString OutputOfJob(int id) {
    const QDir output(qEnvironmentVariable("SCREWJACK_CUPS_PDF_OUTPUT"));
    const QStringList files =
        output.entryList({QStringLiteral("*-job_%1.pdf").arg(id)}, QDir::Files);
    return files.size() == 1 ? output.filePath(files.first()) : QString();
}

QStringList Lines(const QTextDocument& report) {
    QStringList lines;
    for (QTextBlock block = report.firstBlock(); block.isValid(); block = block.next())
        if (!block.text().isEmpty()) lines << block.text();
    return lines;
}

// Runs a CUPS command-line tool against the test's server; true when it succeeds.
bool RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

bool SchedulerRunning() {
    QProcess lpstat;
    lpstat.start("lpstat", {"-r"});
    lpstat.waitForFinished(30000);
    return lpstat.readAllStandardOutput().startsWith("scheduler is running");
}

// A cups-pdf queue of the test's own, removed again at the end; with the driver's own
// description or the one in ppdFile.
class Queue {
  public:
    explicit Queue(QString name, const QString& ppdFile = {}) : name_(std::move(name)) {
        const QStringList driver = ppdFile.isEmpty()
                                       ? QStringList{"-m", "lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"}
                                       : QStringList{"-P", ppdFile};
        created_ = RunTool("lpadmin", QStringList{"-p", name_, "-E", "-v", "cups-pdf:/"} + driver);
    }
    ~Queue() {
        RunTool("cancel", {"-a", name_});
        RunTool("lpadmin", {"-x", name_});
    }
    bool Created() const { return created_; }
    const QString& Name() const { return name_; }

  private:
    QString name_;
    bool created_ = false;
};

// The message of the printer error that printing on the printer chosen in the dialog gives, or
// "printed"; beforeJob runs in the dialog, after the choice.
std::string PrintMessage(
    const QTextDocument& report, const QString& queue,
    const std::function<void()>& beforeJob = [] {}) {
    ReportPrinter printer(nullptr, [&](QWidget*, QPrinter& chosen) {
        chosen.setPrinterName(queue);
        beforeJob();
        return true;
    });
    try {
        printer.Execute(report, kJobTitle);
    } catch (const screwjack::report::EPrinter& error) {
        return error.Message();
    }
    return "printed";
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

// A queue that rejects jobs, and one deleted while the dialog was open: the error names the
// printer and gives the server's reason.
TEST_F(CupsPrintTest, RefusedJobsReachTheUser) {
    Queue rejecting("Odrzuca");
    ASSERT_TRUE(rejecting.Created());
    ASSERT_TRUE(RunTool("cupsreject", {rejecting.Name()}));
    EXPECT_EQ(PrintMessage(*view_.document(), rejecting.Name()),
              "Cannot print on printer \"Odrzuca\". Destination \"Odrzuca\" is not accepting "
              "jobs");

    Queue deleted("Usunieta");
    ASSERT_TRUE(deleted.Created());
    EXPECT_EQ(PrintMessage(*view_.document(), deleted.Name(),
                           [&] {
                               ASSERT_TRUE(RunTool("lpadmin", {"-x", deleted.Name()}));
                           }),
              "Cannot print on printer \"Usunieta\". The printer or class does not exist");
}

// A printer that cannot print to the paper's edges (cups-pdf's description with half an inch of
// hardware margin on A4): the report lies wholly inside the printable area it reports, wrapped
// at its width.
TEST_F(CupsPrintTest, ReportStaysInsideThePrintersPrintableArea) {
    constexpr double kMargin = 36, kWidth = 595, kHeight = 842; // points
    QTemporaryDir folder;
    QFile system("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
    ASSERT_TRUE(system.open(QIODevice::ReadOnly));
    QString ppd = QString::fromLatin1(system.readAll());
    ppd.replace(QRegularExpression("\\*HWMargins:[^\n]*"), "*HWMargins: 36 36 36 36");
    ppd.replace(QRegularExpression("\\*ImageableArea A4/A4: \"[^\"]*\""),
                "*ImageableArea A4/A4: \"36 36 559 806\"");
    const QString ppdPath = folder.filePath("margins.ppd");
    QFile file(ppdPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ppd.toLatin1());
    file.close();
    Queue margins("Marginesy", ppdPath);
    ASSERT_TRUE(margins.Created());

    const QDir spool(qEnvironmentVariable("SCREWJACK_CUPS_SPOOL"));
    const QStringList before = spool.entryList({"d*-001"}, QDir::Files);
    QMarginsF least;
    ReportPrinter printer(nullptr, [&](QWidget*, QPrinter& chosen) {
        chosen.setPrinterName(margins.Name());
        least = chosen.pageLayout().minimumMargins();
        return true;
    });
    printer.Execute(*view_.document(), kJobTitle);
    EXPECT_NEAR(least.left(), kMargin, 1); // Qt reads the printer's margins
    QStringList added;
    for (int wait = 0; wait < 100 && added.isEmpty(); ++wait) {
        added = spool.entryList({"d*-001"}, QDir::Files);
        for (const QString& old : before)
            added.removeAll(old);
        if (added.isEmpty()) QThread::msleep(100);
    }
    ASSERT_EQ(added.size(), 1);
    const QString document = spool.filePath(added.first());
    EXPECT_EQ(sample::PdfTextLines(document).join(' ').simplified(),
              Lines(*view_.document()).join(' ').simplified());
    const std::vector<sample::WordBox> words = sample::PdfWordBoxes(document);
    ASSERT_GT(words.size(), 50u);
    for (const sample::WordBox& box : words) {
        EXPECT_GE(box.xMin, kMargin - 0.5) << box.word.toStdString();
        EXPECT_LE(box.xMax, kWidth - kMargin + 0.5) << box.word.toStdString();
        EXPECT_GE(box.yMin, kMargin - 0.5) << box.word.toStdString();
        EXPECT_LE(box.yMax, kHeight - kMargin + 0.5) << box.word.toStdString();
    }
}

// A stopped printer takes the job and holds it: that is no error.
TEST_F(CupsPrintTest, HeldJobIsNoError) {
    Queue stopped("Zatrzymana");
    ASSERT_TRUE(stopped.Created());
    ASSERT_TRUE(RunTool("cupsdisable", {stopped.Name()}));
    EXPECT_EQ(PrintMessage(*view_.document(), stopped.Name()), "printed");

    QProcess lpstat;
    lpstat.start("lpstat", {"-o", stopped.Name()});
    ASSERT_TRUE(lpstat.waitForFinished(30000));
    const QStringList waiting =
        QString::fromUtf8(lpstat.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(waiting.size(), 1) << waiting.join('\n').toStdString();
}

// Print to file (PDF): the file holds the report; on a full disk the error names the file and
// the reason, and no file is left.
TEST_F(CupsPrintTest, PrintToFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto printToFile = [&](const QString& file) -> std::string {
        ReportPrinter printer(nullptr, [&](QWidget*, QPrinter& chosen) {
            chosen.setOutputFileName(file);
            return true;
        });
        try {
            printer.Execute(*view_.document(), kJobTitle);
        } catch (const screwjack::report::EPrinter& error) {
            return error.Message();
        }
        return "printed";
    };
    const QString written = folder.filePath("raport.pdf");
    ASSERT_EQ(printToFile(written), "printed");
    EXPECT_EQ(sample::PdfTitle(written), kJobTitle);
    EXPECT_EQ(sample::PdfTextLines(written), Lines(*view_.document()));

    const QByteArray mountPoint = QFile::encodeName(folder.filePath("pelny"));
    ASSERT_TRUE(QDir(folder.path()).mkdir("pelny"));
    if (::mount("screwjack-test", mountPoint.constData(), "tmpfs", 0, "size=16k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs (" << std::strerror(errno) << ")";
    const std::unique_ptr<const char, void (*)(const char*)> unmount(
        mountPoint.constData(), [](const char* path) { ::umount2(path, MNT_DETACH); });
    // Every byte taken.
    QFile filler(folder.filePath("pelny/zapchaj"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (filler.write(QByteArray(512, 'z')) > 0) {
    }
    while (filler.write("z", 1) > 0) {
    }
    filler.close();
    const QString full = folder.filePath("pelny/raport.pdf");
    const std::string message = printToFile(full);
    EXPECT_EQ(message,
              "Cannot print to file \"" + full.toStdString() + "\". No space left on device");
    EXPECT_EQ(QDir(folder.filePath("pelny")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"zapchaj"});
}

// The printer dialog's choices travel with the job: the server keeps them as the job's
// attributes. The queue is a cups-pdf printer whose description also offers two-sided printing
// (cups-pdf's own offers one side only, and the dialog then offers no choice).
struct DialogChoice {
    int copies;
    QPrinter::DuplexMode duplex;
    QPageSize::PageSizeId paper;
    const char* sides; // the job's "sides"
    QStringList media; // the job's "media": the printer description's name or the IPP one
};

class JobOptionsTest : public CupsPrintTest, public testing::WithParamInterface<DialogChoice> {};

INSTANTIATE_TEST_SUITE_P(Choices, JobOptionsTest,
                         testing::Values(DialogChoice{2,
                                                      QPrinter::DuplexLongSide,
                                                      QPageSize::A4,
                                                      "two-sided-long-edge",
                                                      {"A4", "iso_a4_210x297mm"}},
                                         DialogChoice{3,
                                                      QPrinter::DuplexShortSide,
                                                      QPageSize::A5,
                                                      "two-sided-short-edge",
                                                      {"A5", "iso_a5_148x210mm"}}));

// The duplex option as the PostScript Printer Description format defines it.
constexpr const char* kDuplexOption = R"(
*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
)";

TEST_P(JobOptionsTest, CopiesSidesAndPaperReachTheServer) {
    const DialogChoice choice = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString ppd = folder.filePath("dwustronna.ppd");
    QFile description(ppd);
    ASSERT_TRUE(description.open(QIODevice::WriteOnly));
    description.write(sample::ReadFileBytes("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd") +
                      kDuplexOption);
    description.close();
    Queue twoSided("Dwustronna", ppd);
    ASSERT_TRUE(twoSided.Created());
    const std::size_t before = CompletedJobs(twoSided.Name()).size();

    ReportPrinter printer(nullptr, [&](QWidget*, QPrinter& chosen) {
        chosen.setPrinterName(twoSided.Name());
        chosen.setCopyCount(choice.copies);
        chosen.setDuplex(choice.duplex);
        chosen.setPageSize(QPageSize(choice.paper));
        return true;
    });
    printer.Execute(*view_.document(), kJobTitle);

    const std::vector<CompletedJob> jobs = WaitForCompletedJobs(before + 1, twoSided.Name());
    ASSERT_EQ(jobs.size(), before + 1);
    std::map<QString, QString> job = sample::JobAttributes(jobs.back().id, twoSided.Name());
    EXPECT_EQ(job["copies"], QString::number(choice.copies));
    EXPECT_EQ(job["sides"], choice.sides);
    EXPECT_TRUE(choice.media.contains(job["media"])) << job["media"].toStdString();
}

// Run on a server of its own: the print server stops while the printer dialog is open.
TEST(CupsServerGone, JobFailsWithTheReason) {
    const pid_t server = qEnvironmentVariableIntValue("SCREWJACK_CUPSD_PID");
    ASSERT_GT(server, 0) << "run through cups-test-server.sh";
    ReportView view;
    sample::FillSampleReport(view);
    const std::string message = PrintMessage(*view.document(), "PDF", [&] {
        ASSERT_EQ(::kill(server, SIGTERM), 0);
        QElapsedTimer waited;
        waited.start();
        while (SchedulerRunning() && waited.elapsed() < 30000)
            QThread::msleep(100);
        ASSERT_FALSE(SchedulerRunning());
    });
    EXPECT_EQ(message, "Cannot print on printer \"PDF\". The print server \"" +
                           qEnvironmentVariable("CUPS_SERVER").toStdString() +
                           "\" cannot be reached");
}

} // namespace
