#pragma once

#include "ReportView.h"

#include <QStringList>
#include <QTextBlock>

// The report view's text, a block a line; a report that ends with a line break ends with an
// empty block.
inline QStringList Blocks(const screwjack::report::ReportView& view) {
    QStringList blocks;
    for (QTextBlock block = view.document()->begin(); block.isValid(); block = block.next())
        blocks.append(block.text());
    return blocks;
}
