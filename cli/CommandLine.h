#pragma once

#include "BatchInput.h"
#include "ExitCodes.h"

#include <ostream>
#include <span>
#include <string>

namespace screwjack::cli {

// Runs the command the arguments (without the program name) ask for, reading batch input from
// in (unless a file is named), writing its output to out and messages to err; returns the exit
// status. terminal tells that out is a terminal: text output then gets ANSI colours and its
// control characters escaped. Messages on err always have their control characters escaped.
int RunCommandLine(std::span<const std::string> arguments, BatchInput& in, std::ostream& out,
                   std::ostream& err, bool terminal);

} // namespace screwjack::cli
