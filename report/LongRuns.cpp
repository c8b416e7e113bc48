#include "LongRuns.h"

#include <QTextBoundaryFinder>

namespace screwjack::report {

namespace {

constexpr QChar kZeroWidthSpace(0x200B);
constexpr int kCharactersBetweenBreaks = 8;

} // namespace

QString WithLineBreaksInLongRuns(const QString& text) {
    constexpr qsizetype kLongestRunKept = 24;
    QString shown;
    qsizetype position = 0;
    while (position < text.size()) {
        qsizetype end = position;
        while (end < text.size() && !text[end].isSpace())
            ++end;
        const QString run = text.mid(position, end - position);
        if (run.size() <= kLongestRunKept) {
            shown += run;
        } else {
            // A break after every few characters is room enough for any width a label has,
            // and keeps the layout fast: each break is a place the layout must weigh.
            QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, run);
            qsizetype start = 0;
            int counted = 0;
            for (qsizetype next = characters.toNextBoundary(); next > 0;
                 next = characters.toNextBoundary()) {
                if (++counted < kCharactersBetweenBreaks && next < run.size()) continue;
                shown += run.mid(start, next - start);
                if (next < run.size()) shown += kZeroWidthSpace;
                start = next;
                counted = 0;
            }
        }
        while (end < text.size() && text[end].isSpace())
            shown += text[end++];
        position = end;
    }
    return shown;
}

} // namespace screwjack::report
