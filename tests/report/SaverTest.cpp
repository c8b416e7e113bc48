#include "ReportErrors.h"
#include "ReportSaver.h"
#include "ReportView.h"
#include "SafeFileWrite.h"
#include "SampleReport.h"
#include "SaveFileType.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <ostream>
#include <thread>
#include <vector>

using namespace screwjack::report;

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

TEST_F(SaveFailureTest, FullDevice) {
    ExpectSaveFails("/dev/full", 3, "Failed to Save Stream");
    // Plain text gets its extension: a link of that name leads to the full device.
    ASSERT_TRUE(QFile::link("/dev/full", InFolder("pelny.txt")));
    ExpectSaveFails(InFolder("pelny"), 1, "Failed to Save Stream");
    // The device is written, never replaced by a file.
    struct stat device {};
    ASSERT_EQ(::stat("/dev/full", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode));
    EXPECT_EQ(QFileInfo(InFolder("pelny.txt")).symLinkTarget(), "/dev/full");
}

// Runs the save in a child process, so a save that hangs cannot hang the test: the child
// reports the error's message (or "saved") back through a pipe; after the time limit it is
// killed and the answer is "timed out". As user "nobody" when asked, since root may write
// anywhere.
std::string MessageOfSaveInChild(const QString& fileName, ReportView& view, bool asNobody) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string message = "saved";
        if (asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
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
    pollfd answer{pipeEnds[0], POLLIN, 0};
    bool timedOut = false;
    char buffer[512];
    while (true) {
        if (::poll(&answer, 1, 10000) <= 0) {
            timedOut = true;
            break;
        }
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        message.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeEnds[0]);
    if (timedOut) ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return timedOut ? "timed out" : message;
}

TEST_F(SaveFailureTest, NoPermission) {
    ASSERT_TRUE(QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                          QFile::ReadOther | QFile::ExeOther));
    const QString path = InFolder("raport");
    EXPECT_EQ(MessageOfSaveInChild(path, view_, true),
              "Cannot create file \"" + path.toStdString() + ".txt\". Permission denied");
    QFile::setPermissions(folder_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SaveFailureTest, FifoWithoutAReaderIsRefusedAtOnceAndKept) {
    const QString path = InFolder("potok.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_EQ(MessageOfSaveInChild(InFolder("potok"), view_, false),
              "Cannot create file \"" + path.toStdString() + "\". No such device or address");
    struct stat node {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &node), 0);
    EXPECT_TRUE(S_ISFIFO(node.st_mode));
    EXPECT_EQ(FilesInFolder(), QStringList());
}

TEST_F(SaverTest, FifoWithAReaderGetsTheReport) {
    const QString path = InFolder("potok.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    QByteArray received;
    std::thread reader([&] {
        QFile fifo(path);
        if (fifo.open(QIODevice::ReadOnly)) received = fifo.readAll();
    });
    // The reader opens the FIFO soon; until then the save finds no reader and fails.
    bool saved = false;
    for (int attempt = 0; attempt < 100 && !saved; ++attempt) {
        try {
            Save(InFolder("potok"), 1);
            saved = true;
        } catch (const screwjack::report::EFCreateError&) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    reader.join();
    ASSERT_TRUE(saved);
    EXPECT_EQ(received, sample::ReadFileBytes(sample::TestDataPath("sample-report.txt")));
}

TEST_F(SaverTest, ReplacedFileKeepsItsPermissionsAndLinksKeepPointingAtIt) {
    const QString target = InFolder("raport.txt");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stary raport");
    old.close();
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(target, InFolder("ostatni.txt")));

    Save(InFolder("ostatni"), 1);
    const QByteArray report = sample::ReadFileBytes(sample::TestDataPath("sample-report.txt"));
    EXPECT_EQ(sample::ReadFileBytes(target), report);
    EXPECT_EQ(QFileInfo(InFolder("ostatni.txt")).symLinkTarget(), target);
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesInFolder(), (QStringList{"ostatni.txt", "raport.txt"}));
}

