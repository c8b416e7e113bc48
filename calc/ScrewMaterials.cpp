#include "ScrewMaterials.h"

namespace screwjack {

const ScrewMaterial* FindScrewMaterial(std::string_view name) {
    for (const ScrewMaterial& material : kScrewMaterials) {
        if (material.name == name) return &material;
    }
    return nullptr;
}

std::string ScrewMaterialNames() {
    std::string names;
    for (const ScrewMaterial& material : kScrewMaterials) {
        if (!names.empty()) names += ", ";
        names += material.name;
    }
    return names;
}

std::optional<double> YieldStrengthFor(const ScrewMaterial& material, double diameter) {
    for (const YieldBand& band : material.bands) {
        if (diameter <= band.upToDiameter) return band.yieldStrength;
    }
    return std::nullopt;
}

} // namespace screwjack
