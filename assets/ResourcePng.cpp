#include "ResourcePng.h"

#include <QImageReader>
#include <QPixmap>

#include <stdexcept>

namespace screwjack::assets {

QImage ReadResourcePng(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull()) {
        throw std::runtime_error("cannot read the image " + path.toStdString() + ": " +
                                 reader.errorString().toStdString());
    }
    return image;
}

QIcon ResourcePngIcon(const QString& path) {
    return QIcon(QPixmap::fromImage(ReadResourcePng(path)));
}

} // namespace screwjack::assets
