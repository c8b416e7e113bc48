#include "BatchInput.h"

#include "SystemReason.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace screwjack::cli {
namespace {

[[noreturn]] void ThrowCannotRead(const std::string& name, int error) {
    throw EBatchInput("nie można przeczytać " + name + ": " + SystemReason(error));
}

} // namespace

DescriptorInput::DescriptorInput(int descriptor, std::string name, bool owned)
    : descriptor_(descriptor), name_(std::move(name)), owned_(owned) {}

DescriptorInput DescriptorInput::Open(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        throw EBatchInput("nie można otworzyć pliku " + path + ": " + SystemReason(errno));
    }
    return DescriptorInput(descriptor, "pliku " + path, true);
}

DescriptorInput::DescriptorInput(DescriptorInput&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), name_(std::move(other.name_)),
      owned_(std::exchange(other.owned_, false)) {}

DescriptorInput::~DescriptorInput() {
    if (owned_ && descriptor_ >= 0) ::close(descriptor_);
}

std::size_t DescriptorInput::Read(char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(descriptor_, buffer, size);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) ThrowCannotRead(name_, errno);
    }
}

std::size_t StreamInput::Read(char* buffer, std::size_t size) {
    in_.read(buffer, static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(in_.gcount());
}

} // namespace screwjack::cli
