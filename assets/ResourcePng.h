#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace screwjack::assets {

// A PNG of the program's resources, read by Qt's built-in PNG reader alone. Letting QImage or
// QIcon pick the reader probes every image format plugin installed, which loads them all (GIF,
// ICO, JPEG, and libjpeg with it) before the window is first painted. Throws std::runtime_error
// when the resource is missing or is no PNG: a fault of the build.
QImage ReadResourcePng(const QString& path);

// The same as an icon, for a button's glyph.
QIcon ResourcePngIcon(const QString& path);

} // namespace screwjack::assets
