#pragma once

#include "FieldSource.h"
#include "Fields.h"
#include "ReportSink.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace screwjack::testing {

// The double's exact text with the decimal comma, as a field or parameter takes it.
inline std::string ExactText(double x) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", x);
    std::string written(text);
    for (char& c : written)
        if (c == '.') c = ',';
    return written;
}

// Field texts: the window's defaults with some replaced; remembers every read, in order.
class MapFields : public FieldSource {
  public:
    MapFields(std::map<FieldName, std::string> changed = {}) : changed_(std::move(changed)) {}

    std::string FieldText(FieldName name) const override {
        reads_.push_back(name);
        const auto found = changed_.find(name);
        return found != changed_.end() ? found->second : std::string(Field(name).defaultText);
    }

    const std::vector<FieldName>& Reads() const { return reads_; }

  private:
    std::map<FieldName, std::string> changed_;
    mutable std::vector<FieldName> reads_;
};

struct Line {
    ReportColor colour;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
};

// Every call the calculations make on the report, in order, and the lines they leave.
class RecordingReport : public ReportSink {
  public:
    enum class Call { AddLine, SetLineColor, ClearReport };

    void AddLine(std::string_view text) override {
        calls_.push_back(Call::AddLine);
        lines_.push_back({colour_, std::string(text)});
    }
    void SetLineColor(ReportColor color) override {
        calls_.push_back(Call::SetLineColor);
        colour_ = color;
    }
    void ClearReport() override {
        calls_.push_back(Call::ClearReport);
        lines_.clear();
    }

    const std::vector<Line>& Lines() const { return lines_; }
    const std::vector<Call>& Calls() const { return calls_; }
    ReportColor CurrentColour() const { return colour_; }

  private:
    std::vector<Line> lines_;
    std::vector<Call> calls_;
    ReportColor colour_ = ReportColor::WindowText;
};

} // namespace screwjack::testing
