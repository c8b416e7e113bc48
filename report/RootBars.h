#pragma once

#include <QString>
#include <QTextFormat>

class QPainter;
class QTextBlockFormat;
class QTextCharFormat;
class QTextDocument;

namespace screwjack::report {

// Roots in rich text. Qt draws an overline at the ascent of each piece's own font, so over a
// subscript or a power the bar would step down into the letters. A radicand is marked instead
// and its bar drawn once, level, at the top of the line's main font. The window's document marks
// its radicands as it is written (AnalysisReportDocument); a document read from HTML has them
// overlined by FormulaHtml and marked by MarkRadicands.

// The character property that marks a radicand.
inline constexpr int kRadicandProperty = QTextFormat::UserProperty + 1;

// Marks text of this format as a radicand, to be drawn under a bar.
void MarkAsRadicand(QTextCharFormat& format);
// The lines of a paragraph with a root get room for the bar between them.
void MakeRoomForRootBars(QTextBlockFormat& format);

// Turns every overlined run of the document into a marked radicand without the overline.
void MarkRadicands(QTextDocument& document);

// Puts each marked radicand in brackets, under its bar, for a document whose text is read back
// from the page (a PDF): "√(σc² + (α·τ)²)" reads as written, where the bar alone is lost.
void BracketRadicands(QTextDocument& document);

// Draws the bars over the marked radicands, in the document's coordinates.
void DrawRootBars(QPainter& painter, const QTextDocument& document);

// The document's text from position from to to, with each marked radicand in brackets, so a
// copied root keeps its meaning: "√(σc² + (α·τ)²)". Line and paragraph breaks become "\n".
QString TextWithRootBrackets(const QTextDocument& document, int from, int to);

} // namespace screwjack::report
