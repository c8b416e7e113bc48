#include "PdfFileDialog.h"

#include "TypedNameFileDialog.h"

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
