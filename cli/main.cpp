#include "CommandLine.h"
#include "TerminalText.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    using namespace screwjack::cli;
    // The output streams keep buffers of their own; batch input is read with read(2).
    std::ios::sync_with_stdio(false);
    int status = kExitInternal;
    try {
        DescriptorInput in(STDIN_FILENO, "standardowego wejścia", false);
        status = RunCommandLine(arguments, in, std::cout, std::cerr, isatty(STDOUT_FILENO) == 1);
    } catch (const std::exception& failure) {
        std::cerr << "screwjack-cli: błąd wewnętrzny: " << EscapeForTerminal(failure.what())
                  << '\n';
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
