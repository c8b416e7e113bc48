#include "AnalysisCalculationRows.h"

#include "AnalysisReportHtml.h"
#include "AnalysisText.h"

#include <QStringList>

namespace screwjack::report {

namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The words of a formula that may be symbols: a letter, then letters, decimal digits or primes
// ("σkr", "d3", "ρ′"); the method named after " — " is left out.
QStringList SymbolWords(QString formula) {
    const qsizetype note = formula.indexOf(QStringLiteral(" — "));
    if (note >= 0) formula.truncate(note);
    QStringList words;
    qsizetype i = 0;
    while (i < formula.size()) {
        if (!formula[i].isLetter()) {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        while (end < formula.size() &&
               (formula[end].isLetter() || formula[end].isDigit() || formula[end] == u'′'))
            ++end;
        words << formula.mid(i, end - i);
        i = end;
    }
    return words;
}

} // namespace

std::vector<CalculationRow> AnalysisCalculationRows(const screwjack::FullAnalysis& analysis,
                                                    const std::map<QString, QString>& inputs) {
    std::map<QString, QString> known = inputs;
    std::vector<CalculationRow> rows;
    int number = 0;
    for (const screwjack::AnalysisStep& step : analysis.steps) {
        const QString symbol = StepSymbol(step);
        QStringList words = SymbolWords(Text(step.formula));
        if (step.check) words << SymbolWords(Text(step.check->condition));
        QStringList given;
        QStringList listed;
        for (const QString& word : words) {
            const auto value = known.find(word);
            if (word == symbol || value == known.end() || listed.contains(word)) continue;
            listed << word;
            given << FormulaHtml(word.toStdString()) + QStringLiteral(" = ") +
                         value->second.toHtmlEscaped();
        }
        CalculationRow row;
        row.given = given.join(QStringLiteral("<br>"));
        row.working = QStringLiteral("<b>%1. %2</b><br>%3<br>%4")
                          .arg(++number)
                          .arg(Text(step.label).toHtmlEscaped(), FormulaHtml(step.formula),
                               FormulaHtml(step.substituted));
        const QString result = Text(screwjack::ResultText(step));
        row.result = QStringLiteral("<b>%1 = %2</b>")
                         .arg(FormulaHtml(symbol.toStdString()), result.toHtmlEscaped());
        if (step.check) row.result += QStringLiteral("<br>") + CheckHtml(step);
        rows.push_back(std::move(row));
        known[symbol] = result;
    }
    return rows;
}

} // namespace screwjack::report
