#pragma once

#include "AnalysisCalculationRows.h"
#include "PdfDocumentInfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QFont>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QPageLayout;
class QPainter;
class QRectF;

class QPagedPaintDevice;

namespace screwjack::report {

// A calculation in the form handed in with a design: a title block (title, design, author, date),
// the inputs as a table, then the steps as rows of three columns, "Dane", "Obliczenia" and
// "Wyniki", the closing verdict and the chart over the text's whole width.
struct CalculationDocument {
    QString title;
    QString designName; // empty: no design file
    QString author;     // empty: no line for it
    QDateTime when;
    std::vector<std::pair<QString, QString>> inputs; // "Udźwig Q", "20 kN"
    std::vector<CalculationRow> rows;
    QString closingHtml; // the verdict, or the error that stopped the analysis
    // Draws the chart into the rectangle; empty for no chart.
    std::function<void(QPainter& painter, const QRectF& target)> chart;
    qreal chartAspect = 2.0 / 3.0; // height per width
    QFont font;
};

// The document as a PDF on pages of the given layout, laid out within its paint rectangle: a row
// is never split over two pages (the columns' heading is repeated on each page), the chart is
// drawn as vector graphics, and each page ends with "strona N z M". The document's information
// and metadata are info's (SetDocumentInfo).
QByteArray CalculationPdf(const CalculationDocument& document, const QPageLayout& page,
                          int resolution, const PdfDocumentInfo& info);
// The same pages painted on a device of that page layout and resolution (a print preview's).
void PaintCalculation(const CalculationDocument& document, QPagedPaintDevice& device,
                      const QPageLayout& page, int resolution);

} // namespace screwjack::report
