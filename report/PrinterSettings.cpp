#include "PrinterSettings.h"

namespace screwjack::report {

PrinterSettings PrinterSettings::Of(const QPrinter& printer) {
    return {printer.outputFormat(), printer.printerName(), printer.outputFileName(),
            printer.pageLayout(),   printer.copyCount(),   printer.collateCopies(),
            printer.duplex(),       printer.colorMode(),   printer.pageOrder(),
            printer.printRange(),   printer.fromPage(),    printer.toPage()};
}

void PrinterSettings::ApplyTo(QPrinter& printer) const {
    // The output file decides the format first (a name ending in .pdf means PDF, an empty one
    // the native printer), and choosing a printer resets its page layout: hence this order.
    printer.setOutputFileName(outputFileName);
    printer.setOutputFormat(outputFormat);
    if (outputFormat == QPrinter::NativeFormat) printer.setPrinterName(printerName);
    printer.setPageLayout(pageLayout);
    printer.setCopyCount(copyCount);
    printer.setCollateCopies(collateCopies);
    printer.setDuplex(duplex);
    printer.setColorMode(colorMode);
    printer.setPageOrder(pageOrder);
    printer.setPrintRange(printRange);
    printer.setFromTo(fromPage, toPage);
}

} // namespace screwjack::report
