#include "SaveFileType.h"

#include "Exceptions.h"

#include <string>

namespace screwjack::report {

const SaveFileType& SaveFileTypeAt(int filterIndex) {
    if (filterIndex < 1 || filterIndex > static_cast<int>(kSaveFileTypes.size()))
        throw screwjack::Exception("No file type " + std::to_string(filterIndex));
    return kSaveFileTypes[static_cast<std::size_t>(filterIndex - 1)];
}

QString SaveFileName(const QString& chosenName, const SaveFileType& type) {
    const QString extension = QString::fromLatin1(type.extension);
    if (chosenName.endsWith(extension, Qt::CaseInsensitive)) return chosenName;
    return chosenName + extension;
}

} // namespace screwjack::report
