#include "SafeFileWrite.h"

#include "NewFileBeside.h"
#include "ReportErrors.h"

#include "Exceptions.h"
#include "FileDescriptor.h"
#include "SystemReason.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace screwjack::report {

// Done by hand rather than with QSaveFile: that replaces a device such as /dev/full with a
// regular file when it may (as root), blocks on a FIFO without a reader, and words its failures
// in its own texts where the messages need the system's.
namespace {

using screwjack::FileDescriptor;

using screwjack::SystemReason;

[[noreturn]] void ThrowCannotCreate(const QString& path, int error) {
    throw EFCreateError(QFileInfo(path).absoluteFilePath().toStdString(), SystemReason(error));
}

void WriteAll(int descriptor, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype size = bytes.size();
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw EWriteError(SystemReason(errno));
        if (written == 0) throw EWriteError(SystemReason(EIO));
        data += written;
        size -= written;
    }
}

// A write into a pipe or a device that has taken all it can for now: the event loop waits for
// room, and from half a second on a progress dialog shows, whose "Anuluj" abandons the write.
class WaitForRoom {
  public:
    WaitForRoom(int descriptor, const QString& path, qsizetype total)
        : descriptor_(descriptor), path_(path), total_(total) {
        started_.start();
    }

    // Returns once the descriptor takes more, or when the dialog is due; throws EAbort when the
    // user cancels.
    void Wait(qsizetype written) {
        const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
        if (!progress_ && widgets && started_.elapsed() >= kDialogDelayMs) ShowDialog();
        QEventLoop loop;
        QSocketNotifier room(descriptor_, QSocketNotifier::Write);
        QObject::connect(&room, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        QTimer dialogDue;
        dialogDue.setSingleShot(true);
        QObject::connect(&dialogDue, &QTimer::timeout, &loop, &QEventLoop::quit);
        if (progress_) {
            progress_->setValue(
                static_cast<int>(written * kSteps / std::max<qsizetype>(1, total_)));
            QObject::connect(progress_.get(), &QProgressDialog::canceled, &loop, &QEventLoop::quit);
        } else if (widgets) {
            dialogDue.start(static_cast<int>(kDialogDelayMs - started_.elapsed()));
        }
        // Until the dialog shows, nothing the user does reaches the windows; once it does, it is
        // modal, and its button is all that takes input.
        loop.exec(progress_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        if (progress_ && progress_->wasCanceled()) throw screwjack::EAbort();
    }

  private:
    static constexpr qint64 kDialogDelayMs = 500;
    static constexpr int kSteps = 1000;

    void ShowDialog() {
        progress_ = std::make_unique<QProgressDialog>(
            QStringLiteral("Zapisywanie pliku „%1”…").arg(QFileInfo(path_).absoluteFilePath()),
            QStringLiteral("Anuluj"), 0, kSteps, QApplication::activeWindow());
        progress_->setObjectName(QStringLiteral("slowWriteProgress"));
        progress_->setWindowTitle(QStringLiteral("Zapisywanie"));
        progress_->setWindowModality(Qt::ApplicationModal);
        progress_->setAutoClose(false);
        progress_->setAutoReset(false);
        progress_->setMinimumDuration(0);
        progress_->show();
    }

    int descriptor_;
    QString path_;
    qsizetype total_;
    QElapsedTimer started_;
    std::unique_ptr<QProgressDialog> progress_;
};

// Writes everything to a descriptor that may take it bit by bit (O_NONBLOCK), waiting in the
// event loop whenever it takes nothing.
void WriteAllWaiting(int descriptor, const QString& path, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype written = 0;
    std::unique_ptr<WaitForRoom> waiting;
    while (written < bytes.size()) {
        const ssize_t count =
            ::write(descriptor, data + written, static_cast<size_t>(bytes.size() - written));
        if (count > 0) {
            written += count;
        } else if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waiting) waiting = std::make_unique<WaitForRoom>(descriptor, path, bytes.size());
            waiting->Wait(written);
        } else if (count < 0 && errno != EINTR) {
            throw EWriteError(SystemReason(errno));
        } else if (count == 0) {
            throw EWriteError(SystemReason(EIO));
        }
    }
}

// A FIFO or device: written where it is. O_NONBLOCK keeps a FIFO without a reader from
// blocking the open (it fails with ENXIO instead) and the writes from freezing the window.
void WriteInPlace(const QString& path, const std::string& target, const QByteArray& bytes) {
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) ThrowCannotCreate(path, errno);
    WriteAllWaiting(file.Get(), path, bytes);
    if (!file.Close()) throw EWriteError(SystemReason(errno));
}

// An existing file overwritten where it is, when no new file can be made beside it. The space
// the new content needs is reserved first, so that a full disk refuses the save before a byte
// of the old content is touched; a file system that cannot reserve space refuses it too.
void OverwriteReserved(const QString& path, const std::string& target, const QByteArray& bytes) {
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC));
    if (file.Get() < 0) ThrowCannotCreate(path, errno);
    if (!bytes.isEmpty() &&
        ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0)
        throw EWriteError(SystemReason(errno));
    WriteAll(file.Get(), bytes);
    if (::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0)
        throw EWriteError(SystemReason(errno));
    if (::fsync(file.Get()) != 0 && errno != EINVAL && errno != ENOSYS)
        throw EWriteError(SystemReason(errno));
    if (!file.Close()) throw EWriteError(SystemReason(errno));
}

