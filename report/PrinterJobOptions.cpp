#include "PrinterJobOptions.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>

#include <string>

namespace screwjack::report {

namespace {

// Qt's print dialog keeps the CUPS options of its printer properties on the print engine, as
// name and value in turn, under this key of its CUPS support; Qt's own CUPS printing passes
// them on to the job, and so does this.
constexpr auto kCupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

const char* SidesOf(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation) {
    switch (duplex) {
    case QPrinter::DuplexNone:
        return "one-sided";
    case QPrinter::DuplexAuto:
        return orientation == QPageLayout::Portrait ? "two-sided-long-edge"
                                                    : "two-sided-short-edge";
    case QPrinter::DuplexLongSide:
        return "two-sided-long-edge";
    case QPrinter::DuplexShortSide:
        return "two-sided-short-edge";
    }
    return "one-sided";
}

} // namespace

PrintJobOptions JobOptionsOf(const QPrinter& printer) {
    PrintJobOptions options;
    const QPageLayout page = printer.pageLayout();
    if (!page.pageSize().key().isEmpty())
        options.emplace_back("media", page.pageSize().key().toStdString());
    if (printer.copyCount() > 1) {
        options.emplace_back("copies", std::to_string(printer.copyCount()));
        options.emplace_back("multiple-document-handling",
                             printer.collateCopies() ? "separate-documents-collated-copies"
                                                     : "separate-documents-uncollated-copies");
    }
    options.emplace_back("sides", SidesOf(printer.duplex(), page.orientation()));
    if (printer.colorMode() == QPrinter::GrayScale)
        options.emplace_back("print-color-mode", "monochrome");
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        options.emplace_back("outputorder", "reverse");

    const QStringList dialogOptions =
        printer.printEngine()->property(kCupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < dialogOptions.size(); i += 2)
        options.emplace_back(dialogOptions[i].toStdString(), dialogOptions[i + 1].toStdString());
    return options;
}

} // namespace screwjack::report
