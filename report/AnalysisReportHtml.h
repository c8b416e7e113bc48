#pragma once

#include "FullAnalysis.h"

#include <QString>

#include <string_view>

// The full analysis as rich text (the HTML subset of Qt's text documents), for its window and
// its printed document.

// A formula or a filled-in formula typeset: the symbols' indices as subscripts ("σkr" as σ with
// "kr" below, "d3", "A3", "λgr", …), a root sign over its radicand ("√(…)" as √ with a bar over
// what the brackets held), everything else as written, escaped for HTML.
QString FormulaHtml(std::string_view formula);

// Per step its number and label in bold, the formula, the formula filled in and the result with
// its unit; under a check its verdict in green or red; the closing verdict last, in green when
// every check passed and red otherwise.
QString AnalysisReportHtml(const screwjack::FullAnalysis& analysis);

// The failure that stopped the analysis, in red in place of the report: the message with the
// error box's closing full stop.
QString AnalysisErrorHtml(std::string_view message);
