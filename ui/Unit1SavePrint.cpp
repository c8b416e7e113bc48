// "Zapisz" and "Drukuj": the report saved to a file or printed.
#include "Unit1.h"

#include "ReportView.h"

void TForm1::Zapisz1Click() {
    SaveDialog1_.Execute(*RichEdit1_->document());
}

void TForm1::Action3Execute() {
    PrinterSetupDialog1_.Execute(*RichEdit1_->document(), windowTitle());
}
