#include "SaveDialog.h"

#include "SaveFileType.h"
#include "TypedNameFileDialog.h"

#include <QStringList>

namespace screwjack::report {

std::optional<SaveDialogChoice> RunSaveDialog(QWidget* parent, const SaveDialogChoice& offered) {
    QStringList filters;
    for (const SaveFileType& type : kSaveFileTypes)
        filters << QString::fromUtf8(type.filterName);

    // No caption of our own: the dialog shows the toolkit's own title for saving. No default
    // suffix either: the save command appends the type's extension itself, and a suffix kept
    // from an earlier type would end up in front of a newly chosen type's extension.
    TypedNameFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(offered.filterIndex - 1, filters.first()));
    if (!offered.fileName.isEmpty()) dialog.selectFile(offered.fileName);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    const int filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    const int type = filterIndex > 0 ? filterIndex : 1;
    const QString file = dialog.ChosenFile();
    if (file.isEmpty()) return std::nullopt;
    return SaveDialogChoice{file, type};
}

} // namespace screwjack::report
