#pragma once

#include <QByteArray>

class QTextDocument;

namespace screwjack::report {

// The report as a plain-text file: its lines in order, each ended by CR LF, in the Windows-1250
// code page; a character the code page lacks becomes "?". An empty report gives no bytes.
QByteArray ReportPlainText(const QTextDocument& report);

} // namespace screwjack::report
