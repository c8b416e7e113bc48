#pragma once

#include "BatchInput.h"
#include "BatchOutput.h"
#include "DesignFile.h"
#include "FieldValues.h"

#include <cstddef>
#include <ostream>

namespace screwjack::cli {

// The longest line a batch reads as a request, as large as a design file may be; a longer line
// is answered with an error as soon as it passes the limit, and the rest of it is skipped, so
// memory stays bounded whatever the input.
inline constexpr std::size_t kBatchLineLimit = design::kDesignFileLimit;

// Runs the request on each line of in (see BatchRequest.h; blank lines are skipped), its fields
// over those of base, and writes one result per request to out, in input order. A line that is not
// a request gives an error result and the batch goes on. Every answer reaches out (flushed) before
// the program waits for more input. Returns the exit status: 0 when every run completed (closing
// verdict, estimate, a passing thread), 1 when a check failed on some line and none ended in an
// error, 2 when some line ended in an error, of its request or of its run; kExitOutputFailed at
// once when out fails. Throws EBatchInput when the input cannot be read, after answering the
// lines read before.
int RunBatch(BatchInput& in, std::ostream& out, BatchFormat format,
             const FieldValues& base = FieldValues());

} // namespace screwjack::cli
