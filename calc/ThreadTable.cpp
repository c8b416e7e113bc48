#include "ThreadTable.h"

namespace screwjack {

std::string ThreadDesignation(const ThreadRow& row) {
    return "Tr " + std::string(row.d) + "x" + std::string(row.P);
}

} // namespace screwjack
