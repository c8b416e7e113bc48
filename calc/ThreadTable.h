#pragma once

#include "Fields.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace screwjack {

// One row of the table of metric trapezoidal threads (normal pitch), as the table window shows
// it: numbers written with the decimal comma, "-" where a row has no value.
struct ThreadRow {
    int series;              // 1 (preferred) or 2
    std::string_view d;      // nominal diameter [mm]
    std::string_view P;      // normal pitch [mm]
    std::string_view d2;     // pitch diameter d2 = D2 [mm]
    std::string_view d3;     // core diameter of the screw [mm]
    std::string_view D1;     // minor diameter of the nut [mm]
    std::string_view D4;     // major diameter of the nut [mm]
    std::string_view Sr;     // core section [cm²]
    std::string_view fine;   // fine pitch [mm]
    std::string_view coarse; // coarse pitch [mm]
};

// d3 of Tr 11x3 is 7,5, the value the basic profile gives (d - P - 2 * 0,25) and the one the
// row's own Sr of 0,44 cm² belongs to.
inline constexpr std::array<ThreadRow, 35> kThreadTable{{
    {1, "8", "1,5", "7,25", "6,2", "6,5", "8,3", "0,30", "-", "-"},
    {2, "9", "2", "8", "6,5", "7", "9,5", "0,33", "1,5", "-"},
    {1, "10", "2", "9", "7,5", "8", "10,5", "0,44", "1,5", "-"},
    {2, "11", "3", "9,5", "7,5", "8", "11,5", "0,44", "2", "-"},
    {1, "12", "3", "10,5", "8,5", "9", "12,5", "0,57", "2", "-"},
    {2, "14", "3", "12,5", "10,5", "11", "14,5", "0,87", "2", "-"},
    {1, "16", "4", "14", "11,5", "12", "16,5", "1,04", "2", "-"},
    {2, "18", "4", "16", "13,5", "14", "18,5", "1,43", "2", "-"},
    {1, "20", "4", "18", "15,5", "16", "20,5", "1,89", "2", "-"},
    {2, "22", "5", "19,5", "16,5", "17", "22,5", "2,13", "2", "8"},
    {1, "24", "5", "21,5", "18,5", "19", "24,5", "2,68", "3", "8"},
    {2, "26", "5", "23,5", "20,5", "21", "26,5", "3,30", "3", "8"},
    {1, "28", "5", "25,5", "22,5", "23", "28,5", "3,97", "3", "8"},
    {2, "30", "6", "27", "23", "24", "31", "4,15", "3", "10"},
    {1, "32", "6", "29", "25", "26", "33", "4,91", "3", "10"},
    {2, "34", "6", "31", "27", "28", "35", "5,73", "3", "10"},
    {1, "36", "6", "33", "29", "30", "37", "6,61", "3", "10"},
    {2, "38", "7", "34,5", "30", "31", "39", "7,07", "3", "10"},
    {1, "40", "7", "36,5", "32", "33", "41", "8,04", "3", "10"},
    {2, "42", "7", "38,5", "34", "35", "43", "9,07", "3", "10"},
    {1, "44", "7", "40,5", "36", "37", "45", "10,17", "3", "12"},
    {2, "46", "8", "42", "37", "38", "47", "10,75", "3", "12"},
    {1, "48", "8", "44", "39", "40", "49", "11,95", "4", "12"},
    {2, "50", "8", "46", "41", "42", "51", "13,20", "4", "12"},
    {1, "52", "8", "48", "43", "44", "53", "14,52", "4", "14"},
    {2, "55", "9", "50,5", "45", "46", "56", "15,90", "4", "14"},
    {1, "60", "9", "55,5", "50", "51", "61", "19,63", "4", "16"},
    {2, "65", "10", "60", "54", "55", "66", "22,90", "4", "16"},
    {1, "70", "10", "65", "59", "60", "71", "27,34", "4", "16"},
    {2, "75", "10", "70", "64", "65", "76", "32,17", "4", "16"},
    {1, "80", "10", "75", "69", "70", "81", "37,39", "4", "16"},
    {2, "85", "12", "79", "72", "73", "86", "40,72", "4", "16"},
    {1, "90", "12", "84", "77", "78", "91", "46,57", "4", "18"},
    {2, "95", "12", "89", "82", "83", "96", "52,81", "4", "18"},
    {1, "100", "12", "94", "87", "88", "101", "59,45", "4", "20"},
}};

// "Tr 28x5"
std::string ThreadDesignation(const ThreadRow& row);

// The row's text for one of the five thread fields it supplies (d, P, d2, d3, D1); nothing for
// any other field.
std::optional<std::string_view> ThreadFieldText(const ThreadRow& row, FieldName name);

} // namespace screwjack
