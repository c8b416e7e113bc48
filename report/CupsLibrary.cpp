#include "CupsLibrary.h"

#include "ReportErrors.h"

#include <dlfcn.h>

#include <optional>

namespace screwjack::report {

namespace {

constexpr const char* kCupsLibrary = "libcups.so.2";

template <typename Function>
void Resolve(void* library, const char* name, Function& function, std::string& missing) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && missing.empty()) missing = name;
}

// The library, or the reason it cannot be used.
struct Loaded {
    std::optional<CupsLibrary> functions;
    std::string fault;
};

Loaded Load() {
    void* const library = dlopen(kCupsLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) return {std::nullopt, dlerror()};
    CupsLibrary cups{};
    std::string missing;
#define SCREWJACK_RESOLVE(name) Resolve(library, #name, cups.name, missing)
    SCREWJACK_RESOLVE(cupsAddOption);
    SCREWJACK_RESOLVE(cupsCancelDestJob);
    SCREWJACK_RESOLVE(cupsCopyDestInfo);
    SCREWJACK_RESOLVE(cupsCreateDestJob);
    SCREWJACK_RESOLVE(cupsEncryption);
    SCREWJACK_RESOLVE(cupsFinishDestDocument);
    SCREWJACK_RESOLVE(cupsFreeDestInfo);
    SCREWJACK_RESOLVE(cupsFreeDests);
    SCREWJACK_RESOLVE(cupsFreeOptions);
    SCREWJACK_RESOLVE(cupsGetNamedDest);
    SCREWJACK_RESOLVE(cupsLastErrorString);
    SCREWJACK_RESOLVE(cupsServer);
    SCREWJACK_RESOLVE(cupsStartDestDocument);
    SCREWJACK_RESOLVE(cupsWriteRequestData);
    SCREWJACK_RESOLVE(httpClose);
    SCREWJACK_RESOLVE(httpConnect2);
    SCREWJACK_RESOLVE(ippPort);
#undef SCREWJACK_RESOLVE
    if (!missing.empty()) return {std::nullopt, std::string(kCupsLibrary) + " has no " + missing};
    return {cups, {}};
}

} // namespace

const CupsLibrary& LoadCupsLibrary(const std::string& printer) {
    static const Loaded loaded = Load();
    if (!loaded.functions) {
        throw EPrinter(PrinterFailureMessage(
            printer, "The print system's library cannot be loaded: " + loaded.fault));
    }
    return *loaded.functions;
}

} // namespace screwjack::report