// A file with a second hard link is written in place, so both names see the new report; a
// shorter report over a longer one leaves exactly its own bytes.
TEST_F(SaverTest, HardLinkedFileKeepsItsLinksAndGetsExactlyTheNewBytes) {
    const QString target = InFolder("raport.txt");
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(200000, 'x'));
    old.close();
    ASSERT_EQ(::link(QFile::encodeName(target).constData(),
                     QFile::encodeName(InFolder("kopia.txt")).constData()),
              0);

    Save(InFolder("raport"), 1);
    const QByteArray report = sample::ReadFileBytes(sample::TestDataPath("sample-report.txt"));
    ASSERT_LT(report.size(), 200000);
    EXPECT_EQ(sample::ReadFileBytes(target), report);
    EXPECT_EQ(sample::ReadFileBytes(InFolder("kopia.txt")), report);
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_nlink, 2u);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"kopia.txt", "raport.txt"}));
}

// In a sticky folder writable by everyone (as /tmp), a link is followed only when it is the
// user's own or the folder owner's, as the kernel follows links there: another user's link
// could lead root's save anywhere. Needs root, to give the link to nobody.
TEST_F(SaveFailureTest, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs root";
    ASSERT_TRUE(QDir(folder_.path()).mkdir("wspolny"));
    ASSERT_EQ(::chmod(QFile::encodeName(InFolder("wspolny")).constData(), 01777), 0);
    const QString target = InFolder("cel.txt");
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("nietknięty");
    kept.close();
    const QString planted = InFolder("wspolny/obcy.txt");
    ASSERT_TRUE(QFile::link(target, planted));
    ASSERT_EQ(::lchown(QFile::encodeName(planted).constData(), 65534, 65534), 0);

    ExpectSaveFails(InFolder("wspolny/obcy"), 1,
                    "Cannot create file \"" + planted.toStdString() + "\". Permission denied");
    EXPECT_EQ(sample::ReadFileBytes(target), QByteArray("nietknięty"));
    EXPECT_EQ(QFileInfo(planted).symLinkTarget(), target);

    // The user's own link there is followed.
    ASSERT_TRUE(QFile::link(target, InFolder("wspolny/moj.txt")));
    Save(InFolder("wspolny/moj"), 1);
    EXPECT_EQ(sample::ReadFileBytes(target),
              sample::ReadFileBytes(sample::TestDataPath("sample-report.txt")));
}

// A small file system of the test's own, filled to the last byte. Mounting needs root (as in
// CI); elsewhere these tests are skipped.
class FullDiskTest : public SaveFailureTest {
  protected:
    void SetUp() override {
        SaveFailureTest::SetUp();
        mountPoint_ = QFile::encodeName(folder_.path());
        if (::mount("screwjack-test", mountPoint_.constData(), "tmpfs", 0, "size=64k,mode=0755") !=
            0)
            GTEST_SKIP() << "cannot mount a tmpfs (" << std::strerror(errno)
                         << "): the full-disk tests need root";
        mounted_ = true;
    }
    void TearDown() override {
        if (mounted_) ::umount2(mountPoint_.constData(), MNT_DETACH);
    }
    static void WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.flush());
    }
    // Takes every free byte left.
    void FillDisk() {
        const int descriptor = ::open(QFile::encodeName(InFolder("zapchaj")).constData(),
                                      O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(descriptor, 0);
        const QByteArray block(512, 'z');
        while (::write(descriptor, block.constData(), block.size()) > 0) {
        }
        while (::write(descriptor, block.constData(), 1) > 0) {
        }
        EXPECT_EQ(errno, ENOSPC);
        ::close(descriptor);
    }

    QByteArray mountPoint_;
    bool mounted_ = false;
};

TEST_F(FullDiskTest, FailedSaveLeavesTheOldFileByteForByte) {
    // Ends mid-word, as a cut-off save would.
    const QByteArray oldReport = QByteArray("Stary raport, który ma przetrwać.\r\n").repeated(40);
    for (const int type : {1, 3}) {
        const QString name = InFolder(type == 1 ? "raport.txt" : "raport");
        WriteFile(name, oldReport);
    }
    FillDisk();
    for (const int type : {1, 3}) {
        ExpectSaveFails(InFolder("raport"), type, "Failed to Save Stream");
        EXPECT_EQ(sample::ReadFileBytes(InFolder(type == 1 ? "raport.txt" : "raport")), oldReport);
    }
    const QStringList all = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(all, (QStringList{"raport", "raport.txt", "zapchaj"}));
}

TEST_F(FullDiskTest, FailedSaveUnderANewNameLeavesNoFile) {
    FillDisk();
    ExpectSaveFails(InFolder("nowy"), 2, "Failed to Save Stream");
    const QStringList all = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(all, QStringList{"zapchaj"});
}

