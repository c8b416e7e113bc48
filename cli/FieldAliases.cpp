#include "FieldAliases.h"

#include <array>

namespace screwjack::cli {
namespace {

struct FieldAliasEntry {
    FieldName name;
    std::string_view alias;
};

constexpr std::array<FieldAliasEntry, 14> kFieldAliases{{
    {FieldName::LiftHeight, "Edit1"},
    {FieldName::YoungsModulus, "Edit2"},
    {FieldName::Load, "Edit3"},
    {FieldName::ThreadFriction, "Edit4"},
    {FieldName::CollarOuterDiameter, "Edit5"},
    {FieldName::CollarInnerDiameter, "Edit6"},
    {FieldName::AllowableCompression, "Edit7"},
    {FieldName::AllowableTorsion, "Edit8"},
    {FieldName::CoreDiameter, "Edit9"},
    {FieldName::Pitch, "Edit10"},
    {FieldName::PitchDiameter, "Edit11"},
    {FieldName::MajorDiameter, "Edit12"},
    {FieldName::NutMinorDiameter, "Edit13"},
    {FieldName::AllowableTension, "Edit14"},
}};

} // namespace

std::string_view FieldAlias(FieldName name) {
    for (const FieldAliasEntry& entry : kFieldAliases) {
        if (entry.name == name) return entry.alias;
    }
    return {};
}

std::optional<FieldName> FindField(std::string_view symbolOrAlias) {
    if (const auto bySymbol = FindFieldBySymbol(symbolOrAlias)) return bySymbol;
    for (const FieldAliasEntry& entry : kFieldAliases) {
        if (entry.alias == symbolOrAlias) return entry.name;
    }
    return std::nullopt;
}

} // namespace screwjack::cli
