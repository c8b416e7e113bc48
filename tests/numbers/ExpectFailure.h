#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <typeinfo>

namespace screwjack::test {

// Runs f and checks that it fails with exactly the failure kind Kind (not a subclass or a
// relative) and exactly the given message.
template <typename Kind, typename F>
void ExpectFailure(F&& f, const std::string& message) {
    try {
        f();
        ADD_FAILURE() << "no failure; expected " << typeid(Kind).name() << " \"" << message << "\"";
    } catch (const Kind& e) {
        EXPECT_EQ(typeid(e), typeid(Kind)) << "a different kind: " << typeid(e).name();
        EXPECT_EQ(e.Message(), message);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "wrong kind " << typeid(e).name() << " with \"" << e.what()
                      << "\"; expected " << typeid(Kind).name() << " \"" << message << "\"";
    }
}

} // namespace screwjack::test
