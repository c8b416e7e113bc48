#include "AnalysisReportHtml.h"

#include "AnalysisText.h"
#include "Colors.h"
#include "ErrorText.h"

#include <QStringList>

#include <array>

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

bool IsWordCharacter(QChar c) {
    return c.isLetterOrNumber();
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

QString AnalysisReportHtml(const screwjack::FullAnalysis& analysis) {
    QStringList parts;
    int number = 0;
    for (const screwjack::AnalysisStep& step : analysis.steps) {
        QString html = QStringLiteral("<p><b>%1. %2</b><br>%3<br>%4<br>= <b>%5</b>")
                           .arg(++number)
                           .arg(Escaped(step.label), FormulaHtml(step.formula),
                                FormulaHtml(step.substituted), Escaped(ResultText(step)));
        if (step.check) {
            html += QStringLiteral("<br>") +
                    Colored(QStringLiteral("warunek ") +
                                Typeset(QString::fromStdString(screwjack::CheckText(step))),
                            step.check->passed ? screwjack::kGreenRgb : screwjack::kRedRgb);
        }
        parts << html + QStringLiteral("</p>");
    }
    parts << QStringLiteral("<p><b>%1</b></p>")
                 .arg(Colored(Escaped(screwjack::VerdictText(analysis)),
                              analysis.Passed() ? screwjack::kGreenRgb : screwjack::kRedRgb));
    return parts.join(QString());
}

QString AnalysisErrorHtml(std::string_view message) {
    return QStringLiteral("<p>%1</p>")
        .arg(Colored(Escaped(screwjack::ErrorBoxText(message)), screwjack::kRedRgb));
}
