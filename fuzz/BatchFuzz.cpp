// Feeds arbitrary bytes to a batch as its input, handed over in pieces of varying size as a pipe
// would, and traps on any broken promise: no exception escapes, the status is 0, 1 or 2, and
// every line that is not blank gets exactly one JSON result, in order, carrying its line number.
#include "Batch.h"
#include "BatchInput.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace screwjack::cli;

[[noreturn]] void Violation() {
    __builtin_trap();
}

// The input in pieces of 1 to 16 bytes, the sizes taken in turn from a seed.
class PiecewiseInput : public BatchInput {
  public:
    PiecewiseInput(std::string_view bytes, std::uint8_t seed) : bytes_(bytes), seed_(seed) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        seed_ = static_cast<std::uint8_t>(seed_ * 37 + 11);
        const std::size_t piece = std::min({size, bytes_.size(), std::size_t(1 + seed_ % 16)});
        std::copy_n(bytes_.data(), piece, buffer);
        bytes_.remove_prefix(piece);
        return piece;
    }

  private:
    std::string_view bytes_;
    std::uint8_t seed_;
};

// The numbers of the lines a batch answers: those holding more than blanks, tabs and CRs.
std::vector<std::size_t> AnsweredLines(std::string_view input) {
    std::vector<std::size_t> numbers;
    std::size_t number = 1;
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) numbers.push_back(number);
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
        ++number;
    }
    return numbers;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    PiecewiseInput in(input, data[0]);
    std::ostringstream out;
    int status = -1;
    try {
        status = RunBatch(in, out, BatchFormat::JsonLines);
    } catch (...) {
        Violation();
    }
    if (status < 0 || status > 2) Violation();

    const std::vector<std::size_t> expected = AnsweredLines(input);
    std::istringstream results(out.str());
    std::size_t count = 0;
    for (std::string result; std::getline(results, result); ++count) {
        if (count >= expected.size()) Violation();
        const nlohmann::json answer = nlohmann::json::parse(result, nullptr, false);
        if (!answer.is_object() || answer.value("line", std::size_t(0)) != expected[count])
            Violation();
        if (answer["status"].get<int>() > status) Violation();
    }
    if (count != expected.size()) Violation();
    return 0;
}
