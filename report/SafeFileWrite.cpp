#include "SafeFileWrite.h"

#include "ReportErrors.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

void WriteFileSafely(const QString& path, const QByteArray& bytes) {
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    const auto cannotCreate = [&](const std::string& reason) {
        return screwjack::EFCreateError(fullPath.toStdString(), reason);
    };
    // In the system's words, as when the report is saved over a folder.
    if (QFileInfo(path).isDir()) throw cannotCreate(std::strerror(EISDIR));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw cannotCreate(file.errorString().toStdString());
    // commit() does not notice a failure of the buffered bytes' last write (Qt 6.4), so they
    // are flushed and checked first; the old file is then left alone.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        throw screwjack::EWriteError();
    }
    if (!file.commit()) {
        if (file.error() == QFileDevice::RenameError)
            throw cannotCreate(file.errorString().toStdString());
        throw screwjack::EWriteError();
    }
}
