#pragma once

#include "SampleReport.h"

#include <QByteArray>

#include <vector>

namespace sample {

// Reads an RTF document with unrtf, a real RTF reader: its HTML output (which keeps the
// colours and decodes the code page) goes through Qt's HTML import into coloured lines.
std::vector<ColouredLine> ReadRtfWithUnrtf(const QByteArray& rtf);

} // namespace sample
