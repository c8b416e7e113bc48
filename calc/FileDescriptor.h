#pragma once

#include <unistd.h>

#include <utility>

namespace screwjack {

// An open file descriptor, closed when it goes out of scope (on the way out of a failure too);
// a close whose outcome matters is made by hand with Close().
class FileDescriptor {
  public:
    explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    ~FileDescriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    // The descriptor, or -1 when the file could not be opened.
    int Get() const { return descriptor_; }
    void Reset(int descriptor) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = descriptor;
    }
    // false when close(2) fails (errno tells why).
    bool Close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

  private:
    int descriptor_;
};

} // namespace screwjack
