#include "Batch.h"

#include "BatchCommands.h"
#include "BatchOutput.h"
#include "BatchRequest.h"
#include "CommandLine.h"
#include "FieldValues.h"

#include <algorithm>
#include <string>

namespace screwjack::cli {
namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Results are handed to the output stream in blocks of about this size.
constexpr std::size_t kOutputBlock = 64 * 1024;

// The line's result, appended to out in the format.
int RunLine(std::string_view text, std::size_t number, BatchFormat format, const FieldValues& base,
            std::string& out) {
    BatchLine line{number, std::nullopt, kExitError};
    CommandOutput output;
    try {
        const BatchRequest request = ParseBatchRequest(text);
        output = request.command->run(RequestValues(request, base), format);
        line.command = CommandWord(request.command->command);
        line.status = output.status;
    } catch (const UsageError& error) {
        output.json = RequestErrorMembers(error.KindName(), error.Message());
        output.csv.errorKind = error.KindName();
        output.csv.errorMessage = error.Message();
    }
    if (format == BatchFormat::Csv) {
        AppendCsvResult(out, line, output.csv);
    } else {
        AppendJsonResult(out, line, output.json);
    }
    return line.status;
}

} // namespace

int RunBatch(std::istream& in, std::ostream& out, BatchFormat format, const FieldValues& base) {
    std::string pending;
    pending.reserve(2 * kOutputBlock);
    if (format == BatchFormat::Csv) AppendCsvHeader(pending);
    int status = kExitCompleted;
    std::string line;
    for (std::size_t number = 1;; ++number) {
        // What was answered reaches the reader before the program waits for more input, so a
        // script can send one line and read its answer; a file or a full pipe is read through
        // and written in blocks.
        if (in.rdbuf()->in_avail() <= 0) {
            out << pending << std::flush;
            pending.clear();
        }
        if (!std::getline(in, line)) break;
        if (IsBlank(line)) continue;
        status = std::max(status, RunLine(line, number, format, base, pending));
        if (pending.size() >= kOutputBlock) {
            out << pending;
            pending.clear();
        }
    }
    out << pending;
    return status;
}

} // namespace screwjack::cli
