#pragma once

#include <QByteArray>
#include <QString>

namespace screwjack::report {

// The document information a PDF reader shows under its properties.
struct PdfDocumentInfo {
    QString title;
    QString author; // empty: left out
    QString subject;
    QString creator;
};

// The PDF with the information dictionary's Title, Author, Subject and Creator set (those given
// replace what the PDF had). Qt's PDF writer sets only the title and the creator, so the
// dictionary is edited with QPDF. Throws EPrinter when the PDF cannot be read back.
QByteArray WithDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info);

} // namespace screwjack::report
