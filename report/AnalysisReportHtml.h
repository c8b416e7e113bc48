#pragma once

#include "FullAnalysis.h"

#include <QString>

#include <string_view>

namespace screwjack::report {

// The full analysis as rich text (the HTML subset of Qt's text documents), for its window and
// its printed document.

// A formula or a filled-in formula typeset: the symbols' indices as subscripts ("σkr" as σ with
// "kr" below, "d3", "A3", "λgr", …), a root sign over its radicand ("√(…)" as √ with a bar over
// what the brackets held), everything else as written, escaped for HTML.
QString FormulaHtml(std::string_view formula);

// The anchor of a step in the report ("step-nut_threads"), for links to it.
QString StepAnchor(const screwjack::AnalysisStep& step);

// The steps made, without the closing verdict: an analysis stopped by an error shows these.
QString AnalysisStepsHtml(const screwjack::FullAnalysis& analysis);
// A check's line "warunek n ≥ nmin: 2,041 ≥ 1,5 — spełniony", green or red.
QString CheckHtml(const screwjack::AnalysisStep& step);
// The closing verdict, green when every check passed, red otherwise.
QString VerdictHtml(const screwjack::FullAnalysis& analysis);

// The symbol a step works out: what its formula has left of " = " ("σkr"), or its first word.
QString StepSymbol(const screwjack::AnalysisStep& step);

// How far a check's value stands from its limit, in per cent of the limit: positive on the safe
// side, negative when it fails; not a number for a limit of 0.
double CheckMarginPercent(const screwjack::AnalysisStep& step);

// The verdict first, for the top of the window: "Wszystkie warunki spełnione." in green, or the
// count of failed checks in red and, per failed check, a link to its step ("#step-…") with its
// value, its limit and the margin in per cent.
QString AnalysisSummaryHtml(const screwjack::FullAnalysis& analysis);
// The summary of an analysis an error stopped: the message in red.
QString AnalysisSummaryErrorHtml(std::string_view message);

// Per step its number and label in bold, the formula, the formula filled in and the result with
// its unit; under a check its verdict in green or red; the closing verdict last, in green when
// every check passed and red otherwise.
QString AnalysisReportHtml(const screwjack::FullAnalysis& analysis);

// The failure that stopped the analysis, in red in place of the report: the message with the
// error box's closing full stop.
QString AnalysisErrorHtml(std::string_view message);

} // namespace screwjack::report
