#include "ErrorText.h"

#include <gtest/gtest.h>

#include <ostream>

namespace screwjack {
namespace {

struct ErrorTextCase {
    std::string message;
    std::string shown;
};

void PrintTo(const ErrorTextCase& c, std::ostream* os) {
    *os << '"' << c.message << '"';
}

class ErrorBoxTextCase : public ::testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxTextCase, AddsAFullStopOnlyAfterACharacterAboveIt) {
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// The apostrophe (39), blank, comma and closing parenthesis lie below the full stop (46); the
// slash (47), digits, letters and every character beyond ASCII lie above it.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorBoxTextCase,
    ::testing::Values(ErrorTextCase{"'' is not a valid floating point value",
                                    "'' is not a valid floating point value."},
                      ErrorTextCase{"Floating point division by zero",
                                    "Floating point division by zero."},
                      ErrorTextCase{"", ""}, ErrorTextCase{"Koniec.", "Koniec."},
                      ErrorTextCase{"spacja ", "spacja "},
                      ErrorTextCase{"przecinek,", "przecinek,"},
                      ErrorTextCase{"nawias)", "nawias)"}, ErrorTextCase{"ukośnik/", "ukośnik/."},
                      ErrorTextCase{"cyfra 7", "cyfra 7."}, ErrorTextCase{"'18.5'", "'18.5'"},
                      ErrorTextCase{"zażółć", "zażółć."}));

} // namespace
} // namespace screwjack
