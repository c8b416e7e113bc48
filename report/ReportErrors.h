#pragma once

#include "Exceptions.h"

#include <string>

namespace screwjack {

// The file could not be created (a missing folder, no permission, a folder of that name).
class EFCreateError : public Exception {
  public:
    // path: the file's full path; reason: the system's text for the cause.
    EFCreateError(const std::string& path, const std::string& reason);
    const char* KindName() const noexcept override { return "EFCreateError"; }
};

inline constexpr const char* kWriteErrorMessage = "Failed to Save Stream";

// Writing into the already created file failed (a full disk); the file keeps what was written.
class EWriteError : public Exception {
  public:
    EWriteError() : Exception(kWriteErrorMessage) {}
    const char* KindName() const noexcept override { return "EWriteError"; }
};

inline constexpr const char* kNoDefaultPrinterMessage =
    "There is no default printer currently selected";

class EPrinter : public Exception {
  public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "EPrinter"; }
};

} // namespace screwjack
