#include "BodyMaterials.h"

#include "NamedRows.h"

namespace screwjack {

const BodyMaterial* FindBodyMaterial(std::string_view name) {
    return FindNamedRow(kBodyMaterials, name);
}

double AllowableBodyStress(const BodyMaterial& material) {
    return material.strength / material.safetyFactor;
}

} // namespace screwjack
