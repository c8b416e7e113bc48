#include "PdfDocumentInfo.h"

#include "ReportErrors.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <string>

namespace screwjack::report {

QByteArray WithDocumentInfo(const QByteArray& pdf, const PdfDocumentInfo& info) {
    try {
        QPDF document;
        document.processMemoryFile("document", pdf.constData(), std::size_t(pdf.size()));
        QPDFObjectHandle trailer = document.getTrailer();
        QPDFObjectHandle dictionary = trailer.getKey("/Info");
        if (!dictionary.isDictionary()) {
            dictionary = document.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", dictionary);
        }
        const auto set = [&](const char* key, const QString& value) {
            if (!value.isEmpty())
                dictionary.replaceKey(key, QPDFObjectHandle::newUnicodeString(value.toStdString()));
        };
        set("/Title", info.title);
        set("/Author", info.author);
        set("/Subject", info.subject);
        set("/Creator", info.creator);
        QPDFWriter writer(document);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(written->getBuffer()),
                          qsizetype(written->getSize()));
    } catch (const std::exception& failure) {
        throw EPrinter(std::string("The PDF document could not be finished: ") + failure.what());
    }
}

} // namespace screwjack::report
