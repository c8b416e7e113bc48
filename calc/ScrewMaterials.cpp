#include "ScrewMaterials.h"

#include "NamedRows.h"

namespace screwjack {

const ScrewMaterial* FindScrewMaterial(std::string_view name) {
    return FindNamedRow(kScrewMaterials, name);
}

std::string ScrewMaterialNames() {
    return RowNames(kScrewMaterials);
}

std::optional<double> YieldStrengthFor(const ScrewMaterial& material, double diameter) {
    for (const YieldBand& band : material.bands) {
        if (diameter <= band.upToDiameter) return band.yieldStrength;
    }
    return std::nullopt;
}

} // namespace screwjack
