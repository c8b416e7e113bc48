#pragma once

#include <QByteArray>

class QTextDocument;

namespace screwjack::report {

// The report as an RTF document in the Windows-1250 code page: the report font "MS Sans Serif"
// at 10 points with the Central European character set, and the colour of every run of text.
// Colour 0 is the default text colour, 1 green, 2 red; any other colour the user brought in
// follows in order of first use. Every character of the report comes out as text: RTF's own
// characters are escaped and everything outside printable ASCII is written as an escape, so no
// text can change the document's structure.
QByteArray ReportRtf(const QTextDocument& report);

} // namespace screwjack::report
