// Loaded with LD_PRELOAD into a test program: fsync and fdatasync of a regular file in the folder
// named by SCREWJACK_FAIL_SYNC_IN fail with EIO, as on a disk that loses the data on its way.
// Everything else (other folders, folders themselves, the variable unset) is synced as usual.
// The variable is read at each call, so the test decides when the disk fails.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool SyncFails(int descriptor) {
    const char* folder = std::getenv("SCREWJACK_FAIL_SYNC_IN");
    struct stat file {};
    if (!folder || !*folder || ::fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode))
        return false;
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    if (length <= 0) return false;
    path[length] = '\0';
    const std::size_t folderLength = std::strlen(folder);
    return std::strncmp(path, folder, folderLength) == 0 && path[folderLength] == '/';
}

using SyncFunction = int (*)(int);

int Sync(const char* name, int descriptor) {
    if (SyncFails(descriptor)) {
        errno = EIO;
        return -1;
    }
    const auto real = reinterpret_cast<SyncFunction>(::dlsym(RTLD_NEXT, name));
    return real ? real(descriptor) : 0;
}

} // namespace

extern "C" int fsync(int descriptor) {
    return Sync("fsync", descriptor);
}

extern "C" int fdatasync(int descriptor) {
    return Sync("fdatasync", descriptor);
}
