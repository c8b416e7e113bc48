#pragma once

#include "FieldValues.h"

#include <istream>
#include <ostream>

namespace screwjack::cli {

enum class BatchFormat {
    JsonLines, // one JSON object per line of input
    Csv,       // a header, then one row per line of input
};

// Runs the request on each line of in (see BatchRequest.h; blank lines are skipped), its fields
// over those of base, and writes one result per request to out, in input order. A line that is not
// a request gives an error result and the batch goes on. Returns the exit status: 0 when every run
// completed (closing verdict, estimate, a passing thread), 1 when a check failed on some line and
// none ended in an error, 2 when some line ended in an error, of its request or of its run.
int RunBatch(std::istream& in, std::ostream& out, BatchFormat format,
             const FieldValues& base = FieldValues());

} // namespace screwjack::cli
