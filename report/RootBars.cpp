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

namespace {

bool IsRadicand(const QTextCharFormat& format) {
    return format.boolProperty(kRadicandProperty);
}

} // namespace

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
    marked.setProperty(kRadicandProperty, true);
    for (const auto& [from, to] : runs) {
        QTextCursor cursor(&document);
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(marked);
    }
}

void DrawRootBars(QPainter& painter, const QTextDocument& document) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    QPaintDevice* device = layout->paintDevice();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines) continue;
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!IsRadicand(fragment.charFormat())) continue;
            // A subscript or a power keeps the size of the text in its format (it is made
            // smaller only when drawn), so the bar lies at the top of the text's own letters.
            const QFont font = fragment.charFormat().font();
            const QFontMetricsF metrics =
                device ? QFontMetricsF(font, device) : QFontMetricsF(font);
            const int from = fragment.position() - block.position();
            const int to = from + fragment.length();
            for (int index = 0; index < lines->lineCount(); ++index) {
                const QTextLine line = lines->lineAt(index);
                const int lineFrom = line.textStart();
                const int lineTo = lineFrom + line.textLength();
                if (to <= lineFrom || from >= lineTo) continue;
                const qreal left = line.cursorToX(std::max(from, lineFrom));
                const qreal right = line.cursorToX(std::min(to, lineTo));
                const qreal y = line.y() + line.ascent() - metrics.ascent() + metrics.lineWidth();
                painter.save();
                painter.setPen(QPen(fragment.charFormat().foreground().style() == Qt::NoBrush
                                        ? painter.pen().color()
                                        : fragment.charFormat().foreground().color(),
                                    std::max<qreal>(metrics.lineWidth(), 1)));
                painter.drawLine(origin + QPointF(left, y), origin + QPointF(right, y));
                painter.restore();
            }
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
