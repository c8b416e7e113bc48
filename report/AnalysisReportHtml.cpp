#include "AnalysisReportHtml.h"

#include "AnalysisText.h"
#include "Colors.h"
#include "ErrorText.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace screwjack::report {

namespace {

// Symbols that carry an index, as base and subscript. Only whole words are matched, so "E295"
// or "atan" stay as they are.
struct IndexedSymbol {
    const char16_t* word;
    qsizetype baseLength;
};

constexpr std::array<IndexedSymbol, 39> kIndexedSymbols{{
    {u"d2", 1}, {u"d3", 1},  {u"D1", 1},   {u"A3", 1},   {u"Dz", 1},   {u"Dw", 1},   {u"lw", 1},
    {u"σc", 1}, {u"σkr", 1}, {u"σz", 1},   {u"λgr", 1},  {u"Tt", 1},   {u"To", 1},   {u"Tl", 1},
    {u"ηt", 1}, {u"τn", 1},  {u"τs", 1},   {u"μo", 1},   {u"nmin", 1}, {u"pdop", 1}, {u"ktn", 1},
    {u"kg", 1}, {u"kc", 1},  {u"ks", 1},   {u"Re", 1},   {u"Fr", 1},   {u"dd", 1},   {u"Hn", 1},
    {u"Hf", 1}, {u"Dn", 1},  {u"Dk", 1},   {u"hk", 1},   {u"kn", 1},   {u"kt", 1},   {u"σg", 1},
    {u"pk", 1}, {u"nr", 1},  {u"zmin", 1}, {u"Lmax", 1},
}};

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

// A symbol's index is letters or decimal digits; a superscript ("σc²") is a power, not part of
// the symbol.
bool IsWordCharacter(QChar c) {
    return c.isLetter() || c.isDigit();
}

QString WordHtml(const QString& word) {
    for (const IndexedSymbol& symbol : kIndexedSymbols) {
        if (word == QStringView(symbol.word)) {
            return word.left(symbol.baseLength).toHtmlEscaped() + QStringLiteral("<sub>") +
                   word.mid(symbol.baseLength).toHtmlEscaped() + QStringLiteral("</sub>");
        }
    }
    return word.toHtmlEscaped();
}

// The position of the bracket that closes the one at open, or -1.
qsizetype ClosingBracket(const QString& text, qsizetype open) {
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text[i] == u'(') ++depth;
        if (text[i] == u')' && --depth == 0) return i;
    }
    return -1;
}

QString Typeset(const QString& text) {
    QString html;
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if ((c == u'√' || c == u'∛') && i + 1 < text.size() && text[i + 1] == u'(') {
            const qsizetype close = ClosingBracket(text, i + 1);
            if (close > 0) {
                html += QString(c) + QStringLiteral("<span style=\"text-decoration:overline\">") +
                        Typeset(text.mid(i + 2, close - i - 2)) + QStringLiteral("</span>");
                i = close + 1;
                continue;
            }
        }
        // A word starts with a letter; a number with its index-like digits is no symbol.
        if (c.isLetter()) {
            qsizetype end = i;
            while (end < text.size() && IsWordCharacter(text[end]))
                ++end;
            html += WordHtml(text.mid(i, end - i));
            i = end;
            continue;
        }
        html += QString(c).toHtmlEscaped();
        ++i;
    }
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

QString AnalysisStepsHtml(const screwjack::FullAnalysis& analysis) {
    QStringList parts;
    int number = 0;
    for (const screwjack::AnalysisStep& step : analysis.steps) {
        QString html =
            QStringLiteral("<p><a name=\"%1\"></a><b>%2. %3</b><br>%4<br>%5<br>= <b>%6</b>")
                .arg(StepAnchor(step))
                .arg(++number)
                .arg(Escaped(step.label), FormulaHtml(step.formula), FormulaHtml(step.substituted),
                     Escaped(ResultText(step)));
        if (step.check) html += QStringLiteral("<br>") + CheckHtml(step);
        parts << html + QStringLiteral("</p>");
    }
    return parts.join(QString());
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

QString AnalysisReportHtml(const screwjack::FullAnalysis& analysis) {
    return AnalysisStepsHtml(analysis) + VerdictHtml(analysis);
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

QString AnalysisSummaryHtml(const screwjack::FullAnalysis& analysis) {
    const std::vector<const screwjack::AnalysisStep*> failed = analysis.FailedChecks();
    if (failed.empty()) {
        return Colored(QStringLiteral("<b>&#10004; Wszystkie warunki spełnione.</b>"),
                       screwjack::kGreenRgb);
    }
    QString html = Colored(
        QStringLiteral("<b>&#10008; Niespełnione warunki: %1</b>").arg(qsizetype(failed.size())),
        screwjack::kRedRgb);
    for (const screwjack::AnalysisStep* step : failed) {
        const auto number = std::find_if(analysis.steps.begin(), analysis.steps.end(),
                                         [&](const auto& s) { return &s == step; }) -
                            analysis.steps.begin() + 1;
        const double margin = CheckMarginPercent(*step);
        html += QStringLiteral("<br>&bull; <a href=\"#%1\">%2. %3</a>: %4 = %5, granica %6 (%7)")
                    .arg(StepAnchor(*step))
                    .arg(number)
                    .arg(Escaped(step->label), Typeset(StepSymbol(*step)),
                         ValueText(*step, step->value), ValueText(*step, step->check->limit),
                         Typeset(Text(step->check->condition)));
        if (!std::isnan(margin))
            html += QStringLiteral(", zapas ") + Colored(PercentText(margin), screwjack::kRedRgb);
    }
    return html;
}

QString AnalysisSummaryErrorHtml(std::string_view message) {
    return Colored(QStringLiteral("<b>&#10008; Analiza przerwana:</b> ") +
                       Escaped(screwjack::ErrorBoxText(message)),
                   screwjack::kRedRgb);
}

} // namespace screwjack::report
