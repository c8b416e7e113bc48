#include "ReportPrinting.h"

#include "ReportErrors.h"
#include "ReportFont.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace {

void UsePrintableArea(QPrinter& printer) {
    printer.setFullPage(false);
    QPageLayout layout = printer.pageLayout();
    layout.setMargins(layout.minimumMargins());
    printer.setPageLayout(layout);
}

} // namespace

void PrintReportDocument(const QTextDocument& report, QPrinter& printer, const QString& jobTitle) {
    printer.setDocName(jobTitle);
    UsePrintableArea(printer);

    // The report is laid out afresh for the page, in the printer's resolution.
    const std::unique_ptr<QTextDocument> document(report.clone());
    // The view's font is sized in screen pixels; on paper it is the report's point size.
    QFont font = document->defaultFont();
    font.setPointSize(kReportFontPoints);
    document->setDefaultFont(font);
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    layout->setPaintDevice(&printer);
    document->setDocumentMargin(0);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    document->setPageSize(page.size());
    const int pageCount = document->pageCount();

    QPainter painter;
    if (!painter.begin(&printer))
        throw screwjack::EPrinter("The printer did not accept the print job");
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int index = 0; index < pageCount; ++index) {
        if (index > 0 && !printer.newPage())
            throw screwjack::EPrinter("The printer did not accept a new page");
        const QRectF shown(0, index * page.height(), page.width(), page.height());
        painter.save();
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        context.clip = shown;
        layout->draw(&painter, context);
        painter.restore();
    }
    if (!painter.end()) throw screwjack::EPrinter("The print job could not be finished");
}
