#pragma once

#include <QFileDialog>
#include <QString>

namespace screwjack::report {

// Qt's own file dialog reads a double quote in the typed name as the start of a list of quoted
// names ("a" "b"), so `raport "v2"` would come back as "v2" in the dialog's folder. This dialog
// takes a name holding a quote exactly as typed, in the folder typed or else the dialog's,
// with the default suffix added as the dialog would. A platform dialog has no such name field
// and returns what was typed itself.
class TypedNameFileDialog : public QFileDialog {
  public:
    using QFileDialog::QFileDialog;

    // The one file the user named, or empty when the dialog was cancelled. Throws
    // screwjack::Exception when the dialog returned several names: nothing is written then.
    QString ChosenFile() const;

    void accept() override;

  private:
    QString typedFile_; // the file typed with a quote in its name
};

} // namespace screwjack::report
