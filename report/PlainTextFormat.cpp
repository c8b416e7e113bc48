#include "PlainTextFormat.h"

#include "CodePage1250.h"

#include <QTextBlock>
#include <QTextDocument>

namespace screwjack::report {

namespace {

const char kLineEnd[] = "\r\n";

void AppendLineText(const QString& text, TCodePage1250& codePage, QByteArray& out) {
    for (const char32_t character : text.toUcs4()) {
        // A line break typed inside a paragraph (Shift+Enter) is a line break in the file too.
        if (character == QChar::LineSeparator) {
            out += kLineEnd;
            continue;
        }
        const auto byte = codePage.Encode(character);
        out += byte ? static_cast<char>(*byte) : '?';
    }
}

} // namespace

QByteArray ReportPlainText(const QTextDocument& report) {
    TCodePage1250 codePage;
    QByteArray out;
    const QTextBlock last = report.lastBlock();
    for (QTextBlock block = report.firstBlock(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        // The report's own closing line break leaves an empty last block: it ends no line.
        if (block == last && text.isEmpty()) break;
        AppendLineText(text, codePage, out);
        out += kLineEnd;
    }
    return out;
}

} // namespace screwjack::report
