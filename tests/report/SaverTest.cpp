#include "ReportErrors.h"
#include "ReportSaver.h"
#include "ReportView.h"
#include "SampleReport.h"
#include "SaveFileType.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <vector>

namespace {

// Stands in for the save dialog: records what it is offered and returns the queued answers.
class ScriptedDialog {
  public:
    void Answer(std::optional<SaveDialogChoice> choice) { answers_.push_back(std::move(choice)); }
    ReportSaver::DialogStep Step() {
        return [this](QWidget*, const SaveDialogChoice& offered) {
            offered_.push_back(offered);
            auto answer = answers_.at(offered_.size() - 1);
            return answer;
        };
    }
    const std::vector<SaveDialogChoice>& Offered() const { return offered_; }

  private:
    std::vector<std::optional<SaveDialogChoice>> answers_;
    std::vector<SaveDialogChoice> offered_;
};

class SaverTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        sample::FillSampleReport(view_);
    }
    QString InFolder(const QString& name) const { return folder_.filePath(name); }
    void Save(const QString& fileName, int filterIndex) {
        dialog_.Answer(SaveDialogChoice{fileName, filterIndex});
        saver_.Execute(*view_.document());
    }
    QStringList FilesInFolder() const {
        QStringList files = QDir(folder_.path()).entryList(QDir::Files);
        files.sort();
        return files;
    }

    QTemporaryDir folder_;
    ReportView view_;
    ScriptedDialog dialog_;
    ReportSaver saver_{nullptr, dialog_.Step()};
};

TEST_F(SaverTest, TypesOneAndTwoSavePlainTextAndTypeThreeRtf) {
    Save(InFolder("raport"), 1);
    Save(InFolder("raport"), 2);
    Save(InFolder("raport"), 3);

    EXPECT_EQ(FilesInFolder(), (QStringList{"raport", "raport.doc", "raport.txt"}));
    const QByteArray plainText = sample::ReadFileBytes(sample::TestDataPath("sample-report.txt"));
    EXPECT_EQ(sample::ReadFileBytes(InFolder("raport.txt")), plainText);
    EXPECT_EQ(sample::ReadFileBytes(InFolder("raport.doc")), plainText);
    EXPECT_EQ(sample::ReadFileBytes(InFolder("raport")),
              sample::ReadFileBytes(sample::TestDataPath("sample-report.rtf")));
}

TEST_F(SaverTest, DialogOffersTheLastNameAndTypeAndACancelKeepsThem) {
    dialog_.Answer(std::nullopt);
    saver_.Execute(*view_.document());
    Save(InFolder("raport"), 3);
    dialog_.Answer(std::nullopt);
    saver_.Execute(*view_.document());
    Save(InFolder("wyniki.txt"), 1);
    dialog_.Answer(std::nullopt);
    saver_.Execute(*view_.document());

    const std::vector<SaveDialogChoice>& offered = dialog_.Offered();
    ASSERT_EQ(offered.size(), 5u);
    // First save: no name, type 1. Later: the name as the dialog returned it, without the
    // appended extension, and the type.
    for (std::size_t i : {0, 1}) {
        EXPECT_EQ(offered[i].fileName, "");
        EXPECT_EQ(offered[i].filterIndex, 1);
    }
    for (std::size_t i : {2, 3}) {
        EXPECT_EQ(offered[i].fileName, InFolder("raport"));
        EXPECT_EQ(offered[i].filterIndex, 3);
    }
    EXPECT_EQ(offered[4].fileName, InFolder("wyniki.txt"));
    EXPECT_EQ(offered[4].filterIndex, 1);
    EXPECT_EQ(FilesInFolder(), (QStringList{"raport", "wyniki.txt"}));
}

