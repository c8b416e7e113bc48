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

// The calculations that read a field, as bits of FieldInfo::readBy.
enum FieldReader : unsigned {
    kReadByCheck = 1,        // "Oblicz"
    kReadByEstimate = 2,     // "Oblicz wstępne wymiary"
    kReadByFullAnalysis = 4, // "Pełna analiza podnośnika"
};

struct FieldInfo {
    FieldName name;
    std::string_view objectName;  // "liftHeight", the field's widget in the main window
    std::string_view symbol;      // "h"
    std::string_view label;       // the caption the field has in the main window
    std::string_view defaultText; // the text the field holds when the window opens
    bool keyFiltered;             // digits, comma and backspace only
    std::string_view meaning;     // Polish, with the symbol as the formulas write it
    std::string_view unit;        // as typed into the field; empty for a pure number
    unsigned readBy;              // FieldReader bits
};

// In FieldName order, LiftHeight first.
inline constexpr std::array<FieldInfo, 14> kFields{{
    {FieldName::LiftHeight, "liftHeight", "h", "Wysokość podnośnika h [mm]:", "325", true,
     "wysokość podnoszenia podnośnika h", "mm", kReadByCheck | kReadByFullAnalysis},
    {FieldName::YoungsModulus, "youngsModulus", "E", "Moduł Younga [MPa]:", "200000", true,
     "moduł Younga materiału śruby E", "MPa", kReadByCheck | kReadByFullAnalysis},
    {FieldName::Load, "load", "Q", "Udźwig Q [kN]:", "20", true, "udźwig Q, siła osiowa w śrubie",
     "kN", kReadByCheck | kReadByEstimate | kReadByFullAnalysis},
    {FieldName::ThreadFriction, "threadFriction", "mu", "Współczynnik tarcia na gwincie:", "0,1",
     true, "współczynnik tarcia na gwincie μ", "", kReadByFullAnalysis},
    {FieldName::CollarOuterDiameter, "collarOuterDiameter", "Dz", "Dz [mm]:", "50", true,
     "średnica zewnętrzna powierzchni oporowej Dz (liczba całkowita)", "mm",
     kReadByCheck | kReadByFullAnalysis},
    {FieldName::CollarInnerDiameter, "collarInnerDiameter", "Dw", "Dw [mm]:", "22", true,
     "średnica wewnętrzna powierzchni oporowej Dw (liczba całkowita)", "mm",
     kReadByCheck | kReadByFullAnalysis},
    {FieldName::AllowableCompression, "allowableCompression", "kc", "kc [MPa]:", "180", true,
     "naprężenia dopuszczalne na ściskanie kc (liczba całkowita)", "MPa",
     kReadByCheck | kReadByFullAnalysis},
    {FieldName::AllowableTorsion, "allowableTorsion", "ks", "ks:", "115", true,
     "naprężenia dopuszczalne na skręcanie ks (liczba całkowita)", "MPa",
     kReadByCheck | kReadByFullAnalysis},
    {FieldName::CoreDiameter, "coreDiameter", "d3", "d3 [mm]:", "22,5", true,
     "średnica rdzenia śruby d3", "mm", kReadByCheck | kReadByFullAnalysis},
    {FieldName::Pitch, "pitch", "P", "P [mm]:", "5", true, "skok gwintu P", "mm",
     kReadByCheck | kReadByFullAnalysis},
    {FieldName::PitchDiameter, "pitchDiameter", "d2", "d2 [mm]:", "25,5", true,
     "średnica podziałowa gwintu d2", "mm", kReadByCheck | kReadByFullAnalysis},
    {FieldName::MajorDiameter, "majorDiameter", "d", "d [mm]:", "28", true,
     "średnica zewnętrzna (nominalna) gwintu d", "mm", kReadByCheck | kReadByFullAnalysis},
    {FieldName::NutMinorDiameter, "nutMinorDiameter", "D1", "D1 [mm]:", "23", true,
     "średnica wewnętrzna gwintu nakrętki D1", "mm", kReadByCheck | kReadByFullAnalysis},
    {FieldName::AllowableTension, "allowableTension", "kr", "kr:", "18", false,
     "naprężenia dopuszczalne na rozciąganie kr", "kN/cm²", kReadByEstimate},
}};

constexpr const FieldInfo& Field(FieldName name) {
    return kFields[static_cast<std::size_t>(name) - 1];
}

// By symbol ("d3"), compared exactly.
std::optional<FieldName> FindFieldBySymbol(std::string_view symbol);

} // namespace screwjack
