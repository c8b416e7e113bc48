#include "SafeFileWrite.h"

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
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>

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

// The temporary file is removed unless it has taken the old file's place.
class TemporaryName {
  public:
    ~TemporaryName() {
        if (!name_.empty()) ::unlink(name_.c_str());
    }
    void Set(std::string name) { name_ = std::move(name); }
    const std::string& Get() const { return name_; }
    void Release() { name_.clear(); }

  private:
    std::string name_;
};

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
void WriteInPlace(const QString& path, const QByteArray& nativePath, const QByteArray& bytes,
                  int extraFlags = 0) {
    FileDescriptor file(
        ::open(nativePath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | extraFlags, 0666));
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

// Creates a new, empty file beside target under a hidden name of its own; the name is kept
// within the system's limit however long the target's name is.
int CreateTemporaryBeside(const std::string& target, TemporaryName& temporary) {
    const std::size_t nameStart = target.rfind('/') + 1; // 0 when there is no folder
    std::string stem = target.substr(0, nameStart);
    stem += '.';
    stem.append(target, nameStart, 200);
    stem += '.';
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = stem;
        for (int i = 0; i < 6; ++i)
            candidate +=
                "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)];
        // 0666 lets the umask decide a new file's permissions, as for any new file.
        const int descriptor =
            ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0) {
            temporary.Set(std::move(candidate));
            return descriptor;
        }
        if (errno != EEXIST) return -1;
    }
    errno = EEXIST;
    return -1;
}

// The path with symbolic links resolved, so that a link keeps pointing at the new content.
std::string ResolvedPath(const QByteArray& nativePath) {
    char* resolved = ::realpath(nativePath.constData(), nullptr);
    if (!resolved) return nativePath.toStdString();
    std::string path(resolved);
    std::free(resolved);
    return path;
}

} // namespace

void WriteFileSafely(const QString& path, const QByteArray& bytes) {
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat existing {};
    bool exists = ::stat(nativePath.constData(), &existing) == 0;
    if (!exists && errno != ENOENT) ThrowCannotCreate(path, errno);
    if (!exists) {
        // A symbolic link to nothing yet: writing through it creates its target, as before.
        struct stat link {};
        if (::lstat(nativePath.constData(), &link) == 0) {
            WriteInPlace(path, nativePath, bytes, O_CREAT | O_TRUNC);
            return;
        }
    }
    if (exists && S_ISDIR(existing.st_mode)) ThrowCannotCreate(path, EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) {
        WriteInPlace(path, nativePath, bytes);
        return;
    }
    // A file the user may not write to is not replaced behind its back.
    if (exists && ::access(nativePath.constData(), W_OK) != 0) ThrowCannotCreate(path, errno);

    const std::string target = exists ? ResolvedPath(nativePath) : nativePath.toStdString();
    TemporaryName temporary;
    FileDescriptor file(CreateTemporaryBeside(target, temporary));
    if (file.Get() < 0) {
        const int error = errno;
        // A folder the user may not create files in, holding a file the user may write: the
        // file is written in place, as the only way to save there at all.
        if (exists && (error == EACCES || error == EPERM || error == EROFS)) {
            OverwriteReserved(path, target, bytes);
            return;
        }
        ThrowCannotCreate(path, error);
    }
    if (exists) {
        ::fchmod(file.Get(), existing.st_mode & 07777);
        // Only root may give the file to its old owner; anyone else keeps it as their own.
        if (::fchown(file.Get(), existing.st_uid, existing.st_gid) != 0) {
        }
    }
    WriteAll(file.Get(), bytes);
    // A full disk may show itself only when the data reaches it.
    if (::fsync(file.Get()) != 0 && errno != EINVAL && errno != ENOSYS)
        throw EWriteError(SystemReason(errno));
    if (!file.Close()) throw EWriteError(SystemReason(errno));
    if (::rename(temporary.Get().c_str(), target.c_str()) != 0) ThrowCannotCreate(path, errno);
    temporary.Release();
}

} // namespace screwjack::report
