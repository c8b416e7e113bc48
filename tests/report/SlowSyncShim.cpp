// Loaded with LD_PRELOAD into a program that saves: every fsync is noted in the file named by
// SCREWJACK_SYNC_LOG ("file <path>" or "folder <path>"), and the sync of a regular file in the
// folder SCREWJACK_SLOW_SYNC_IN first creates the file SCREWJACK_SYNC_MARKER, then waits a
// minute: a save caught in the middle, for the test to look at and to kill.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string PathOf(int descriptor) {
    char path[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

void Note(int descriptor, bool regular) {
    const char* log = std::getenv("SCREWJACK_SYNC_LOG");
    if (!log || !*log) return;
    if (FILE* file = std::fopen(log, "a")) {
        std::fprintf(file, "%s %s\n", regular ? "file" : "folder", PathOf(descriptor).c_str());
        std::fclose(file);
    }
}

} // namespace

extern "C" int fsync(int descriptor) {
    struct stat node {};
    const bool regular = ::fstat(descriptor, &node) == 0 && S_ISREG(node.st_mode);
    Note(descriptor, regular);
    const char* folder = std::getenv("SCREWJACK_SLOW_SYNC_IN");
    const char* marker = std::getenv("SCREWJACK_SYNC_MARKER");
    if (regular && folder && *folder && marker && *marker &&
        PathOf(descriptor).starts_with(std::string(folder) + "/")) {
        ::close(::open(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
        ::sleep(60);
    }
    using SyncFunction = int (*)(int);
    const auto real = reinterpret_cast<SyncFunction>(::dlsym(RTLD_NEXT, "fsync"));
    return real ? real(descriptor) : 0;
}
