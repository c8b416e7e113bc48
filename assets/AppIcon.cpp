#include "AppIcon.h"

#include "ResourcePng.h"

#include <QPixmap>

namespace screwjack::assets {

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        icon.addPixmap(QPixmap::fromImage(
            ReadResourcePng(QStringLiteral(":/icons/screwjack-%1.png").arg(size))));
    }
    return icon;
}

} // namespace screwjack::assets
