#include "Design.h"

namespace screwjack::design {

Design DefaultDesign() {
    Design design;
    for (const FieldInfo& field : kFields)
        design.Text(field.name) = field.defaultText;
    return design;
}

} // namespace screwjack::design
