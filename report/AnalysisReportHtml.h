#pragma once

#include "Colors.h"
#include "FullAnalysis.h"

#include <QString>

#include <optional>
#include <string_view>

namespace screwjack::report {

// The full analysis as rich text (the HTML subset of Qt's text documents), for its printed
// document and the window's summary.

// A formula or a filled-in formula typeset as FormulaPieces sets it: an index in <sub>, a
// radicand overlined (RootBars draws its bar), everything else escaped for HTML.
QString FormulaHtml(std::string_view formula);

// The anchor of a step in the report ("step-nut_threads"), for links to it.
QString StepAnchor(const screwjack::AnalysisStep& step);

// A check's line "warunek n ≥ nmin: 2,041 ≥ 1,5 — spełniony", green or red.
QString CheckHtml(const screwjack::AnalysisStep& step);
// The closing verdict, green when every check passed, red otherwise.
QString VerdictHtml(const screwjack::FullAnalysis& analysis);

// The symbol a step works out: what its formula has left of " = " ("σkr"), or its first word.
QString StepSymbol(const screwjack::AnalysisStep& step);

// How far a check's value stands from its limit, in per cent of the limit: positive on the safe
// side, negative when it fails; not a number for a limit of 0.
double CheckMarginPercent(const screwjack::AnalysisStep& step);

// The summary's colours: the report's red and green unless a background needs others to stay
// readable (a dark desktop palette).
struct SummaryColours {
    screwjack::Rgb failed = screwjack::kRedRgb;
    screwjack::Rgb met = screwjack::kGreenRgb;
    std::optional<screwjack::Rgb> link; // the palette's link colour when not given
};

// The verdict first, for the top of the window: "Wszystkie warunki spełnione." in green, or the
// count of failed checks in red and, per failed check, a link to its step ("#step-…") with its
// value, its limit and the margin in per cent.
QString AnalysisSummaryHtml(const screwjack::FullAnalysis& analysis,
                            const SummaryColours& colours = {});
// The summary of an analysis an error stopped: the message in red.
QString AnalysisSummaryErrorHtml(std::string_view message, const SummaryColours& colours = {});

// The failure that stopped the analysis, in red in place of the report: the message with the
// error box's closing full stop.
QString AnalysisErrorHtml(std::string_view message);

} // namespace screwjack::report
