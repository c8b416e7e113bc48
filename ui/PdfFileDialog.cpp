#include "PdfFileDialog.h"

#include "TypedNameFileDialog.h"

namespace screwjack::ui {

using namespace report;

QString AskForPdfFile(QWidget* parent, const QString& title, const QString& offered) {
    TypedNameFileDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("Dokument PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (!offered.isEmpty()) dialog.selectFile(offered);
    dialog.exec();
    return dialog.ChosenFile();
}

} // namespace screwjack::ui
