#include "PdfDocumentInfo.h"

#include <QPdfWriter>
#include <QXmlStreamWriter>
#include <QtGlobal>

namespace screwjack::report {

namespace {

constexpr const char* kRdf = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
constexpr const char* kDc = "http://purl.org/dc/elements/1.1/";
constexpr const char* kXmp = "http://ns.adobe.com/xap/1.0/";
constexpr const char* kPdf = "http://ns.adobe.com/pdf/1.3/";
constexpr const char* kMeta = "adobe:ns:meta/";

// A language alternative (dc:title, dc:description): the one text in the default language.
void WriteAlternative(QXmlStreamWriter& xml, const char* name, const QString& text) {
    xml.writeStartElement(kDc, name);
    xml.writeStartElement(kRdf, "Alt");
    xml.writeStartElement(kRdf, "li");
    xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
    xml.writeCharacters(text);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
}

} // namespace

QByteArray XmpMetadata(const PdfDocumentInfo& info) {
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    // The packet wrapper lets a reader find the metadata by scanning the file's bytes.
    xml.writeProcessingInstruction(QStringLiteral("xpacket"),
                                   QStringLiteral("begin=\"") + QChar(0xFEFF) +
                                       QStringLiteral("\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    xml.writeNamespace(kMeta, QStringLiteral("x"));
    xml.writeNamespace(kRdf, QStringLiteral("rdf"));
    xml.writeNamespace(kDc, QStringLiteral("dc"));
    xml.writeNamespace(kXmp, QStringLiteral("xmp"));
    xml.writeNamespace(kPdf, QStringLiteral("pdf"));
    xml.writeStartElement(kMeta, QStringLiteral("xmpmeta"));
    xml.writeStartElement(kRdf, "RDF");
    xml.writeStartElement(kRdf, "Description");
    xml.writeAttribute(kRdf, QStringLiteral("about"), QString());
    if (!info.title.isEmpty()) WriteAlternative(xml, "title", info.title);
    if (!info.author.isEmpty()) {
        xml.writeStartElement(kDc, "creator");
        xml.writeStartElement(kRdf, "Seq");
        xml.writeTextElement(kRdf, QStringLiteral("li"), info.author);
        xml.writeEndElement();
        xml.writeEndElement();
    }
    if (!info.subject.isEmpty()) WriteAlternative(xml, "description", info.subject);
    if (!info.creator.isEmpty())
        xml.writeTextElement(kXmp, QStringLiteral("CreatorTool"), info.creator);
    xml.writeTextElement(kPdf, QStringLiteral("Producer"), QStringLiteral("Qt " QT_VERSION_STR));
    xml.writeEndElement(); // rdf:Description
    xml.writeEndElement(); // rdf:RDF
    xml.writeEndElement(); // x:xmpmeta
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return packet;
}

void SetDocumentInfo(QPdfWriter& writer, const PdfDocumentInfo& info) {
    writer.setTitle(info.title);
    writer.setCreator(info.creator);
    writer.setDocumentXmpMetadata(XmpMetadata(info));
}

} // namespace screwjack::report
