#include "NewFileBeside.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace screwjack::report {
namespace {

// ".<name>.XXXXXX", the name cut so that the whole stays within the system's limit.
std::string HiddenName(const std::string& name) {
    std::string hidden(1, '.');
    hidden.append(name, 0, 200);
    hidden += '.';
    for (int i = 0; i < 6; ++i)
        hidden += "abcdefghijklmnopqrstuvwxyz0123456789"[QRandomGenerator::global()->bounded(36)];
    return hidden;
}

constexpr int kNameAttempts = 100;

} // namespace

NewFileBeside::NewFileBeside(int folder, const std::string& name, mode_t mode)
    : folder_(folder), name_(name) {
    file_.Reset(::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (file_.Get() >= 0) {
        unnamed_ = true;
        return;
    }
    // A file system without unnamed files (EOPNOTSUPP; EISDIR from a kernel that does not know
    // the flag): a hidden name. A folder that takes no new file at all fails here as there.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return;
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        std::string candidate = HiddenName(name);
        file_.Reset(
            ::openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
        if (file_.Get() >= 0) {
            hiddenName_ = std::move(candidate);
            return;
        }
        if (errno != EEXIST) return;
    }
}

NewFileBeside::~NewFileBeside() {
    if (!hiddenName_.empty()) ::unlinkat(folder_, hiddenName_.c_str(), 0);
}

bool NewFileBeside::LinkUnnamedAs(const std::string& name) {
    // Through /proc any user may link an unnamed file in; by its descriptor alone only one who
    // may read any file (CAP_DAC_READ_SEARCH), for a system without /proc.
    const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
    if (::linkat(AT_FDCWD, self.c_str(), folder_, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    return errno == ENOENT && ::linkat(file_.Get(), "", folder_, name.c_str(), AT_EMPTY_PATH) == 0;
}

bool NewFileBeside::TakeThePlace() {
    if (unnamed_) {
        // A new name is linked in directly; an existing file is replaced by a rename from a
        // hidden name.
        if (LinkUnnamedAs(name_)) return true;
        if (errno != EEXIST) return false;
        for (int attempt = 0; attempt < kNameAttempts && hiddenName_.empty(); ++attempt) {
            std::string candidate = HiddenName(name_);
            if (LinkUnnamedAs(candidate)) {
                hiddenName_ = std::move(candidate);
            } else if (errno != EEXIST) {
                return false;
            }
        }
        if (hiddenName_.empty()) {
            errno = EEXIST;
            return false;
        }
    }
    if (::renameat(folder_, hiddenName_.c_str(), folder_, name_.c_str()) != 0) return false;
    hiddenName_.clear();
    return true;
}

} // namespace screwjack::report
