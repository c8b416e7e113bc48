#include "GroundSupports.h"

#include "NamedRows.h"

namespace screwjack {

const GroundSupport* FindGroundSupport(std::string_view name) {
    return FindNamedRow(kGroundSupports, name);
}

} // namespace screwjack
