#include "RecentDesigns.h"

#include "UserSettings.h"

#include <QFileInfo>
#include <QSettings>

namespace screwjack::ui {

namespace {

const QString kKey = QStringLiteral("recentDesigns");

QStringList Existing(const QStringList& paths) {
    QStringList existing;
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile() && !existing.contains(path)) existing.append(path);
    }
    return existing.mid(0, RecentDesigns::kLimit);
}

} // namespace

QStringList RecentDesigns::Paths() const {
    QSettings settings = UserSettings();
    const QStringList stored = settings.value(kKey).toStringList();
    const QStringList existing = Existing(stored);
    if (existing != stored) settings.setValue(kKey, existing);
    return existing;
}

void RecentDesigns::Add(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    QStringList paths = Paths();
    paths.removeAll(full);
    paths.prepend(full);
    UserSettings().setValue(kKey, paths.mid(0, kLimit));
}

} // namespace screwjack::ui
