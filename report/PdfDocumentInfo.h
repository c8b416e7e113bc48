#pragma once

#include <QByteArray>
#include <QString>

class QPdfWriter;

namespace screwjack::report {

// The document information a PDF reader shows under its properties.
struct PdfDocumentInfo {
    QString title;
    QString author; // empty: left out
    QString subject;
    QString creator;
};

// The document's XMP metadata packet: the title as dc:title, the author as dc:creator, the
// subject as dc:description, the creating program as xmp:CreatorTool and Qt as pdf:Producer (the
// Dublin Core, XMP basic and Adobe PDF schemas of ISO 16684-1). Texts are escaped as XML.
QByteArray XmpMetadata(const PdfDocumentInfo& info);

// Sets the writer's title and creator (the information dictionary's Title and Creator) and its
// XMP metadata (XmpMetadata): Qt's PDF writer has no Author or Subject of the dictionary, so
// those two go only into the XMP packet. Before anything is painted on the writer.
void SetDocumentInfo(QPdfWriter& writer, const PdfDocumentInfo& info);

} // namespace screwjack::report
