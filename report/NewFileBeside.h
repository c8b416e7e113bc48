#pragma once

#include "FileDescriptor.h"

#include <string>
#include <sys/types.h>

namespace screwjack::report {

// A new file made in a folder to take the place of one of its files once it is complete.
// Unnamed (O_TMPFILE) where the file system allows it, so that a program killed before the file
// is linked in leaves nothing behind; elsewhere under a hidden name of its own (".<name>.XXXXXX"),
// removed again unless it has taken the target's place. Created with the permissions given (the
// umask may narrow them), never wider than the file it replaces.
class NewFileBeside {
  public:
    // folder: an open folder; name: the target's name in it. Get() < 0 (errno set) when no
    // file can be made there.
    NewFileBeside(int folder, const std::string& name, mode_t mode);
    ~NewFileBeside();
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;

    int Get() const { return file_.Get(); }
    // Puts the file under the target's name, replacing a file of that name in one step (a hidden
    // name exists only between a link and a rename). false, with errno set, when it cannot.
    bool TakeThePlace();
    // false when close(2) fails.
    bool Close() { return file_.Close(); }

  private:
    bool LinkUnnamedAs(const std::string& name);

    int folder_;
    std::string name_;
    screwjack::FileDescriptor file_;
    bool unnamed_ = false;
    std::string hiddenName_; // a name of the new file's to remove on the way out
};

} // namespace screwjack::report
