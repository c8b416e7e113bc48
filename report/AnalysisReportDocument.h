#pragma once

#include "FullAnalysis.h"

#include <QString>
#include <QTextFormat>

#include <string_view>
#include <vector>

class QTextDocument;

namespace screwjack::report {

// The full analysis as the window's document, made of formats and text, with no markup to
// parse: one paragraph per step, then the closing verdict or the failure that stopped it.

// Text in one character format.
struct TextRun {
    QString text;
    QTextCharFormat format;
    bool operator==(const TextRun&) const = default;
};

struct ReportParagraph {
    QTextBlockFormat format;
    std::vector<TextRun> runs;
    bool operator==(const ReportParagraph&) const = default;
};

// Per step its number and label in bold (the number and label an anchor "step-…" for links to
// it), the formula, the formula filled in and the result with its unit in bold, one to a line;
// under a check "warunek …" in green or red. Formulas are typeset as FormulaPieces sets them: an
// index in a subscript, a radicand marked for its bar (RootBars) with room above its lines.
// Then the verdict, bold, in green when every check passed and red otherwise; last the
// dimensions list (DimensionJack), its heading and a paragraph per part.
std::vector<ReportParagraph> AnalysisReportParagraphs(const screwjack::FullAnalysis& analysis);
// An analysis a failure stopped: the steps made before it, then in red the message with the
// error box's full stop.
std::vector<ReportParagraph> StoppedAnalysisParagraphs(const screwjack::FullAnalysis& analysis,
                                                       std::string_view message);

// Makes the document show paragraphs in place of shown, which it shows now: only the paragraphs
// that differ are written again, so the others keep their layout.
void ShowParagraphs(QTextDocument& document, const std::vector<ReportParagraph>& shown,
                    const std::vector<ReportParagraph>& paragraphs);

} // namespace screwjack::report
