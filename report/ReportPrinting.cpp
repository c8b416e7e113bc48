#include "ReportPrinting.h"

#include "ReportErrors.h"
#include "ReportFont.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <memory>

namespace screwjack::report {

namespace {

// The layout's own count gives a page to the empty line after the report's closing line break
// whenever the text before it ends exactly at the foot of a page.
int PrintedPageCount(const QTextDocument& document, qreal pageHeight) {
    const QTextBlock last = document.lastBlock();
    if (!last.text().isEmpty() || last == document.firstBlock()) return document.pageCount();
    const qreal textBottom = document.documentLayout()->blockBoundingRect(last.previous()).bottom();
    const int pages = static_cast<int>(std::ceil(textBottom / pageHeight - 1e-6));
    return std::clamp(pages, 1, document.pageCount());
}

} // namespace

PdfInMemory::PdfInMemory(const QPageLayout& page, int resolution, const QString& title)
    // The buffer is opened before the writer takes it.
    : output_(&pdf_), writer_((output_.open(QIODevice::WriteOnly), &output_)) {
    writer_.setResolution(resolution);
    writer_.setPageLayout(page);
    writer_.setTitle(title);
}

QByteArray ReportPdf(const QTextDocument& report, const QPageLayout& page, int resolution,
                     const QString& title, PageNumbers numbers) {
    PdfInMemory pdf(page, resolution, title);
    PaintReport(report, pdf.Writer(), page, resolution, numbers);
    return pdf.Bytes();
}

void PaintReport(const QTextDocument& report, QPagedPaintDevice& writer, const QPageLayout& page,
                 int resolution, PageNumbers numbers) {
    // The report is laid out afresh for the page, in the printer's resolution.
    const std::unique_ptr<QTextDocument> document(report.clone());
    // The view's font is sized in screen pixels; on paper it is the report's point size.
    QFont font = document->defaultFont();
    font.setPointSize(kReportFontPoints);
    document->setDefaultFont(font);
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    layout->setPaintDevice(&writer);
    document->setDocumentMargin(0);
    QRectF paintArea(QPointF(0, 0), page.paintRectPixels(resolution).size());
    // The page number's line and a gap of half a line above it are kept free of the report.
    const QFontMetricsF footerMetrics(font, &writer);
    const qreal footerHeight = numbers == PageNumbers::Shown ? 1.5 * footerMetrics.height() : 0;
    const qreal pageBottom = paintArea.height();
    paintArea.setHeight(paintArea.height() - footerHeight);
    document->setPageSize(paintArea.size());
    const int pageCount = PrintedPageCount(*document, paintArea.height());

    QPainter painter;
    if (!painter.begin(&writer)) throw EPrinter("The print job could not be started");
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int index = 0; index < pageCount; ++index) {
        if (index > 0) writer.newPage();
        const QRectF shown = paintArea.translated(0, index * paintArea.height());
        painter.save();
        painter.translate(0, -shown.top());
        painter.setClipRect(shown);
        // The layout moves a line that would cross the foot of a page to the next page, so a
        // line starting at the foot belongs to the next page and one ending at the head to the
        // one before. Qt draws every line touching the clip, even at its very edge, and a line
        // drawn outside the painter's clip still stays in the PDF's text: the edges are left out.
        context.clip = shown.adjusted(0, 0.5, 0, -0.5);
        layout->draw(&painter, context);
        painter.restore();
        if (numbers == PageNumbers::Shown) {
            painter.save();
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRectF(0, pageBottom - footerMetrics.height(), paintArea.width(),
                                    footerMetrics.height()),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("strona %1 z %2").arg(index + 1).arg(pageCount));
            painter.restore();
        }
    }
    if (!painter.end()) throw EPrinter("The print job could not be finished");
}

} // namespace screwjack::report
