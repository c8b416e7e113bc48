#include "NutMaterials.h"

namespace screwjack {

const NutMaterial* FindNutMaterial(std::string_view name) {
    for (const NutMaterial& material : kNutMaterials) {
        if (material.name == name) return &material;
    }
    return nullptr;
}

std::string NutMaterialNames() {
    std::string names;
    for (const NutMaterial& material : kNutMaterials) {
        if (!names.empty()) names += ", ";
        names += material.name;
    }
    return names;
}

double AllowableNutStress(const NutMaterial& material) {
    return material.strength / kNutSafetyFactor;
}

double AllowableNutFlangeShear(const NutMaterial& material) {
    return kNutShearRatio * AllowableNutStress(material);
}

} // namespace screwjack
