#pragma once

#include "ReportSink.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace screwjack::cli {

struct ReportLine {
    ReportColor colour;
    std::string text;
};

// A report kept in memory: its lines with the colour each one took, and the current colour,
// which starts as the view's own text colour.
class RecordedReport : public ReportSink {
  public:
    void AddLine(std::string_view text) override { lines_.push_back({colour_, std::string(text)}); }
    void SetLineColor(ReportColor color) override { colour_ = color; }
    void ClearReport() override { lines_.clear(); }

    const std::vector<ReportLine>& Lines() const { return lines_; }
    std::vector<ReportLine> TakeLines() { return std::move(lines_); }
    ReportColor CurrentColour() const { return colour_; }

  private:
    std::vector<ReportLine> lines_;
    ReportColor colour_ = ReportColor::WindowText;
};

} // namespace screwjack::cli
