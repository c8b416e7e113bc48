// Feeds arbitrary bytes to the design file reader and traps on any broken promise: a text is
// either refused with EDesignFile and nothing else, or read whole into a design that is written
// and read back to the same texts.
#include "DesignFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace screwjack::design;

[[noreturn]] void Violation() {
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Design design;
    try {
        design = ParseDesign(text);
    } catch (const EDesignFile& refused) {
        if (refused.Message().empty()) Violation();
        return 0;
    } catch (...) {
        Violation();
    }
    // What was read is written as a design (its texts came from JSON, so they are UTF-8) and
    // reads back the same.
    try {
        const Design again = ParseDesign(WriteDesign(design));
        if (again.fieldTexts != design.fieldTexts || !(again.parameters == design.parameters))
            Violation();
    } catch (...) {
        Violation();
    }
    return 0;
}
