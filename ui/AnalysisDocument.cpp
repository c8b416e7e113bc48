#include "AnalysisDocument.h"

#include <QTextDocument>
#include <QUrl>

#include <algorithm>

namespace {

// The picture's width in the document's pixels of a 96 dpi page: a little under the 170 mm
// between the margins of A4.
constexpr int kChartWidth = 600;

QString Cells(const std::vector<std::pair<QString, QString>>& rows, std::size_t row) {
    if (row >= rows.size()) return QStringLiteral("<td></td><td></td>");
    return QStringLiteral("<td>%1</td><td><b>%2</b></td>")
        .arg(rows[row].first.toHtmlEscaped(), rows[row].second.toHtmlEscaped());
}

} // namespace

std::unique_ptr<QTextDocument>
ComposeAnalysisDocument(const QString& title, const QDateTime& when,
                        const std::vector<std::pair<QString, QString>>& fieldRows,
                        const std::vector<std::pair<QString, QString>>& parameterRows,
                        const QString& reportHtml, const QImage& chart, const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(font);
    const QUrl chartName(QStringLiteral("screwjack:buckling-chart"));
    document->addResource(QTextDocument::ImageResource, chartName, chart);

    QString table = QStringLiteral(
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\">"
        "<tr><th align=\"left\">Pole</th><th align=\"left\">Tekst</th>"
        "<th align=\"left\">Parametr analizy</th><th align=\"left\">Tekst</th></tr>");
    const std::size_t rows = std::max(fieldRows.size(), parameterRows.size());
    for (std::size_t row = 0; row < rows; ++row)
        table += QStringLiteral("<tr>") + Cells(fieldRows, row) + Cells(parameterRows, row) +
                 QStringLiteral("</tr>");
    table += QStringLiteral("</table>");

    const int chartHeight =
        chart.isNull() ? 0 : kChartWidth * chart.height() / std::max(chart.width(), 1);
    document->setHtml(
        QStringLiteral("<h1>%1</h1><p>%2</p><h3>Dane</h3>%3<h3>Obliczenia</h3>%4"
                       // The chart on a page of its own, so that a page break never cuts it in two.
                       "<h3 style=\"page-break-before: always\">Wykres wyboczenia</h3>"
                       "<p><img src=\"%5\" width=\"%6\" height=\"%7\"></p>")
            .arg(title.toHtmlEscaped(), when.toString(QStringLiteral("dd.MM.yyyy, HH:mm")), table,
                 reportHtml, chartName.toString(), QString::number(kChartWidth),
                 QString::number(chartHeight)));
    return document;
}
