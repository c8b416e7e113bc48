#include "ReportErrors.h"

namespace screwjack::report {

namespace {

std::string WithoutClosingFullStop(std::string text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.pop_back();
    return text;
}

} // namespace

EFCreateError::EFCreateError(const std::string& path, const std::string& reason)
    : Exception("Cannot create file \"" + path + "\". " + WithoutClosingFullStop(reason)),
      reason_(reason) {}

std::string PrinterFailureMessage(const std::string& printer, const std::string& reason) {
    return "Cannot print on printer \"" + printer + "\". " + WithoutClosingFullStop(reason);
}

std::string PrintToFileFailureMessage(const std::string& path, const std::string& reason) {
    return "Cannot print to file \"" + path + "\". " + WithoutClosingFullStop(reason);
}

} // namespace screwjack::report
