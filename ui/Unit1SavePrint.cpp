// "Zapisz" and "Drukuj": the report saved to a file or printed.
#include "Unit1.h"

void TForm1::Zapisz1Click() {}

void TForm1::Action3Execute() {}
