#include "DimensionsHtml.h"

#include "AnalysisNumber.h"

namespace screwjack::report {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Number(double value) {
    return Text(screwjack::FormatAnalysisNumber(value));
}

QString Row(const screwjack::PartDimension& dimension) {
    return QStringLiteral("<tr><td>%1</td><td>%2</td><td align=\"right\">%3</td>"
                          "<td align=\"right\"><b>%4 %5</b></td><td>%6</td></tr>")
        .arg(Text(dimension.symbol).toHtmlEscaped(), Text(dimension.name).toHtmlEscaped(),
             Number(dimension.computed), Number(dimension.value), Text(dimension.unit),
             Text(dimension.rule).toHtmlEscaped());
}

QString PartRows(const QString& name, const std::vector<screwjack::PartDimension>& dimensions) {
    QString rows = QStringLiteral("<tr><td colspan=\"5\"><b>%1</b></td></tr>").arg(name);
    for (const screwjack::PartDimension& dimension : dimensions)
        rows += Row(dimension);
    return rows;
}

} // namespace

QString DimensionsHtml(const screwjack::JackDimensions& jack) {
    QString html =
        QStringLiteral("<p><b>%1</b></p><table cellspacing=\"0\" cellpadding=\"3\">"
                       "<tr><th align=\"left\">Symbol</th><th align=\"left\">Wymiar</th>"
                       "<th align=\"right\">Obliczony</th><th align=\"right\">Wykonany</th>"
                       "<th align=\"left\">Zasada</th></tr>")
            .arg(QString::fromUtf8(kDimensionsHeading));
    for (const screwjack::PartDimensions& part : jack.parts)
        html += PartRows(Text(screwjack::PartInfo(part.part).name), part.dimensions);
    html += PartRows(QStringLiteral("Cały podnośnik"), jack.overall);
    return html + QStringLiteral("</table>");
}

QString DimensionLineText(const screwjack::PartDimension& dimension) {
    return Text(dimension.symbol) + QStringLiteral(" = ") + Number(dimension.value) +
           QStringLiteral(" ") + Text(dimension.unit) + QStringLiteral(" — ") +
           Text(dimension.name) + QStringLiteral(" (obliczone ") + Number(dimension.computed) +
           QStringLiteral("; ") + Text(dimension.rule) + QStringLiteral(")");
}

} // namespace screwjack::report
