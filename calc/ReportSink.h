#pragma once

#include "Colors.h"

#include <string_view>

namespace screwjack {

// The calculations' view of the report: they append lines (UTF-8) and set the colour that the
// next lines take. They never read the report back.
class ReportSink {
  public:
    virtual ~ReportSink() = default;
    virtual void AddLine(std::string_view text) = 0;
    virtual void SetLineColor(ReportColor color) = 0;
    virtual void ClearReport() = 0;
};

} // namespace screwjack
