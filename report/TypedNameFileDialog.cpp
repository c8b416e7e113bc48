#include "TypedNameFileDialog.h"

#include "Exceptions.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <string>

namespace screwjack::report {

void TypedNameFileDialog::accept() {
    auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = nameEdit && nameEdit->isVisible() ? nameEdit->text() : QString();
    if (!typed.contains(u'"')) {
        QFileDialog::accept();
        return;
    }
    QString path = typed;
    if (path.startsWith(QStringLiteral("~/"))) path = QDir::homePath() + path.mid(1);
    path = QDir::cleanPath(directory().absoluteFilePath(path));
    if (QFileInfo(path).isDir()) {
        // As for any typed folder: the dialog goes there.
        setDirectory(path);
        nameEdit->clear();
        return;
    }
    if (!defaultSuffix().isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + defaultSuffix();
    typedFile_ = path;
    QDialog::accept();
}

QString TypedNameFileDialog::ChosenFile() const {
    if (result() != QDialog::Accepted) return {};
    if (!typedFile_.isEmpty()) return typedFile_;
    const QStringList files = selectedFiles();
    if (files.isEmpty()) return {};
    if (files.size() > 1)
        throw screwjack::Exception("The save dialog returned " + std::to_string(files.size()) +
                                   " file names for one report; nothing was saved");
    return files.first();
}

} // namespace screwjack::report
