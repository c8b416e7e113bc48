#include "ThreadTable.h"

namespace screwjack {

std::string ThreadDesignation(const ThreadRow& row) {
    return "Tr " + std::string(row.d) + "x" + std::string(row.P);
}

std::optional<std::string_view> ThreadFieldText(const ThreadRow& row, FieldName name) {
    switch (name) {
    case FieldName::MajorDiameter:
        return row.d;
    case FieldName::Pitch:
        return row.P;
    case FieldName::PitchDiameter:
        return row.d2;
    case FieldName::CoreDiameter:
        return row.d3;
    case FieldName::NutMinorDiameter:
        return row.D1;
    default:
        return std::nullopt;
    }
}

} // namespace screwjack