TEST_F(SaverTest, ReplacesAnExistingFileWithoutAsking) {
    QFile old(InFolder("raport.txt"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();

    Save(InFolder("raport.txt"), 1);
    EXPECT_EQ(sample::ReadFileBytes(InFolder("raport.txt")),
              sample::ReadFileBytes(sample::TestDataPath("sample-report.txt")));
}

TEST_F(SaverTest, EmptyReportGivesAnEmptyTextFile) {
    view_.ClearReport();
    Save(InFolder("pusty"), 2);
    EXPECT_EQ(sample::ReadFileBytes(InFolder("pusty.doc")), QByteArray());
}

struct FileNameCase {
    const char* chosen;
    int filterIndex;
    const char* saved;
};

void PrintTo(const FileNameCase& c, std::ostream* out) {
    *out << c.chosen << " as type " << c.filterIndex;
}

class FileNameTest : public testing::TestWithParam<FileNameCase> {};

INSTANTIATE_TEST_SUITE_P(Names, FileNameTest,
                         testing::Values(FileNameCase{"raport", 1, "raport.txt"},
                                         FileNameCase{"raport.txt", 1, "raport.txt"},
                                         FileNameCase{"raport.TXT", 1, "raport.TXT"},
                                         FileNameCase{"raport.doc", 1, "raport.doc.txt"},
                                         FileNameCase{"raport.txt.bak", 1, "raport.txt.bak.txt"},
                                         FileNameCase{"raport", 2, "raport.doc"},
                                         FileNameCase{"raport.Doc", 2, "raport.Doc"},
                                         FileNameCase{"raport.txt", 2, "raport.txt.doc"},
                                         FileNameCase{"raport", 3, "raport"},
                                         FileNameCase{"raport.rtf", 3, "raport.rtf"},
                                         FileNameCase{"raport.txt", 3, "raport.txt"}));

TEST_P(FileNameTest, ExtensionIsAppendedUnlessTheNameEndsWithIt) {
    EXPECT_EQ(
        SaveFileName(QString::fromUtf8(GetParam().chosen), SaveFileTypeAt(GetParam().filterIndex)),
        QString::fromUtf8(GetParam().saved));
}

TEST_F(SaverTest, FileOnDiskCarriesTheExtensionOnce) {
    Save(InFolder("raport.txt"), 1);
    Save(InFolder("raport.TXT.doc"), 2);
    EXPECT_EQ(FilesInFolder(), (QStringList{"raport.TXT.doc", "raport.txt"}));
}

// Saving must fail with the exact message and leave the report as it was.
class SaveFailureTest : public SaverTest {
  protected:
    void ExpectSaveFails(const QString& fileName, int filterIndex, const std::string& message) {
        const QString before = view_.document()->toHtml();
        try {
            Save(fileName, filterIndex);
            ADD_FAILURE() << "no error for " << fileName.toStdString();
        } catch (const screwjack::Exception& error) {
            EXPECT_EQ(error.Message(), message);
        }
        EXPECT_EQ(view_.document()->toHtml(), before);
    }
};

TEST_F(SaveFailureTest, MissingFolder) {
    const QString path = InFolder("brak/raport");
    ExpectSaveFails(path, 1,
                    "Cannot create file \"" + path.toStdString() +
                        ".txt\". No such file or directory");
}

TEST_F(SaveFailureTest, RelativeNameIsReportedWithItsFullPath) {
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder_.path()));
    ExpectSaveFails("brak/raport", 3,
                    "Cannot create file \"" + InFolder("brak/raport").toStdString() +
                        "\". No such file or directory");
    QDir::setCurrent(current);
}

TEST_F(SaveFailureTest, FolderInTheWay) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir("raport.txt"));
    ExpectSaveFails(InFolder("raport.txt"), 1,
                    "Cannot create file \"" + InFolder("raport.txt").toStdString() +
                        "\". Is a directory");
}

TEST_F(SaveFailureTest, FullDisk) {
    ExpectSaveFails("/dev/full", 3, "Failed to Save Stream");
    // Plain text gets its extension: a link of that name leads to the full device.
    ASSERT_TRUE(QFile::link("/dev/full", InFolder("pelny.txt")));
    ExpectSaveFails(InFolder("pelny"), 1, "Failed to Save Stream");
}

// Root may write anywhere, so the save runs in a child process as user "nobody"; it reports
// the error's message back through a pipe.
std::string MessageOfUnprivilegedSave(const QString& fileName, ReportView& view) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string message = "saved";
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            message = "cannot become nobody";
        else
            try {
                ReportSaver saver(nullptr, [&](QWidget*, const SaveDialogChoice&) {
                    return std::optional<SaveDialogChoice>({fileName, 1});
                });
                saver.Execute(*view.document());
            } catch (const screwjack::Exception& error) {
                message = error.Message();
            }
        const ssize_t written = ::write(pipeEnds[1], message.data(), message.size());
        ::_exit(written == static_cast<ssize_t>(message.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return message;
}

TEST_F(SaveFailureTest, NoPermission) {
    ASSERT_TRUE(QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
    const QString path = InFolder("raport");
    EXPECT_EQ(MessageOfUnprivilegedSave(path, view_),
              "Cannot create file \"" + path.toStdString() + ".txt\". Permission denied");
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// The user who mistyped a folder gets the name and type back to correct them, not an empty
// dialog: the choice is remembered even when writing it failed.
TEST_F(SaveFailureTest, NextDialogOffersTheChoiceThatFailed) {
    const QString path = InFolder("brak/raport");
    ExpectSaveFails(path, 3,
                    "Cannot create file \"" + path.toStdString() + "\". No such file or directory");
    dialog_.Answer(std::nullopt);
    saver_.Execute(*view_.document());

    const std::vector<SaveDialogChoice>& offered = dialog_.Offered();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1].fileName, path);
    EXPECT_EQ(offered[1].filterIndex, 3);
}
