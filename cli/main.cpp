#include "CommandLine.h"
#include "TerminalText.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

// EX_SOFTWARE and EX_IOERR of sysexits.h: an internal failure, output that could not be written.
constexpr int kExitInternal = 70;
constexpr int kExitOutputFailed = 74;

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // The streams keep buffers of their own: batch input is read in blocks, not byte by byte.
    std::ios::sync_with_stdio(false);
    int status = kExitInternal;
    try {
        status = screwjack::cli::RunCommandLine(arguments, std::cin, std::cout, std::cerr,
                                                isatty(STDOUT_FILENO) == 1);
    } catch (const std::exception& failure) {
        std::cerr << "screwjack-cli: błąd wewnętrzny: "
                  << screwjack::cli::EscapeForTerminal(failure.what()) << '\n';
        return kExitInternal;
    }
    // A report that did not reach its reader (a full disk, a closed pipe) is no success.
    std::cout.flush();
    if (!std::cout || std::fflush(stdout) != 0) {
        std::cerr << "screwjack-cli: nie można zapisać na standardowe wyjście\n";
        return kExitOutputFailed;
    }
    return status;
}
