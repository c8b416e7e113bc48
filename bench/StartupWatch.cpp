// Starts a program on the X display and watches it from outside: the time from starting it to
// its first top-level window being mapped, the processor time it had spent by then (all its
// threads, from the kernel's scheduler statistics: on a busy machine a steadier measure than
// the wall clock), and its peak memory. After the map it waits a settling time (the first paint
// and whatever follows it), then ends the program with SIGTERM and reads its peak resident size
// from the kernel's account of the child.
// With --then COMMAND, after the settling time it runs COMMAND through the shell (a key typed
// with xdotool) and also times that command's start to the next top-level window being mapped,
// then settles again before ending the program.
// Usage: startup_watch [--then COMMAND] SETTLE_MS PROGRAM [ARGUMENTS...]
// Prints "<milliseconds to mapped> <processor milliseconds to mapped> <peak resident kB>", and
// with --then "<milliseconds from COMMAND to the next window mapped>" after them.
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const char* message) {
    std::fprintf(stderr, "startup_watch: %s\n", message);
    std::exit(1);
}

// Waits for the first MapNotify of a child of the root window; false when the program ends
// first or nothing is mapped within the time limit.
bool WaitForMap(xcb_connection_t* connection, pid_t child) {
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    const int fd = xcb_get_file_descriptor(connection);
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped =
                (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
            std::free(event);
            if (mapped) return true;
        }
        if (xcb_connection_has_error(connection)) Fail("lost the X connection");
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return false;
        pollfd wait{fd, POLLIN, 0};
        poll(&wait, 1, 10);
    }
    return false;
}

// Processor time of every thread of a running process, in milliseconds.
double ProcessorMs(pid_t process) {
    const std::string tasks = "/proc/" + std::to_string(process) + "/task";
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks)) {
        std::ifstream stat(task.path() / "schedstat");
        unsigned long long runNs = 0;
        if (stat >> runNs) total += static_cast<double>(runNs) / 1e6;
    }
    return total;
}

} // namespace

int main(int argc, char** argv) {
    const char* then = nullptr;
    if (argc >= 3 && std::string(argv[1]) == "--then") {
        then = argv[2];
        argc -= 2;
        argv += 2;
    }
    if (argc < 3) Fail("usage: startup_watch [--then COMMAND] SETTLE_MS PROGRAM [ARGUMENTS...]");
    const int settleMs = std::atoi(argv[1]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) Fail("cannot open the display");
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    // The subscription is in force before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const auto start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[2], nullptr, nullptr, argv + 2, environ) != 0)
        Fail("cannot start the program");
    if (!WaitForMap(connection, child)) Fail("the program mapped no window");
    const double mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double processorMs = ProcessorMs(child);

    usleep(static_cast<useconds_t>(settleMs) * 1000);
    double thenMs = -1;
    if (then) {
        // What was mapped while settling is not the command's window.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            std::free(event);
        const auto typed = Clock::now();
        pid_t command = 0;
        const char* shell[] = {"/bin/sh", "-c", then, nullptr};
        if (posix_spawn(&command, "/bin/sh", nullptr, nullptr, const_cast<char**>(shell),
                        environ) != 0)
            Fail("cannot run the command");
        if (!WaitForMap(connection, child)) Fail("the command mapped no window");
        thenMs = std::chrono::duration<double, std::milli>(Clock::now() - typed).count();
        int commandStatus = 0;
        waitpid(command, &commandStatus, 0);
        usleep(static_cast<useconds_t>(settleMs) * 1000);
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) Fail("lost the program");
    if (then)
        std::printf("%.2f %.2f %ld %.2f\n", mappedMs, processorMs, usage.ru_maxrss, thenMs);
    else
        std::printf("%.2f %.2f %ld\n", mappedMs, processorMs, usage.ru_maxrss);
    xcb_disconnect(connection);
}
