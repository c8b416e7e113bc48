#include "SaveDialog.h"

#include "Exceptions.h"
#include "SaveFileType.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

#include <string>

namespace {

// Qt's own file dialog reads a double quote in the typed name as the start of a list of quoted
// names ("a" "b"), so `raport "v2"` would come back as "v2" in the dialog's folder. A name
// holding a quote is taken here exactly as typed, in the folder typed or else the dialog's.
// A platform dialog has no such name field and returns what was typed itself.
class SaveFileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;
    // The file typed with a quote in its name, or empty.
    const QString& TypedFile() const { return typedFile_; }

  protected:
    void accept() override {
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
        typedFile_ = path;
        QDialog::accept();
    }

  private:
    QString typedFile_;
};

} // namespace

std::optional<SaveDialogChoice> RunSaveDialog(QWidget* parent, const SaveDialogChoice& offered) {
    QStringList filters;
    for (const SaveFileType& type : kSaveFileTypes)
        filters << QString::fromUtf8(type.filterName);

    // No caption of our own: the dialog shows the toolkit's own title for saving. No default
    // suffix either: the save command appends the type's extension itself, and a suffix kept
    // from an earlier type would end up in front of a newly chosen type's extension.
    SaveFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(offered.filterIndex - 1, filters.first()));
    if (!offered.fileName.isEmpty()) dialog.selectFile(offered.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    const int filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    const int type = filterIndex > 0 ? filterIndex : 1;
    if (!dialog.TypedFile().isEmpty()) return SaveDialogChoice{dialog.TypedFile(), type};
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
    // The report goes to one file the user named, or nowhere.
    if (files.size() > 1)
        throw screwjack::Exception("The save dialog returned " + std::to_string(files.size()) +
                                   " file names for one report; nothing was saved");
    return SaveDialogChoice{files.first(), type};
}
