#include "ReportSaver.h"

#include "PlainTextFormat.h"
#include "ReportFile.h"
#include "RtfFormat.h"
#include "SaveDialog.h"
#include "SaveFileType.h"

#include <QTextDocument>

#include <utility>

TReportSaver::TReportSaver(QWidget* dialogParent) : TReportSaver(dialogParent, RunSaveDialog) {}

TReportSaver::TReportSaver(QWidget* dialogParent, TDialogStep dialogStep)
    : dialogParent_(dialogParent), dialogStep_(std::move(dialogStep)) {}

void TReportSaver::Execute(const QTextDocument& report) {
    const std::optional<TSaveDialogChoice> choice = dialogStep_(dialogParent_, lastChoice_);
    if (!choice) return;
    // The dialog remembers what it returned even when writing the file then fails.
    lastChoice_ = *choice;
    const TSaveFileType& type = SaveFileType(choice->filterIndex);
    const QByteArray content =
        type.form == TReportForm::RichText ? ReportRtf(report) : ReportPlainText(report);
    WriteReportFile(SaveFileName(choice->fileName, type), content);
}