// A link to a file that does not exist yet, on a full disk: the target is made whole in its own
// folder or not at all, by root and by nobody alike.
TEST_F(FullDiskTest, LinkToNothingYetOnAFullDiskLeavesNoFile) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir("nobody"));
    ASSERT_EQ(::chown(QFile::encodeName(InFolder("nobody")).constData(), 65534, 65534), 0);
    for (const QString& sub : {QStringLiteral("."), QStringLiteral("nobody")}) {
        ASSERT_TRUE(QFile::link(InFolder(sub + "/cel.txt"), InFolder(sub + "/link.txt")));
    }
    ASSERT_EQ(::lchown(QFile::encodeName(InFolder("nobody/link.txt")).constData(), 65534, 65534),
              0);
    const QByteArray replacement(20000, 'n');
    // The message of a save as nobody in a child, or "saved".
    const auto saveAsNobody = [&](const QString& path) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return std::string("no pipe");
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            std::string message = "saved";
            if (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
                ::setresuid(65534, 65534, 65534) != 0) {
                message = "cannot become nobody";
            } else {
                try {
                    WriteFileSafely(path, replacement);
                } catch (const EWriteError& error) {
                    message = error.Reason();
                } catch (const screwjack::Exception& error) {
                    message = error.Message();
                }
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
    };

    FillDisk();
    ExpectSaveFails(InFolder("link"), 1, "Failed to Save Stream");
    EXPECT_EQ(saveAsNobody(InFolder("nobody/link.txt")), std::strerror(ENOSPC));
    for (const QString& sub : {QStringLiteral("."), QStringLiteral("nobody")}) {
        struct stat none {};
        EXPECT_NE(::lstat(QFile::encodeName(InFolder(sub + "/cel.txt")).constData(), &none), 0)
            << sub.toStdString();
        EXPECT_EQ(QDir(InFolder(sub)).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  (sub == "." ? QStringList{"link.txt", "zapchaj"} : QStringList{"link.txt"}));
    }

    ASSERT_TRUE(QFile::remove(InFolder("zapchaj")));
    EXPECT_EQ(saveAsNobody(InFolder("nobody/link.txt")), "saved");
    EXPECT_EQ(sample::ReadFileBytes(InFolder("nobody/cel.txt")), replacement);
    Save(InFolder("link"), 1);
    EXPECT_EQ(sample::ReadFileBytes(InFolder("cel.txt")),
              sample::ReadFileBytes(sample::TestDataPath("sample-report.txt")));
}

// As a user (nobody) who may write the file but not create files in its folder: no temporary
// file can be made beside it, so the file is written in place, but only once its room is sure.
// On the full disk the save fails and the old file stays byte for byte; with room it succeeds.
TEST_F(FullDiskTest, AFileInAFolderTheUserMayNotWriteIsKeptOrWrittenWhole) {
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kNogroup = 65534;
    ASSERT_TRUE(QDir(folder_.path()).mkdir("wspolny"));
    const QString path = InFolder("wspolny/projekt.podnosnik");
    const QByteArray old = QByteArray("{\"stary\": \"projekt\"}\n").repeated(20);
    WriteFile(path, old);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNogroup), 0);
    const QByteArray replacement(20000, 'n');

    // 0: saved; 1: EWriteError with the system's reason for a full disk; 2: anything else.
    const auto saveAsNobody = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNogroup, kNogroup, kNogroup) != 0 ||
                ::setresuid(kNobody, kNobody, kNobody) != 0)
                ::_exit(3);
            try {
                WriteFileSafely(path, replacement);
                ::_exit(0);
            } catch (const screwjack::report::EWriteError& error) {
                ::_exit(error.Reason() == std::strerror(ENOSPC) ? 1 : 2);
            } catch (...) {
                ::_exit(2);
            }
        }
        int status = -1;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };

    FillDisk();
    EXPECT_EQ(saveAsNobody(), 1);
    EXPECT_EQ(sample::ReadFileBytes(path), old);
    EXPECT_EQ(QDir(InFolder("wspolny")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"projekt.podnosnik"});

    ASSERT_TRUE(QFile::remove(InFolder("zapchaj")));
    EXPECT_EQ(saveAsNobody(), 0);
    EXPECT_EQ(sample::ReadFileBytes(path), replacement);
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
