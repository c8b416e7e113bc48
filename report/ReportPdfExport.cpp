#include "ReportPdfExport.h"

#include "ReportErrors.h"
#include "ReportPrinting.h"
#include "SafeFileWrite.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>

namespace screwjack::report {

namespace {

constexpr int kPdfResolution = 1200;
// The margins of a document handed in, on every side.
constexpr qreal kPageMargin = 20;

QString HeadingHtml(const ReportDocumentHeading& heading) {
    QString html = QStringLiteral("<h2>%1</h2><p>").arg(heading.title.toHtmlEscaped());
    if (!heading.designName.isEmpty())
        html += QStringLiteral("Projekt: <b>%1</b><br>").arg(heading.designName.toHtmlEscaped());
    html += QStringLiteral("Data: %1</p>")
                .arg(heading.when.toString(QStringLiteral("dd.MM.yyyy, HH:mm")));
    html += QStringLiteral("<p><b>Dane</b></p><table cellspacing=\"0\" cellpadding=\"2\" "
                           "border=\"1\" width=\"100%\">");
    const std::size_t half = (heading.inputs.size() + 1) / 2;
    for (std::size_t row = 0; row < half; ++row) {
        html += QStringLiteral("<tr>");
        for (const std::size_t index : {row, row + half}) {
            if (index >= heading.inputs.size()) {
                html += QStringLiteral("<td></td><td></td>");
                continue;
            }
            html += QStringLiteral("<td>%1</td><td><b>%2</b></td>")
                        .arg(heading.inputs[index].first.toHtmlEscaped(),
                             heading.inputs[index].second.toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table><p><b>Obliczenia</b></p>");
}

} // namespace

void WritePdfFile(const QString& path, const QByteArray& pdf) {
    try {
        WriteFileSafely(path, pdf);
    } catch (const EWriteError& error) {
        throw EWriteFailed("Nie można zapisać pliku PDF",
                           QFileInfo(path).absoluteFilePath().toStdString(), error.Reason());
    }
}

void ExportReportPdf(const QTextDocument& report, const QString& path,
                     const ReportDocumentHeading& heading) {
    const std::unique_ptr<QTextDocument> document(report.clone());
    QTextCursor cursor(document.get());
    cursor.movePosition(QTextCursor::Start);
    // The report's first line keeps its own block and format under the heading.
    cursor.insertBlock();
    cursor.movePosition(QTextCursor::Start);
    cursor.setCharFormat(QTextCharFormat());
    cursor.insertHtml(HeadingHtml(heading));
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(kPageMargin, kPageMargin, kPageMargin, kPageMargin),
                           QPageLayout::Millimeter);
    WritePdfFile(path,
                 ReportPdf(*document, page, kPdfResolution, heading.title, PageNumbers::Shown));
}

} // namespace screwjack::report
