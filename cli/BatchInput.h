#pragma once

#include "Exceptions.h"

#include <cstddef>
#include <istream>
#include <string>

namespace screwjack::cli {

// The batch input could not be read (a folder, a closed descriptor, a device error). The message
// is Polish and names the input and the system's reason.
class EBatchInput : public Exception {
  public:
    using Exception::Exception;
    const char* KindName() const noexcept override { return "EBatchInput"; }
};

// Where a batch reads its requests from.
class BatchInput {
  public:
    virtual ~BatchInput() = default;
    // What is there, up to size bytes, waiting only when nothing is; 0 at the end of the input.
    // Throws EBatchInput.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A file descriptor, read with read(2), so that each line can be answered before the program
// waits for the next one and a read error is not mistaken for the end of the input.
class DescriptorInput : public BatchInput {
  public:
    // name: how messages call the input ("standardowe wejście" or the file's path).
    DescriptorInput(int descriptor, std::string name, bool owned);
    // Opens the file at path; throws EBatchInput when it cannot be opened.
    static DescriptorInput Open(const std::string& path);
    DescriptorInput(DescriptorInput&& other) noexcept;
    DescriptorInput& operator=(DescriptorInput&&) = delete;
    ~DescriptorInput() override;
    std::size_t Read(char* buffer, std::size_t size) override;

  private:
    int descriptor_;
    std::string name_;
    bool owned_;
};

// A stream, for callers (tests) that hold their input in memory.
class StreamInput : public BatchInput {
  public:
    explicit StreamInput(std::istream& in) : in_(in) {}
    std::size_t Read(char* buffer, std::size_t size) override;

  private:
    std::istream& in_;
};

} // namespace screwjack::cli
