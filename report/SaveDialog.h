#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace screwjack::report {

// A choice in the save dialog: the file name as the dialog returns it (before the type's
// extension is appended) and the 1-based filter index of the file type.
struct SaveDialogChoice {
    QString fileName;
    int filterIndex = 1;
};

// The save dialog with the three file types, opened on the offered name (with its folder) and
// type; it replaces an existing file without asking.
std::optional<SaveDialogChoice> RunSaveDialog(QWidget* parent, const SaveDialogChoice& offered);

} // namespace screwjack::report
