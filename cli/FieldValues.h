#pragma once

#include "Design.h"
#include "FieldSource.h"
#include "ThreadTable.h"

#include <string>
#include <utility>

namespace screwjack::cli {

// The fourteen field texts and the analysis parameters, each the design's (by default the
// window's default) until it is set.
class FieldValues : public FieldSource {
  public:
    explicit FieldValues(design::Design design = design::DefaultDesign())
        : design_(std::move(design)) {}
    void Set(FieldName name, std::string text) { design_.Text(name) = std::move(text); }
    void Set(AnalysisParameter parameter, std::string text) {
        design_.parameters.Set(parameter, std::move(text));
    }
    std::string FieldText(FieldName name) const override { return design_.Text(name); }
    const design::Design& AsDesign() const { return design_; }

  private:
    design::Design design_;
};

// A field source that takes the five thread dimensions (d, P, d2, d3, D1) from a row of the
// thread table and every other field from another source.
class ThreadRowFields : public FieldSource {
  public:
    ThreadRowFields(const FieldSource& others, const ThreadRow& row) : others_(others), row_(row) {}
    std::string FieldText(FieldName name) const override;

  private:
    const FieldSource& others_;
    const ThreadRow& row_;
};

// True for the fields a row of the thread table supplies.
bool IsThreadDimension(FieldName name);

} // namespace screwjack::cli
