#include "ReportSaver.h"

#include "PlainTextFormat.h"
#include "RtfFormat.h"
#include "SafeFileWrite.h"
#include "SaveDialog.h"
#include "SaveFileType.h"

#include <QTextDocument>

#include <utility>

namespace screwjack::report {

ReportSaver::ReportSaver(QWidget* dialogParent) : ReportSaver(dialogParent, RunSaveDialog) {}

ReportSaver::ReportSaver(QWidget* dialogParent, DialogStep dialogStep)
    : dialogParent_(dialogParent), dialogStep_(std::move(dialogStep)) {}

void ReportSaver::Execute(const QTextDocument& report) {
    const std::optional<SaveDialogChoice> choice = dialogStep_(dialogParent_, lastChoice_);
    if (!choice) return;
    // The dialog remembers what it returned even when writing the file then fails.
    lastChoice_ = *choice;
    const SaveFileType& type = SaveFileTypeAt(choice->filterIndex);
    const QByteArray content =
        type.form == ReportForm::RichText ? ReportRtf(report) : ReportPlainText(report);
    WriteFileSafely(SaveFileName(choice->fileName, type), content);
}

} // namespace screwjack::report
