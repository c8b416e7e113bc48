#pragma once

class QPrinter;
class QWidget;

namespace screwjack::report {

// The printer dialog (printer, paper, orientation, copies) on the given printer; true when the
// user confirms, and the printer then holds the choice.
bool RunPrinterDialog(QWidget* parent, QPrinter& printer);

} // namespace screwjack::report
