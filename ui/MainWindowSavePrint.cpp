// "Zapisz" and "Drukuj": the report saved to a file or printed.
#include "MainWindow.h"

#include "ReportView.h"

namespace screwjack::ui {

void MainWindow::SaveReport() {
    reportSaver_.Execute(*reportView_->document());
}

void MainWindow::PrintReport() {
    reportPrinter_.Execute(*reportView_->document(), windowTitle());
}

} // namespace screwjack::ui
