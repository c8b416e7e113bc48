#include "AppIcon.h"

#include <QDir>
#include <QString>

namespace screwjack {

QIcon AppIcon() {
    // Every image under :/icons is the same screw jack at another size; QIcon reads each size
    // from its file.
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"));
    for (const QString& name : icons.entryList({QStringLiteral("*.png")}, QDir::Files))
        icon.addFile(icons.filePath(name));
    return icon;
}

} // namespace screwjack
