#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace screwjack {

// The input fields, by the control names of the main window.
enum class FieldName {
    Edit1 = 1,
    Edit2,
    Edit3,
    Edit4,
    Edit5,
    Edit6,
    Edit7,
    Edit8,
    Edit9,
    Edit10,
    Edit11,
    Edit12,
    Edit13,
    Edit14
};

struct FieldInfo {
    FieldName name;
    std::string_view control;     // "Edit1"
    std::string_view symbol;      // "h"
    std::string_view defaultText; // the text the field holds when the window opens
    bool keyFiltered;             // digits, comma and backspace only
};

// In control-name order, Edit1 first.
inline constexpr std::array<FieldInfo, 14> kFields{{
    {FieldName::Edit1, "Edit1", "h", "325", true},
    {FieldName::Edit2, "Edit2", "E", "200000", true},
    {FieldName::Edit3, "Edit3", "Q", "20", true},
    {FieldName::Edit4, "Edit4", "mu", "0,1", true},
    {FieldName::Edit5, "Edit5", "Dz", "50", true},
    {FieldName::Edit6, "Edit6", "Dw", "22", true},
    {FieldName::Edit7, "Edit7", "kc", "180", true},
    {FieldName::Edit8, "Edit8", "ks", "115", true},
    {FieldName::Edit9, "Edit9", "d3", "22,5", true},
    {FieldName::Edit10, "Edit10", "P", "5", true},
    {FieldName::Edit11, "Edit11", "d2", "25,5", true},
    {FieldName::Edit12, "Edit12", "d", "28", true},
    {FieldName::Edit13, "Edit13", "D1", "23", true},
    {FieldName::Edit14, "Edit14", "kr", "18", false},
}};

constexpr const FieldInfo& Field(FieldName name) {
    return kFields[static_cast<std::size_t>(name) - 1];
}

// By control name ("Edit9") or symbol ("d3"); both compared exactly.
std::optional<FieldName> FindField(std::string_view controlOrSymbol);

} // namespace screwjack
