#include "PdfTools.h"
#include "ReportErrors.h"
#include "ReportPdfExport.h"
#include "ReportPrinting.h"
#include "ReportView.h"
#include "SafeFileWrite.h"
#include "SampleReport.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QTemporaryDir>
#include <QTextBlock>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace screwjack::report;

namespace {

const QString kTitle = QStringLiteral("Podnośnik — raport obliczeń");
constexpr double kMarginPoints = 20 / 25.4 * 72; // 20 mm
constexpr double kA4Width = 595.28, kA4Height = 841.89;

ReportDocumentHeading Heading() {
    return {kTitle,
            QStringLiteral("podnośnik-3"),
            QDateTime(QDate(2026, 3, 1), QTime(9, 30)),
            {{QStringLiteral("Wysokość podnośnika h"), QStringLiteral("325 mm")},
             {QStringLiteral("Udźwig Q"), QStringLiteral("20 kN")},
             {QStringLiteral("kr"), QStringLiteral("18 kN/cm²")}}};
}

class ExportTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString InFolder(const QString& name) const { return folder_.filePath(name); }
    QStringList FilesInFolder() const { return QDir(folder_.path()).entryList(QDir::Files); }

    static QStringList Lines(const QTextDocument& report) {
        QStringList lines;
        for (QTextBlock block = report.firstBlock(); block.isValid(); block = block.next())
            if (!block.text().trimmed().isEmpty()) lines << block.text().trimmed();
        return lines;
    }

    static void WriteBytes(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The message of the exception the call throws, or "" when it throws none.
    template <class Call>
    static std::string FailureOf(Call call) {
        try {
            call();
        } catch (const screwjack::Exception& error) {
            return error.Message();
        }
        return {};
    }

    QTemporaryDir folder_;
    ReportView view_;
};

// A titled A4 page: the title, the design, the date and the inputs over the report in its
// colours, within 20 mm margins, numbered.
TEST_F(ExportTest, PdfIsATitledDocumentWithTheInputsAndTheReport) {
    sample::FillSampleReport(view_);
    const QString pdf = InFolder("raport.pdf");
    ExportReportPdf(*view_.document(), pdf, Heading());

    EXPECT_EQ(sample::PdfPageCount(pdf), 1);
    EXPECT_EQ(sample::PdfTitle(pdf), kTitle);
    EXPECT_NEAR(sample::PdfPageWidth(pdf), kA4Width, 0.5);
    const QStringList lines = sample::PdfTextLines(pdf);
    ASSERT_GT(lines.size(), 6);
    EXPECT_EQ(lines.first(), kTitle);
    const QString text = lines.join('\n');
    for (const char* expected : {"Projekt: podnośnik-3", "Data: 01.03.2026, 09:30",
                                 "Wysokość podnośnika h", "325 mm", "18 kN/cm²", "strona 1 z 1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The report's lines follow, whole and in order, each once.
    const QStringList report = Lines(*view_.document());
    const qsizetype first = lines.indexOf(report.first());
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines.mid(first, report.size()), report);

    for (const sample::WordBox& box : sample::PdfWordBoxes(pdf)) {
        EXPECT_GE(box.xMin, kMarginPoints - 0.5) << box.word.toStdString();
        EXPECT_LE(box.xMax, kA4Width - kMarginPoints + 0.5) << box.word.toStdString();
        EXPECT_GE(box.yMin, kMarginPoints - 0.5) << box.word.toStdString();
        EXPECT_LE(box.yMax, kA4Height - kMarginPoints + 0.5) << box.word.toStdString();
    }
    const QImage page = sample::PdfFirstPageImage(pdf);
    EXPECT_GT(sample::PixelsOfColour(page, 0x008000), 100);
    EXPECT_GT(sample::PixelsOfColour(page, 0xFF0000), 100);
    EXPECT_EQ(FilesInFolder(), QStringList{"raport.pdf"});
}

// A report of several pages: each page numbered, no line on two pages or lost at a break.
TEST_F(ExportTest, LongReportBreaksBetweenLines) {
    for (int run = 0; run < 4; ++run)
        sample::FillSampleReport(view_);
    const QString pdf = InFolder("dlugi.pdf");
    ExportReportPdf(*view_.document(), pdf, Heading());
    const int pages = sample::PdfPageCount(pdf);
    ASSERT_GE(pages, 2);
    QStringList all;
    for (int page = 1; page <= pages; ++page) {
        QStringList lines = sample::PdfTextLines(pdf, page);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.takeLast(), QStringLiteral("strona %1 z %2").arg(page).arg(pages));
        all << lines;
    }
    const QStringList report = Lines(*view_.document());
    const qsizetype first = all.indexOf(report.first());
    ASSERT_GE(first, 0);
    EXPECT_EQ(all.mid(first).join('\n').toStdString(), report.join('\n').toStdString());
}

TEST_F(ExportTest, AnExistingFileIsReplacedAndAMissingFolderNamed) {
    const QString pdf = InFolder("raport.pdf");
    WriteBytes(pdf, "stary plik");
    ExportReportPdf(*view_.document(), pdf, Heading());
    EXPECT_TRUE(sample::ReadFileBytes(pdf).startsWith("%PDF-"));

    const QString nowhere = InFolder("brak/raport.pdf");
    EXPECT_EQ(FailureOf([&] { ExportReportPdf(*view_.document(), nowhere, Heading()); }),
              "Cannot create file \"" + nowhere.toStdString() + "\". No such file or directory");
}

TEST_F(ExportTest, SafeWriteReplacesAFileAndKeepsItsPermissions) {
    const QString path = InFolder("projekt.podnosnik");
    WriteBytes(path, "stary");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
    WriteFileSafely(path, "nowy");
    EXPECT_EQ(sample::ReadFileBytes(path), "nowy");
    EXPECT_EQ(QFile::permissions(path),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(FilesInFolder(), QStringList{"projekt.podnosnik"});

    ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.podnosnik"));
    const QString folder = InFolder("folder.podnosnik");
    EXPECT_EQ(FailureOf([&] { WriteFileSafely(folder, "nowy"); }),
              "Cannot create file \"" + folder.toStdString() + "\". Is a directory");
}

// A write that fails half way, as on a full disk: the child process may write no more than
// 100 bytes into any file. The old file must stay as it was, with nothing left beside it.
TEST_F(ExportTest, SafeWriteThatFailsLeavesTheOldFileWhole) {
    const QString path = InFolder("projekt.podnosnik");
    const QByteArray old(300, 'o');
    WriteBytes(path, old);

    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const std::string message =
            FailureOf([&] { WriteFileSafely(path, QByteArray(4000, 'n')); });
        ::_exit(message == screwjack::report::kWriteErrorMessage ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no \"Failed to Save Stream\"";
    EXPECT_EQ(sample::ReadFileBytes(path), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"projekt.podnosnik"});
}

} // namespace
