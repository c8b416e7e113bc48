#pragma once

#include "JackCheck.h"
#include "ReportSink.h"

#include <string>
#include <string_view>

namespace screwjack {

// The report of the verification run, written from its record: a separator, then one line per
// value and verdict the run reached. A colour is set right before each verdict (green when the
// check passed, red when it failed) and only then, so the lines between verdicts take the colour
// in force. The closing verdict follows when every check passed.
void WriteJackCheck(const JackCheck& check, ReportSink& report);

// The estimate's one green line, or nothing when it failed.
void WriteCoreEstimate(const CoreEstimate& estimate, ReportSink& report);

// The verdict the run ended with, as its report writes it: the failed check's, or the closing
// one; empty when a failure ended the run.
std::string_view VerdictText(const JackCheck& check);
// The estimate's line; empty when it failed.
std::string VerdictText(const CoreEstimate& estimate);

} // namespace screwjack
