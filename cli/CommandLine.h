#pragma once

#include <ostream>
#include <span>
#include <string>

namespace screwjack::cli {

inline constexpr int kExitCompleted = 0;   // closing verdict, estimate line, a thread passes
inline constexpr int kExitCheckFailed = 1; // a red verdict ended the run; no thread passes
inline constexpr int kExitError = 2;       // a conversion or arithmetic failure ended the run
inline constexpr int kExitUsage = 64;      // the command line itself is wrong
inline constexpr int kExitDesignFile = 66; // the design file cannot be read or is no design

// Runs the command the arguments (without the program name) ask for, writing its output to
// out and messages to err; returns the exit status. terminal tells that out is a terminal:
// text output then gets ANSI colours and its control characters escaped. Messages on err
// always have their control characters escaped.
int RunCommandLine(std::span<const std::string> arguments, std::ostream& out, std::ostream& err,
                   bool terminal);

} // namespace screwjack::cli
