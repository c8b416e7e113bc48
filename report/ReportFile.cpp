#include "ReportFile.h"

#include "ReportErrors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

// Closes the descriptor on the way out of a failed write; a normal close is checked by hand.
class FileDescriptor {
  public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return descriptor_; }
    bool Close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

  private:
    int descriptor_;
};

void WriteAll(int descriptor, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(size));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw screwjack::EWriteError();
        data += written;
        size -= written;
    }
}

} // namespace

void WriteReportFile(const QString& path, const QByteArray& bytes) {
    const QByteArray nativePath = QFile::encodeName(path);
    FileDescriptor file(
        ::open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.Get() < 0) {
        const std::string reason = std::strerror(errno);
        throw screwjack::EFCreateError(QFileInfo(path).absoluteFilePath().toStdString(), reason);
    }
    WriteAll(file.Get(), bytes.constData(), bytes.size());
    if (!file.Close()) throw screwjack::EWriteError();
}
