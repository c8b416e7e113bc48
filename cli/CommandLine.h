#pragma once

#include "Runs.h"

#include "BatchInput.h"

#include <ostream>
#include <span>
#include <string>

namespace screwjack::cli {

inline constexpr int kExitCompleted = 0;   // closing verdict, estimate line, a thread passes
inline constexpr int kExitCheckFailed = 1; // a red verdict ended the run; no thread passes
inline constexpr int kExitError = 2;       // a conversion or arithmetic failure ended the run
inline constexpr int kExitUsage = 64;      // the command line itself is wrong
inline constexpr int kExitDesignFile = 66; // the design file cannot be read or is no design
// batch: its input cannot be opened or read (a folder, a closed standard input, a read error),
// as a design file that cannot be.
inline constexpr int kExitBatchInput = kExitDesignFile;
// EX_SOFTWARE and EX_IOERR of sysexits.h: an internal failure; output that could not be written
// (a full disk, a pipe whose reader has gone while SIGPIPE is ignored).
inline constexpr int kExitInternal = 70;
inline constexpr int kExitOutputFailed = 74;

// Runs the command the arguments (without the program name) ask for, reading batch input from
// in (unless a file is named), writing its output to out and messages to err; returns the exit
// status. terminal tells that out is a terminal: text output then gets ANSI colours and its
// control characters escaped. Messages on err always have their control characters escaped.
int RunCommandLine(std::span<const std::string> arguments, BatchInput& in, std::ostream& out,
                   std::ostream& err, bool terminal);

// The exit status of a verification or an estimate that ended so.
int ExitStatus(RunOutcome outcome);
// The exit status of select: whether any thread passes.
int SelectionExitStatus(std::span<const RowResult> rows);

} // namespace screwjack::cli
