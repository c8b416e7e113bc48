#include "FieldValues.h"

#include <optional>
#include <string_view>

namespace screwjack::cli {
namespace {

std::size_t IndexOf(FieldName name) {
    return static_cast<std::size_t>(name) - 1;
}

std::optional<std::string_view> ThreadDimension(const ThreadRow& row, FieldName name) {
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

} // namespace

FieldValues::FieldValues() {
    for (const FieldInfo& field : kFields)
        texts_[IndexOf(field.name)] = field.defaultText;
}

void FieldValues::Set(FieldName name, std::string text) {
    texts_[IndexOf(name)] = std::move(text);
}

std::string FieldValues::FieldText(FieldName name) const {
    return texts_[IndexOf(name)];
}

std::string ThreadRowFields::FieldText(FieldName name) const {
    if (const auto dimension = ThreadDimension(row_, name)) return std::string(*dimension);
    return others_.FieldText(name);
}

bool IsThreadDimension(FieldName name) {
    return ThreadDimension(kThreadTable[0], name).has_value();
}

} // namespace screwjack::cli
