#pragma once

#include <iconv.h>
#include <optional>

namespace screwjack::report {

// Windows-1250, the code page of saved reports, through the C library's iconv converters.
class TCodePage1250 {
  public:
    TCodePage1250();
    ~TCodePage1250();
    TCodePage1250(const TCodePage1250&) = delete;
    TCodePage1250& operator=(const TCodePage1250&) = delete;

    // The code page's byte for the character, or nothing when the code page lacks it.
    std::optional<unsigned char> Encode(char32_t character);

  private:
    iconv_t converter_;
};

} // namespace screwjack::report
