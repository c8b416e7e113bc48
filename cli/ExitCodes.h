#pragma once

namespace screwjack::cli {

// The exit statuses of screwjack-cli.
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

} // namespace screwjack::cli
