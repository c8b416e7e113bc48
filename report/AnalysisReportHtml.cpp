#include "AnalysisReportHtml.h"

#include "AnalysisText.h"
#include "Colors.h"
#include "ErrorText.h"
#include "FormulaPieces.h"
#include "LongRuns.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace screwjack::report {

namespace {

QString ColorName(screwjack::Rgb rgb) {
    return QStringLiteral("#%1%2%3")
        .arg(rgb.red, 2, 16, QLatin1Char('0'))
        .arg(rgb.green, 2, 16, QLatin1Char('0'))
        .arg(rgb.blue, 2, 16, QLatin1Char('0'));
}

QString Colored(const QString& html, screwjack::Rgb rgb) {
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(ColorName(rgb), html);
}

QString Escaped(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toHtmlEscaped();
}

// A radicand overlined: RootBars turns the overline into its level bar.
QString Typeset(const QString& text) {
    QString html;
    bool underBar = false;
    for (const FormulaPiece& piece : FormulaPieces(text)) {
        if (piece.radicand != underBar) {
            html += underBar ? QStringLiteral("</span>")
                             : QStringLiteral("<span style=\"text-decoration:overline\">");
            underBar = piece.radicand;
        }
        const QString escaped = piece.text.toHtmlEscaped();
        html += piece.subscript ? QStringLiteral("<sub>") + escaped + QStringLiteral("</sub>")
                                : escaped;
    }
    if (underBar) html += QStringLiteral("</span>");
    return html;
}

} // namespace

QString FormulaHtml(std::string_view formula) {
    return Typeset(QString::fromUtf8(formula.data(), qsizetype(formula.size())));
}

QString StepAnchor(const screwjack::AnalysisStep& step) {
    const std::string_view key = screwjack::StepInfo(step.id).key;
    return QStringLiteral("step-") + QString::fromLatin1(key.data(), qsizetype(key.size()));
}

QString CheckHtml(const screwjack::AnalysisStep& step) {
    return Colored(QStringLiteral("warunek ") +
                       Typeset(QString::fromStdString(screwjack::CheckText(step))),
                   step.check->passed ? screwjack::kGreenRgb : screwjack::kRedRgb);
}

QString VerdictHtml(const screwjack::FullAnalysis& analysis) {
    return QStringLiteral("<p><b>%1</b></p>")
        .arg(Colored(Escaped(screwjack::VerdictText(analysis)),
                     analysis.Passed() ? screwjack::kGreenRgb : screwjack::kRedRgb));
}

QString AnalysisErrorHtml(std::string_view message) {
    return QStringLiteral("<p>%1</p>")
        .arg(Colored(Escaped(screwjack::ErrorBoxText(message)), screwjack::kRedRgb));
}

QString StepSymbol(const screwjack::AnalysisStep& step) {
    const QString formula = QString::fromUtf8(step.formula.data(), qsizetype(step.formula.size()));
    const qsizetype equals = formula.indexOf(QStringLiteral(" = "));
    if (equals > 0) return formula.left(equals);
    return formula.section(u' ', 0, 0);
}

double CheckMarginPercent(const screwjack::AnalysisStep& step) {
    const screwjack::AnalysisCheck& check = *step.check;
    if (check.limit == 0) return std::numeric_limits<double>::quiet_NaN();
    const double over = check.comparison == screwjack::Comparison::AtLeast
                            ? step.value - check.limit
                            : check.limit - step.value;
    return 100 * over / std::abs(check.limit);
}

namespace {

// "−10,0 %": one decimal, the decimal comma and a true minus sign.
QString PercentText(double percent) {
    QString text = QString::number(std::abs(percent), 'f', 1).replace(u'.', u',');
    if (percent < 0 && text != QStringLiteral("0,0")) text.prepend(u'−');
    return text + QStringLiteral(" %");
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString ValueText(const screwjack::AnalysisStep& step, double value) {
    screwjack::AnalysisStep shown = step;
    shown.value = value;
    return QString::fromStdString(screwjack::ResultText(shown)).toHtmlEscaped();
}

} // namespace

QString AnalysisSummaryHtml(const screwjack::FullAnalysis& analysis,
                            const SummaryColours& colours) {
    const std::vector<const screwjack::AnalysisStep*> failed = analysis.FailedChecks();
    if (failed.empty()) {
        return Colored(QStringLiteral("<b>&#10004; Wszystkie warunki spełnione.</b>"), colours.met);
    }
    QString html = Colored(
        QStringLiteral("<b>&#10008; Niespełnione warunki: %1</b>").arg(qsizetype(failed.size())),
        colours.failed);
    for (const screwjack::AnalysisStep* step : failed) {
        const auto number = std::find_if(analysis.steps.begin(), analysis.steps.end(),
                                         [&](const auto& s) { return &s == step; }) -
                            analysis.steps.begin() + 1;
        const double margin = CheckMarginPercent(*step);
        const QString linkStyle =
            colours.link ? QStringLiteral(" style=\"color:%1\"").arg(ColorName(*colours.link))
                         : QString();
        html += QStringLiteral("<br>&bull; <a%1 href=\"#%2\">%3. %4</a>: %5 = %6, granica %7 (%8)")
                    .arg(linkStyle, StepAnchor(*step))
                    .arg(number)
                    .arg(Escaped(step->label), Typeset(StepSymbol(*step)),
                         ValueText(*step, step->value), ValueText(*step, step->check->limit),
                         Typeset(Text(step->check->condition)));
        if (!std::isnan(margin))
            html += QStringLiteral(", zapas ") + Colored(PercentText(margin), colours.failed);
    }
    return html;
}

QString AnalysisSummaryErrorHtml(std::string_view message, const SummaryColours& colours) {
    return Colored(
        QStringLiteral("<b>&#10008; Analiza przerwana:</b> ") +
            WithLineBreaksInLongRuns(QString::fromStdString(screwjack::ErrorBoxText(message)))
                .toHtmlEscaped(),
        colours.failed);
}

} // namespace screwjack::report
