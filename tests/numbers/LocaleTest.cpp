#include "ExpectFailure.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <ostream>
#include <stdexcept>
#include <string>

// The decimal comma is a property of the number format, not of the process locale: reading
// and writing give the same texts whatever locale the program runs under.
namespace screwjack {
namespace {

bool InContinuousIntegration() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

// Sets the C and the C++ global locale for the lifetime of the guard.
class ProcessLocale {
  public:
    explicit ProcessLocale(const char* name)
        : previousC_(std::setlocale(LC_ALL, nullptr)), previousCpp_() {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
        if (active_) std::locale::global(std::locale(name));
    }
    ~ProcessLocale() {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previousCpp_);
    }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;
    bool Active() const { return active_; }

  private:
    std::string previousC_;
    std::locale previousCpp_;
    bool active_ = false;
};

struct LocaleCase {
    const char* name;
    const char* locale;
    const char* decimalPoint; // The locale's own separator, to prove it is in force.
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.name;
}

class UnderProcessLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(UnderProcessLocale, NumberTextsKeepTheDecimalComma) {
    ProcessLocale locale(GetParam().locale);
    if (!locale.Active()) {
        // scripts/setup.sh generates the locale; in CI its absence is a fault of the setup.
        if (InContinuousIntegration()) FAIL() << "locale " << GetParam().locale << " missing";
        GTEST_SKIP() << "locale " << GetParam().locale << " is not installed";
    }
    ASSERT_STREQ(std::localeconv()->decimal_point, GetParam().decimalPoint);
    char printed[32];
    std::snprintf(printed, sizeof printed, "%g", 5.625);
    ASSERT_EQ(printed, std::string("5") + GetParam().decimalPoint + "625");

    EXPECT_EQ(FormatReal(5.625), "5,625");
    EXPECT_EQ(FormatReal(-1234567.5), "-1234567,5");
    EXPECT_EQ(FormatReal(0.000015), "1,5E-5");
    EXPECT_EQ(FormatReal(std::int64_t{1000000}), "1000000");
    EXPECT_EQ(ToLongDouble(ParseReal("5,625").Value()), 5.625L);
    EXPECT_EQ(ToLongDouble(ParseReal("22,5E1").Value()), 225.0L);
    EXPECT_EQ(ParseInteger("1000000"), 1000000);
    test::ExpectFailure<EConvertError>([] { ParseReal("5.625"); },
                                       "'5.625' is not a valid floating point value");
    test::ExpectFailure<EConvertError>([] { ParseReal("1 000"); },
                                       "'1 000' is not a valid floating point value");
}

INSTANTIATE_TEST_SUITE_P(Locales, UnderProcessLocale,
                         testing::Values(LocaleCase{"PolishComma", "pl_PL.UTF-8", ","},
                                         LocaleCase{"CFullStop", "C.UTF-8", "."}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screwjack
