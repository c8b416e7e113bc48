#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>

namespace screwjack::report {

// What a printer dialog can change on a printer, taken before the dialog and put back when it
// is cancelled.
struct PrinterSettings {
    static PrinterSettings Of(const QPrinter& printer);
    void ApplyTo(QPrinter& printer) const;

    QPrinter::OutputFormat outputFormat;
    QString printerName;
    QString outputFileName;
    QPageLayout pageLayout;
    int copyCount;
    bool collateCopies;
    QPrinter::DuplexMode duplex;
    QPrinter::ColorMode colorMode;
    QPrinter::PageOrder pageOrder;
    QPrinter::PrintRange printRange;
    int fromPage;
    int toPage;
};

} // namespace screwjack::report