// The folder part of a path with its closing slash ("" for a bare name), and the name.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {"", path};
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// A symbolic link is followed only where the kernel itself would follow it (its
// fs.protected_symlinks): in a folder that is sticky and writable by everyone, such as /tmp, only
// a link of the user's own or of the folder's owner. Anyone may plant a link there pointing
// anywhere, and root saving through it would replace the file it names.
void RequireFollowable(const QString& path, const std::string& link, const struct stat& linkStat) {
    const std::string folder = SplitPath(link).first;
    struct stat parent {};
    if (::stat(folder.empty() ? "." : folder.c_str(), &parent) != 0) ThrowCannotCreate(path, errno);
    const bool sharedSticky = (parent.st_mode & S_ISVTX) && (parent.st_mode & S_IWOTH);
    if (sharedSticky && linkStat.st_uid != ::geteuid() && linkStat.st_uid != parent.st_uid)
        ThrowCannotCreate(path, EACCES);
}

// The name the content goes to: the path itself, or the file its symbolic links lead to, which
// need not exist yet. The links are read one by one (a relative one from its own folder), so
// that the folders on the way go through the kernel's own lookup, with its checks.
std::string FollowLinks(const QString& path, std::string name) {
    constexpr int kMostLinks = 40; // the kernel's MAXSYMLINKS
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat link {};
        if (::lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return name;
        RequireFollowable(path, name, link);
        std::string to(static_cast<std::size_t>(std::max<off_t>(link.st_size, 0)) + PATH_MAX, '\0');
        const ssize_t length = ::readlink(name.c_str(), to.data(), to.size());
        if (length < 0) ThrowCannotCreate(path, errno);
        to.resize(static_cast<std::size_t>(length));
        if (to.empty()) ThrowCannotCreate(path, ENOENT);
        name = to.front() == '/' ? to : SplitPath(name).first + to;
    }
    ThrowCannotCreate(path, ELOOP);
}

// A regular file, or a new name, given the content whole: a new file in the target's folder,
// written and synced, then put in the target's place, and the folder synced so that the rename
// itself survives a power cut. Nothing is ever left half-written under the target's name.
void ReplaceWhole(const QString& path, const std::string& target, const struct stat* existing,
                  const QByteArray& bytes) {
    const auto [folderPart, name] = SplitPath(target);
    FileDescriptor folder(
        ::open(folderPart.empty() ? "." : folderPart.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() < 0) ThrowCannotCreate(path, errno);
    // A replaced file's permissions, or those the umask leaves of 0666 for a new one; the
    // special bits only once the owner is set, which would clear them.
    const mode_t mode = existing ? existing->st_mode & 07777 : 0666;
    NewFileBeside file(folder.Get(), name, mode & 0777);
    if (file.Get() < 0) {
        const int error = errno;
        // A folder the user may not create files in, holding a file the user may write: the
        // file is written in place, as the only way to save there at all.
        if (existing && (error == EACCES || error == EPERM || error == EROFS)) {
            OverwriteReserved(path, target, bytes);
            return;
        }
        ThrowCannotCreate(path, error);
    }
    if (existing) {
        // Only root may give the file to its old owner; anyone else keeps it as their own.
        if (::fchown(file.Get(), existing->st_uid, existing->st_gid) != 0) {
        }
        ::fchmod(file.Get(), mode);
    }
    WriteAll(file.Get(), bytes);
    // A full disk may show itself only when the data reaches it.
    if (::fsync(file.Get()) != 0 && errno != EINVAL && errno != ENOSYS)
        throw EWriteError(SystemReason(errno));
    if (!file.TakeThePlace()) ThrowCannotCreate(path, errno);
    if (::fsync(folder.Get()) != 0 && errno != EINVAL && errno != ENOSYS)
        throw EWriteError(SystemReason(errno));
    if (!file.Close()) throw EWriteError(SystemReason(errno));
}

} // namespace

void WriteFileSafely(const QString& path, const QByteArray& bytes) {
    const std::string target = FollowLinks(path, QFile::encodeName(path).toStdString());
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (!exists && errno != ENOENT) ThrowCannotCreate(path, errno);
    if (exists && S_ISDIR(existing.st_mode)) ThrowCannotCreate(path, EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) {
        WriteInPlace(path, target, bytes);
        return;
    }
    // A file the user may not write to is not replaced behind its back.
    if (exists && ::access(target.c_str(), W_OK) != 0) ThrowCannotCreate(path, errno);
    // A file with several hard links is written where it is, as careful editors do, so that
    // every one of its names sees the new content; its room is reserved first, so that a full
    // disk leaves it as it was.
    if (exists && existing.st_nlink > 1) {
        OverwriteReserved(path, target, bytes);
        return;
    }
    ReplaceWhole(path, target, exists ? &existing : nullptr, bytes);
}

} // namespace screwjack::report
