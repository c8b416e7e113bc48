#pragma once

#include <array>
#include <string_view>

namespace screwjack {

// The steps of the full analysis, in the order it makes them.
enum class AnalysisStepId {
    FreeLength,
    BucklingLength,
    RadiusOfGyration,
    Slenderness,
    YieldStrength,
    CompressionAllowable,
    TorsionAllowable,
    SlendernessLimit,
    CoreArea,
    CompressiveStress,
    CriticalStress,
    BucklingSafety,
    Lead,
    LeadAngle,
    FrictionAngle,
    SelfLocking,
    ThreadTorque,
    CollarTorque,
    TotalTorque,
    LoweringTorque,
    ThreadEfficiency,
    JackEfficiency,
    TorsionalStress,
    EquivalentStress,
    NutHeight,
    NutThreads,
    NutThreadShear,
    ScrewThreadShear,
    NutMinThreads,
    NutFinalHeight,
    NutAllowableStress,
    NutThreadBending,
    NutOuterDiameter,
    NutFlangeDiameter,
    NutFlangeHeight,
    CollarPressure,
    LeverLength,
    LeverDiameter,
    LeverLimit,
    LeverPeople,
    ObliczCriticalStress,
    ObliczFrictionAngle,
    ObliczNutHeight,
    ObliczNutFinalHeight
};

struct AnalysisStepInfo {
    AnalysisStepId id;
    std::string_view key;   // "free_length": fixed, for scripts reading the JSON output
    std::string_view label; // Polish
    std::string_view unit;  // empty for a pure number
};

// In AnalysisStepId order.
inline constexpr std::array<AnalysisStepInfo, 44> kAnalysisSteps{{
    {AnalysisStepId::FreeLength, "free_length", "Długość swobodna śruby", "mm"},
    {AnalysisStepId::BucklingLength, "buckling_length", "Długość wyboczeniowa śruby", "mm"},
    {AnalysisStepId::RadiusOfGyration, "radius_of_gyration", "Promień bezwładności rdzenia", "mm"},
    {AnalysisStepId::Slenderness, "slenderness", "Smukłość śruby", ""},
    {AnalysisStepId::YieldStrength, "yield_strength", "Granica plastyczności materiału śruby",
     "MPa"},
    {AnalysisStepId::CompressionAllowable, "allowable_compression",
     "Dopuszczalne naprężenia kc a stal śruby", "MPa"},
    {AnalysisStepId::TorsionAllowable, "allowable_torsion",
     "Dopuszczalne naprężenia ks a stal śruby", "MPa"},
    {AnalysisStepId::SlendernessLimit, "slenderness_limit", "Smukłość graniczna", ""},
    {AnalysisStepId::CoreArea, "core_area", "Pole przekroju rdzenia", "mm²"},
    {AnalysisStepId::CompressiveStress, "compressive_stress", "Naprężenia ściskające", "MPa"},
    {AnalysisStepId::CriticalStress, "critical_stress", "Naprężenia krytyczne", "MPa"},
    {AnalysisStepId::BucklingSafety, "buckling_safety", "Współczynnik bezpieczeństwa na wyboczenie",
     ""},
    {AnalysisStepId::Lead, "lead", "Skok gwintu (wznios na obrót)", "mm"},
    {AnalysisStepId::LeadAngle, "lead_angle", "Kąt wzniosu gwintu", "°"},
    {AnalysisStepId::FrictionAngle, "friction_angle", "Pozorny kąt tarcia w gwincie", "°"},
    {AnalysisStepId::SelfLocking, "self_locking", "Samohamowność gwintu", "°"},
    {AnalysisStepId::ThreadTorque, "thread_torque", "Moment tarcia w gwincie", "N·m"},
    {AnalysisStepId::CollarTorque, "collar_torque", "Moment tarcia na powierzchni oporowej", "N·m"},
    {AnalysisStepId::TotalTorque, "total_torque", "Całkowity moment przy podnoszeniu", "N·m"},
    {AnalysisStepId::LoweringTorque, "lowering_torque", "Moment przy opuszczaniu", "N·m"},
    {AnalysisStepId::ThreadEfficiency, "thread_efficiency", "Sprawność gwintu", ""},
    {AnalysisStepId::JackEfficiency, "jack_efficiency", "Sprawność podnośnika", ""},
    {AnalysisStepId::TorsionalStress, "torsional_stress", "Naprężenia skręcające w rdzeniu", "MPa"},
    {AnalysisStepId::EquivalentStress, "equivalent_stress", "Naprężenia zastępcze w rdzeniu",
     "MPa"},
    {AnalysisStepId::NutHeight, "nut_height", "Wymagana wysokość nakrętki", "mm"},
    {AnalysisStepId::NutThreads, "nut_threads", "Liczba zwojów nakrętki", ""},
    {AnalysisStepId::NutThreadShear, "nut_thread_shear", "Naprężenia ścinające w zwojach nakrętki",
     "MPa"},
    {AnalysisStepId::ScrewThreadShear, "screw_thread_shear", "Naprężenia ścinające w zwojach śruby",
     "MPa"},
    {AnalysisStepId::NutMinThreads, "nut_min_threads",
     "Liczba czynnych zwojów nakrętki (co najmniej zmin)", ""},
    {AnalysisStepId::NutFinalHeight, "nut_final_height", "Ostateczna wysokość nakrętki", "mm"},
    {AnalysisStepId::NutAllowableStress, "nut_allowable_stress",
     "Dopuszczalne naprężenia materiału nakrętki", "MPa"},
    {AnalysisStepId::NutThreadBending, "nut_thread_bending", "Naprężenia gnące w zwojach nakrętki",
     "MPa"},
    {AnalysisStepId::NutOuterDiameter, "nut_outer_diameter", "Średnica zewnętrzna nakrętki", "mm"},
    {AnalysisStepId::NutFlangeDiameter, "nut_flange_diameter", "Średnica kołnierza nakrętki", "mm"},
    {AnalysisStepId::NutFlangeHeight, "nut_flange_height", "Wysokość kołnierza nakrętki", "mm"},
    {AnalysisStepId::CollarPressure, "collar_pressure", "Nacisk na powierzchni oporowej korony",
     "MPa"},
    {AnalysisStepId::LeverLength, "lever_length", "Długość dźwigni", "mm"},
    {AnalysisStepId::LeverDiameter, "lever_diameter", "Średnica dźwigni", "mm"},
    {AnalysisStepId::LeverLimit, "lever_limit", "Długość dźwigni dla jednej osoby", "mm"},
    {AnalysisStepId::LeverPeople, "lever_people", "Liczba osób przy dźwigni o długości Lmax", ""},
    // The same quantities as the check "Oblicz" computes them, beside the values above.
    {AnalysisStepId::ObliczCriticalStress, "oblicz_critical_stress",
     "„Oblicz”: naprężenia krytyczne", "MPa"},
    {AnalysisStepId::ObliczFrictionAngle, "oblicz_friction_angle",
     "„Oblicz”: pozorny kąt tarcia w gwincie", "°"},
    {AnalysisStepId::ObliczNutHeight, "oblicz_nut_height", "„Oblicz”: wysokość czynna nakrętki",
     "mm"},
    {AnalysisStepId::ObliczNutFinalHeight, "oblicz_nut_final_height",
     "„Oblicz”: ostateczna wysokość nakrętki", "mm"},
}};

constexpr const AnalysisStepInfo& StepInfo(AnalysisStepId id) {
    return kAnalysisSteps[static_cast<std::size_t>(id)];
}

} // namespace screwjack
