#pragma once

#include <string>
#include <string_view>

namespace screwjack {

// The row of a table of named rows (each with a `name`), compared exactly; nullptr when none is
// so named.
template <typename Rows>
auto FindNamedRow(const Rows& rows, std::string_view name) -> decltype(&*rows.begin()) {
    for (const auto& row : rows) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// "S235, E295, E335, C45": the names in table order, for messages and help.
template <typename Rows>
std::string RowNames(const Rows& rows) {
    std::string names;
    for (const auto& row : rows) {
        if (!names.empty()) names += ", ";
        names += row.name;
    }
    return names;
}

} // namespace screwjack
