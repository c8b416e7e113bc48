#pragma once

class QPrinter;
class QWidget;

// The printer dialog (printer, paper, orientation, copies) on the given printer; true when the
// user confirms, and the printer then holds the choice.
bool RunPrinterDialog(QWidget* parent, QPrinter& printer);
