#pragma once

#include "Exceptions.h"

#include <string>
#include <utility>

namespace screwjack::report {

// The file could not be created (a missing folder, no permission, a folder of that name).
class EFCreateError : public Exception {
  public:
    // path: the file's full path; reason: the system's text for the cause.
    EFCreateError(const std::string& path, const std::string& reason);
    const char* KindName() const noexcept override { return "EFCreateError"; }
    // The system's reason alone, for callers that word the message themselves.
    const std::string& Reason() const noexcept { return reason_; }

  private:
    std::string reason_;
};

inline constexpr const char* kWriteErrorMessage = "Failed to Save Stream";

// Writing the content of a file failed (a full disk). The message is always the same; the
// system's reason is kept beside it for callers that name the file themselves.
class EWriteError : public Exception {
  public:
    explicit EWriteError(std::string reason = {})
        : Exception(kWriteErrorMessage), reason_(std::move(reason)) {}
    const char* KindName() const noexcept override { return "EWriteError"; }
    const std::string& Reason() const noexcept { return reason_; }

  private:
    std::string reason_;
};

// Writing a file other than the report's own save failed: "<what> „<path>”: <reason>", the file's
// full path and the system's reason.
class EWriteFailed : public Exception {
  public:
    EWriteFailed(const std::string& what, const std::string& path, const std::string& reason)
        : Exception(what + " „" + path + "”: " + reason) {}
    const char* KindName() const noexcept override { return "EWriteFailed"; }
};

inline constexpr const char* kNoDefaultPrinterMessage =
    "There is no default printer currently selected";

class EPrinter : public Exception {
  public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "EPrinter"; }
};

// "Cannot print on printer "<printer>". <reason>": the print server's reason, without its
// closing full stop (the error box adds one).
std::string PrinterFailureMessage(const std::string& printer, const std::string& reason);
// "Cannot print to file "<path>". <reason>" for printing into a file that could not be written.
std::string PrintToFileFailureMessage(const std::string& path, const std::string& reason);

} // namespace screwjack::report
