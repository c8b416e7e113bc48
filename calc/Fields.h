#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace screwjack {

// The input fields of a design, in the order the calculations number them.
enum class FieldName {
    LiftHeight = 1,
    YoungsModulus,
    Load,
    ThreadFriction,
    CollarOuterDiameter,
    CollarInnerDiameter,
    AllowableCompression,
    AllowableTorsion,
    CoreDiameter,
    Pitch,
    PitchDiameter,
    MajorDiameter,
    NutMinorDiameter,
    AllowableTension
};

struct FieldInfo {
    FieldName name;
    std::string_view objectName;  // "liftHeight", the field's widget in the main window
    std::string_view symbol;      // "h"
    std::string_view label;       // the caption the field has in the main window
    std::string_view defaultText; // the text the field holds when the window opens
    bool keyFiltered;             // digits, comma and backspace only
};

// In FieldName order, LiftHeight first.
inline constexpr std::array<FieldInfo, 14> kFields{{
    {FieldName::LiftHeight, "liftHeight", "h", "Wysokość podnośnika h [mm]:", "325", true},
    {FieldName::YoungsModulus, "youngsModulus", "E", "Moduł Younga [MPa]:", "200000", true},
    {FieldName::Load, "load", "Q", "Udźwig Q [kN]:", "20", true},
    {FieldName::ThreadFriction, "threadFriction", "mu", "Współczynnik tarcia na gwincie:", "0,1",
     true},
    {FieldName::CollarOuterDiameter, "collarOuterDiameter", "Dz", "Dz [mm]:", "50", true},
    {FieldName::CollarInnerDiameter, "collarInnerDiameter", "Dw", "Dw [mm]:", "22", true},
    {FieldName::AllowableCompression, "allowableCompression", "kc", "kc [MPa]:", "180", true},
    {FieldName::AllowableTorsion, "allowableTorsion", "ks", "ks:", "115", true},
    {FieldName::CoreDiameter, "coreDiameter", "d3", "d3 [mm]:", "22,5", true},
    {FieldName::Pitch, "pitch", "P", "P [mm]:", "5", true},
    {FieldName::PitchDiameter, "pitchDiameter", "d2", "d2 [mm]:", "25,5", true},
    {FieldName::MajorDiameter, "majorDiameter", "d", "d [mm]:", "28", true},
    {FieldName::NutMinorDiameter, "nutMinorDiameter", "D1", "D1 [mm]:", "23", true},
    {FieldName::AllowableTension, "allowableTension", "kr", "kr:", "18", false},
}};

constexpr const FieldInfo& Field(FieldName name) {
    return kFields[static_cast<std::size_t>(name) - 1];
}

// By symbol ("d3"), compared exactly.
std::optional<FieldName> FindFieldBySymbol(std::string_view symbol);

} // namespace screwjack
