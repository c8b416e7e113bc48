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

namespace {

const QString kTitle = QStringLiteral("Podnośnik");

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

TEST_F(ExportTest, PdfHoldsTheReportWithItsTitleAndColours) {
    sample::FillSampleReport(view_);
    const QString pdf = InFolder("raport.pdf");
    ExportReportPdf(*view_.document(), pdf, kTitle);

    EXPECT_EQ(sample::PdfPageCount(pdf), 1);
    EXPECT_EQ(sample::PdfTitle(pdf), kTitle);
    EXPECT_EQ(sample::PdfTextLines(pdf), Lines(*view_.document()));
    EXPECT_NEAR(sample::PdfPageWidth(pdf), 595.3, 0.5); // A4
    const QImage page = sample::PdfFirstPageImage(pdf);
    int green = 0, red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            green += (page.pixel(x, y) & 0xFFFFFF) == 0x008000;
            red += (page.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
        }
    EXPECT_GT(green, 100);
    EXPECT_GT(red, 100);
    EXPECT_EQ(FilesInFolder(), QStringList{"raport.pdf"});
}

TEST_F(ExportTest, PdfIsLaidOutAsPrintingLaysOutThePage) {
    sample::FillSampleReport(view_);
    const QString exported = InFolder("eksport.pdf");
    ExportReportPdf(*view_.document(), exported, kTitle);

    const QString printed = InFolder("wydruk.pdf");
    QFile file(printed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ReportPdf(*view_.document(),
                         QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                         1200, kTitle));
    file.close();

    const std::vector<sample::WordBox> exportedWords = sample::PdfWordBoxes(exported);
    const std::vector<sample::WordBox> printedWords = sample::PdfWordBoxes(printed);
    ASSERT_EQ(exportedWords.size(), printedWords.size());
    ASSERT_GT(exportedWords.size(), 50u);
    for (std::size_t i = 0; i < exportedWords.size(); ++i) {
        EXPECT_EQ(exportedWords[i].word, printedWords[i].word);
        EXPECT_DOUBLE_EQ(exportedWords[i].xMin, printedWords[i].xMin);
        EXPECT_DOUBLE_EQ(exportedWords[i].yMin, printedWords[i].yMin);
    }
}

TEST_F(ExportTest, AnExistingFileIsReplacedAndAMissingFolderNamed) {
    const QString pdf = InFolder("raport.pdf");
    WriteBytes(pdf, "stary plik");
    ExportReportPdf(*view_.document(), pdf, kTitle);
    EXPECT_TRUE(sample::ReadFileBytes(pdf).startsWith("%PDF-"));

    const QString nowhere = InFolder("brak/raport.pdf");
    EXPECT_EQ(FailureOf([&] { ExportReportPdf(*view_.document(), nowhere, kTitle); }),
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
        ::_exit(message == screwjack::kWriteErrorMessage ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no \"Failed to Save Stream\"";
    EXPECT_EQ(sample::ReadFileBytes(path), old);
    EXPECT_EQ(FilesInFolder(), QStringList{"projekt.podnosnik"});
}

} // namespace
