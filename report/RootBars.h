#pragma once

#include <QString>
#include <QTextFormat>

class QPainter;
class QTextDocument;

namespace screwjack::report {

// Roots in rich text. FormulaHtml overlines a root's radicand; Qt draws an overline at the
// ascent of each piece's own font, so over a subscript or a power the bar steps down into the
// letters. Here the radicand is marked instead and its bar drawn once, level, at the top of the
// line's main font.

// The character property that marks a radicand.
inline constexpr int kRadicandProperty = QTextFormat::UserProperty + 1;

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
