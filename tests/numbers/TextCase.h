#pragma once

#include <ostream>
#include <string>

namespace screwjack::test {

// A field text with a name for the test's own name.
struct TextCase {
    const char* name;
    std::string text;
};

// Test names and failure messages show the case's name, not its bytes.
inline void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

} // namespace screwjack::test
