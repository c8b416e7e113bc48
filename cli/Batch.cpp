#include "Batch.h"

#include "BatchCommands.h"
#include "BatchOutput.h"
#include "BatchRequest.h"
#include "ExitCodes.h"
#include "FieldValues.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace screwjack::cli {
namespace {

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

// Results are handed to the output stream in blocks of about this size; input is read in
// pieces of up to this size.
constexpr std::size_t kOutputBlock = 64 * 1024;
constexpr std::size_t kReadPiece = 64 * 1024;

// What a request that cannot run gives: its error.
CommandOutput RequestError(const UsageError& error) {
    CommandOutput output;
    output.status = kExitError;
    output.json = RequestErrorMembers(error.KindName(), error.Message());
    output.csv.errorKind = error.KindName();
    output.csv.errorMessage = error.Message();
    return output;
}

void AppendResult(const BatchLine& line, const CommandOutput& output, BatchFormat format,
                  std::string& out) {
    if (format == BatchFormat::Csv) {
        AppendCsvResult(out, line, output.csv);
    } else {
        AppendJsonResult(out, line, output.json);
    }
}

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
        output = RequestError(error);
    }
    AppendResult(line, output, format, out);
    return line.status;
}

// Gathers the answers and hands them to out in blocks, each flushed, so that a failed write (a
// closed pipe, a full disk) is seen at once.
class AnswerStream {
  public:
    explicit AnswerStream(std::ostream& out) : out_(out) { pending_.reserve(2 * kOutputBlock); }
    std::string& Pending() { return pending_; }
    // false when out has failed.
    bool WriteIfFull() { return pending_.size() < kOutputBlock || Write(); }
    bool Write() {
        if (!pending_.empty()) out_.write(pending_.data(), std::streamsize(pending_.size()));
        pending_.clear();
        return bool(out_.flush());
    }

  private:
    std::ostream& out_;
    std::string pending_;
};

// The error result of a line refused before it has been read whole.
int RefuseLine(std::size_t number, const std::string& fault, BatchFormat format, std::string& out) {
    AppendResult({number, std::nullopt, kExitError}, RequestError(UsageError(fault)), format, out);
    return kExitError;
}

} // namespace

int RunBatch(BatchInput& in, std::ostream& out, BatchFormat format, const FieldValues& base) {
    AnswerStream answers(out);
    if (format == BatchFormat::Csv) AppendCsvHeader(answers.Pending());
    int status = kExitCompleted;
    std::string line;     // the line read so far, never longer than the limit
    bool tooLong = false; // the line passed the limit: answered, the rest is skipped
    std::size_t number = 1;
    const auto answer = [&] {
        if (!tooLong && !IsBlank(line))
            status = std::max(status, RunLine(line, number, format, base, answers.Pending()));
        line.clear();
        tooLong = false;
        ++number;
        return answers.WriteIfFull();
    };
    std::vector<char> buffer(kReadPiece);
    for (;;) {
        // What was answered reaches the reader before the program waits for more input, so a
        // script can send one line and read its answer.
        if (!answers.Write()) return kExitOutputFailed;
        const std::size_t got = in.Read(buffer.data(), buffer.size());
        if (got == 0) break;
        std::string_view chunk(buffer.data(), got);
        while (!chunk.empty()) {
            const std::size_t end = chunk.find('\n');
            const std::string_view part = chunk.substr(0, end);
            if (!tooLong && line.size() + part.size() > kBatchLineLimit) {
                tooLong = true;
                line.clear();
                status =
                    std::max(status, RefuseLine(number,
                                                "wiersz jest dłuższy niż " +
                                                    std::to_string(kBatchLineLimit) + " bajtów",
                                                format, answers.Pending()));
            } else if (!tooLong) {
                line.append(part);
            }
            if (end == std::string_view::npos) break;
            chunk.remove_prefix(end + 1);
            if (!answer()) return kExitOutputFailed;
        }
    }
    // The last line may end without a line break.
    if (!line.empty() && !answer()) return kExitOutputFailed;
    return answers.Write() ? status : kExitOutputFailed;
}

} // namespace screwjack::cli
