#pragma once

#include <stdexcept>
#include <string>

namespace screwjack {

// Every failure a command can raise. The message is the exact text the error box shows
// (the box adds the closing full stop itself).
class Exception : public std::runtime_error {
  public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message), message_(message) {}
    // The whole message; what() stops at a NUL character a pasted field text may hold.
    const std::string& Message() const noexcept { return message_; }
    // The class name as the command-line front end reports it ("EConvertError", ...).
    virtual const char* KindName() const noexcept { return "Exception"; }

  private:
    std::string message_;
};

// A command the user abandoned (a slow save cancelled): it ends quietly, with no error box.
class EAbort : public Exception {
  public:
    EAbort() : Exception("Operation aborted") {}
    const char* KindName() const noexcept override { return "EAbort"; }
};

class EConvertError : public Exception {
  public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "EConvertError"; }
};

// A value the calculations cannot take: a parameter beyond its range, a material the table does
// not have, a field that cannot describe a jack (a negative length, a nut wider than its
// screw). The message is in Polish and names the field or parameter.
class EOutOfRange : public Exception {
  public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "EOutOfRange"; }
};

class EMathError : public Exception {
  public:
    using Exception::Exception;
};

inline constexpr const char* kZeroDivideMessage = "Floating point division by zero";
inline constexpr const char* kInvalidOpMessage = "Invalid floating point operation";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError(kZeroDivideMessage) {}
    const char* KindName() const noexcept override { return "EZeroDivide"; }
};

class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError(kInvalidOpMessage) {}
    const char* KindName() const noexcept override { return "EInvalidOp"; }
};

class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError(kOverflowMessage) {}
    const char* KindName() const noexcept override { return "EOverflow"; }
};

} // namespace screwjack
