#pragma once

#include <QString>
#include <QStringList>

namespace screwjack::ui {

// The designs last opened or saved, newest first, at most kLimit, kept in the user's settings
// (QSettings of organisation and application "screwjack") from one run to the next. A design
// whose file is gone is dropped from the list the next time the list is read.
class RecentDesigns {
  public:
    static constexpr int kLimit = 5;

    // The existing files of the list, as full paths.
    QStringList Paths() const;
    // Puts the file at the head of the list, once, dropping the oldest beyond kLimit.
    void Add(const QString& path);
};

} // namespace screwjack::ui
