#include "NutMaterials.h"

#include "NamedRows.h"

namespace screwjack {

const NutMaterial* FindNutMaterial(std::string_view name) {
    return FindNamedRow(kNutMaterials, name);
}

std::string NutMaterialNames() {
    return RowNames(kNutMaterials);
}

double AllowableNutStress(const NutMaterial& material) {
    return material.strength / material.safetyFactor;
}

double AllowableNutFlangeShear(const NutMaterial& material) {
    return kNutShearRatio * AllowableNutStress(material);
}

} // namespace screwjack
