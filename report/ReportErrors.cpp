#include "ReportErrors.h"

namespace screwjack {

namespace {

std::string WithoutClosingFullStop(std::string text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

EFCreateError::EFCreateError(const std::string& path, const std::string& reason)
    : Exception("Cannot create file \"" + path + "\". " + WithoutClosingFullStop(reason)) {}

} // namespace screwjack
