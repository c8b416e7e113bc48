#pragma once

#include "SaveDialog.h"

#include <functional>
#include <optional>

class QTextDocument;
class QWidget;

namespace screwjack::report {

// "Zapisz": asks for a file name and type, then writes the report as plain text (Windows-1250,
// CR LF) or RTF. The dialog's memory (last name with its folder, last type) lives as long as
// this object. Failures raise screwjack::Exception with the exact message.
class ReportSaver {
  public:
    // Shows the save dialog opened on `offered` and gives the user's choice, or nothing when
    // the dialog is cancelled. Tests put their own step here in place of the modal dialog.
    using DialogStep = std::function<std::optional<SaveDialogChoice>(
        QWidget* parent, const SaveDialogChoice& offered)>;

    explicit ReportSaver(QWidget* dialogParent);
    ReportSaver(QWidget* dialogParent, DialogStep dialogStep);
    void Execute(const QTextDocument& report);

  private:
    QWidget* dialogParent_;
    DialogStep dialogStep_;
    // Offered by the next dialog: no name and type 1 until the first confirmed save.
    SaveDialogChoice lastChoice_;
};

} // namespace screwjack::report
