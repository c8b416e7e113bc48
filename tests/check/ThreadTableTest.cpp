#include "ThreadTable.h"
#include "Fields.h"
#include "Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace screwjack {
namespace {

double Value(std::string_view text) {
    return Store(ParseReal(text));
}

// The crest clearance of the basic trapezoidal profile for a pitch.
double CrestClearance(double pitch) {
    if (pitch <= 1.5) return 0.15;
    if (pitch <= 5) return 0.25;
    return 0.5;
}

// Every row follows the basic profile for its pitch: a typing slip in a cell shows here.
TEST(ThreadTable, RowsFollowTheBasicProfile) {
    for (const ThreadRow& row : kThreadTable) {
        SCOPED_TRACE(ThreadDesignation(row));
        const double d = Value(row.d);
        const double p = Value(row.P);
        const double ac = CrestClearance(p);
        EXPECT_NEAR(Value(row.d2), d - p / 2, 1e-9);
        EXPECT_NEAR(Value(row.D1), d - p, 1e-9);
        EXPECT_NEAR(Value(row.d3), d - p - 2 * ac, 1e-9);
        EXPECT_NEAR(Value(row.D4), d + 2 * ac, 1e-9);
        // The core section in cm², given to hundredths (the printed table rounds some rows and
        // cuts others).
        const double d3 = Value(row.d3);
        EXPECT_NEAR(Value(row.Sr), std::numbers::pi * d3 * d3 / 400, 0.01);
        EXPECT_TRUE(row.series == 1 || row.series == 2);
    }
}

TEST(ThreadTable, DiametersRiseAndSeriesAlternate) {
    for (std::size_t i = 1; i < kThreadTable.size(); ++i) {
        EXPECT_LT(Value(kThreadTable[i - 1].d), Value(kThreadTable[i].d));
        EXPECT_NE(kThreadTable[i - 1].series, kThreadTable[i].series);
    }
}

// The window opens with the Tr 28x5 row in the five thread fields.
TEST(ThreadTable, ThreadFieldDefaultsAreTheTr28x5Row) {
    const ThreadRow* tr28 = nullptr;
    for (const ThreadRow& row : kThreadTable) {
        if (ThreadDesignation(row) == "Tr 28x5") tr28 = &row;
    }
    ASSERT_NE(tr28, nullptr);
    EXPECT_EQ(Field(FieldName::MajorDiameter).defaultText, tr28->d);
    EXPECT_EQ(Field(FieldName::Pitch).defaultText, tr28->P);
    EXPECT_EQ(Field(FieldName::PitchDiameter).defaultText, tr28->d2);
    EXPECT_EQ(Field(FieldName::CoreDiameter).defaultText, tr28->d3);
    EXPECT_EQ(Field(FieldName::NutMinorDiameter).defaultText, tr28->D1);
}

} // namespace
} // namespace screwjack
