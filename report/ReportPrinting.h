#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPdfWriter>
#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class QTextDocument;

namespace screwjack::report {

// A PDF drawn into memory on pages of the given layout, at a printer's resolution (dots per
// inch), titled title.
class PdfInMemory {
  public:
    PdfInMemory(const QPageLayout& page, int resolution, const QString& title);
    QPdfWriter& Writer() { return writer_; }
    // The whole document, once the painter on the writer has ended.
    const QByteArray& Bytes() const { return pdf_; }

  private:
    QByteArray pdf_;
    QBuffer output_;
    QPdfWriter writer_;
};

// The report as one PDF document titled title, for pages of the given layout: with its font and
// colours, laid out over the layout's paint rectangle (the page less the layout's margins) with
// no margins of its own, so lines wrap at that width, on as many pages as the text needs. The
// line break that closes the report starts no page of its own; an empty report is one blank
// page. resolution is the printer's, in dots per inch.
// With PageNumbers::Shown each page ends with "strona N z M" below the text.
enum class PageNumbers { None, Shown };
QByteArray ReportPdf(const QTextDocument& report, const QPageLayout& page, int resolution,
                     const QString& title, PageNumbers numbers = PageNumbers::None);
// The same pages painted on a device of that page layout and resolution (a print preview's).
void PaintReport(const QTextDocument& report, QPagedPaintDevice& device, const QPageLayout& page,
                 int resolution, PageNumbers numbers = PageNumbers::None);

} // namespace screwjack::report
