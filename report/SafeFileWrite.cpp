#include "SafeFileWrite.h"

#include "ReportErrors.h"

#include <QFileInfo>
#include <QSaveFile>

void WriteFileSafely(const QString& path, const QByteArray& bytes) {
    const auto cannotCreate = [&](const QSaveFile& file) {
        return screwjack::EFCreateError(QFileInfo(path).absoluteFilePath().toStdString(),
                                        file.errorString().toStdString());
    };
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw cannotCreate(file);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        throw screwjack::EWriteError();
    }
    if (!file.commit()) {
        if (file.error() == QFileDevice::RenameError) throw cannotCreate(file);
        throw screwjack::EWriteError();
    }
}
