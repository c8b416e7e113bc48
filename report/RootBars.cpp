#include "RootBars.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <utility>
#include <vector>

namespace screwjack::report {

namespace {

// Per cent of a line's own height.
constexpr int kRootLineHeight = 115;

bool IsRadicand(const QTextCharFormat& format) {
    return format.boolProperty(kRadicandProperty);
}

} // namespace

void MarkAsRadicand(QTextCharFormat& format) {
    format.setProperty(kRadicandProperty, true);
}

void MakeRoomForRootBars(QTextBlockFormat& format) {
    // The bar stands above the tallest glyph (a bracket reaches the font's full ascent).
    format.setLineHeight(kRootLineHeight, QTextBlockFormat::ProportionalHeight);
}

void MarkRadicands(QTextDocument& document) {
    std::vector<std::pair<int, int>> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().fontOverline())
                runs.emplace_back(fragment.position(), fragment.position() + fragment.length());
        }
    }
    QTextCharFormat marked;
    marked.setFontOverline(false);
    MarkAsRadicand(marked);
    QTextBlockFormat roomy;
    MakeRoomForRootBars(roomy);
    for (const auto& [from, to] : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(marked);
        cursor.mergeBlockFormat(roomy);
    }
}

namespace {

// A radicand as a whole: its fragments (a symbol, its subscript, a power) follow each other in
// one block; positions in the document.
struct Radicand {
    QTextBlock block;
    int from, to;
};

std::vector<Radicand> Radicands(const QTextDocument& document) {
    std::vector<Radicand> radicands;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool inside = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool radicand = IsRadicand(fragment.charFormat());
            const int end = fragment.position() + fragment.length();
            if (radicand && inside) radicands.back().to = end;
            if (radicand && !inside) radicands.push_back({block, fragment.position(), end});
            inside = radicand;
        }
    }
    return radicands;
}

QFontMetricsF MetricsOn(const QFont& font, QPaintDevice* device) {
    return device ? QFontMetricsF(font, device) : QFontMetricsF(font);
}

} // namespace

void BracketRadicands(QTextDocument& document) {
    const std::vector<Radicand> radicands = Radicands(document);
    // From the last, so the places of the radicands before stay as they are.
    for (auto radicand = radicands.rbegin(); radicand != radicands.rend(); ++radicand) {
        QTextCursor cursor(&document);
        cursor.setPosition(radicand->from + 1);
        // The brackets at the size and height of the line's text, under the bar.
        QTextCharFormat bracket = cursor.charFormat();
        bracket.setVerticalAlignment(QTextCharFormat::AlignNormal);
        cursor.setPosition(radicand->to);
        cursor.insertText(QStringLiteral(")"), bracket);
        cursor.setPosition(radicand->from);
        cursor.insertText(QStringLiteral("("), bracket);
    }
}

void DrawRootBars(QPainter& painter, const QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    QPaintDevice* device = layout->paintDevice();
    for (const Radicand& radicand : Radicands(document)) {
        const QTextBlock& block = radicand.block;
        const QTextLayout* lines = block.layout();
        if (!lines) continue;
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const int from = radicand.from - block.position();
        const int to = radicand.to - block.position();
        for (int index = 0; index < lines->lineCount(); ++index) {
            const QTextLine line = lines->lineAt(index);
            const int lineFrom = line.textStart();
            const int lineTo = lineFrom + line.textLength();
            if (to <= lineFrom || from >= lineTo) continue;
            // The bar is level over the radicand's part on this line: at the top of the text's
            // own letters, or above the tallest glyph of that part (a bracket reaches higher in
            // some fonts), with a line's width of white between them. A subscript or a power
            // keeps the size of the text in its format (it is made smaller only when drawn),
            // so its glyph is measured at the full size, never lower than it is drawn.
            const qreal baseline = line.y() + line.ascent();
            qreal y = baseline; // the bar's middle
            qreal width = 0;
            QColor colour = painter.pen().color();
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const int start =
                    std::max({from, lineFrom, fragment.position() - block.position()});
                const int end = std::min(
                    {to, lineTo, fragment.position() - block.position() + fragment.length()});
                if (start >= end) continue;
                const QTextCharFormat format = fragment.charFormat();
                const QFontMetricsF metrics = MetricsOn(format.font(), device);
                const QString text = fragment.text().mid(
                    start - (fragment.position() - block.position()), end - start);
                const qreal lineWidth = std::max<qreal>(metrics.lineWidth(), 1);
                width = std::max(width, lineWidth);
                y = std::min({y, baseline - metrics.ascent() + lineWidth,
                              baseline + metrics.tightBoundingRect(text).top() - 1.5 * lineWidth});
                if (start == std::max(from, lineFrom) && format.foreground().style() != Qt::NoBrush)
                    colour = format.foreground().color();
            }
            const qreal left = line.cursorToX(std::max(from, lineFrom));
            const qreal right = line.cursorToX(std::min(to, lineTo));
            painter.save();
            painter.setPen(QPen(colour, width));
            painter.drawLine(origin + QPointF(left, y), origin + QPointF(right, y));
            painter.restore();
        }
    }
}

QString TextWithRootBrackets(const QTextDocument& document, int from, int to) {
    QString text;
    bool inside = false;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        if (block.position() > from) {
            if (inside) text += u')';
            inside = false;
            text += u'\n';
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (start >= end) continue;
            const bool radicand = IsRadicand(fragment.charFormat());
            if (radicand != inside) text += radicand ? u'(' : u')';
            inside = radicand;
            text += fragment.text().mid(start - fragment.position(), end - start);
        }
    }
    if (inside) text += u')';
    text.replace(QChar::LineSeparator, u'\n');
    text.replace(QChar::Nbsp, u' ');
    return text;
}

} // namespace screwjack::report
