#pragma once

#include "AnalysisParameters.h"
#include "FieldSource.h"

#include <QString>

#include <vector>

namespace screwjack::ui {

// The inputs of a design as its documents list them.
struct DesignInput {
    QString caption; // "Udźwig Q", "Siła ręki na dźwigni Fr"
    QString symbol;  // as the formulas write it: "Q", "μ", "Fr", "materiał"
    QString value;   // the text as typed, with its unit: "20 kN"
};

// The fourteen fields in the main window's order, each caption as its label shows it.
std::vector<DesignInput> FieldInputs(const screwjack::FieldSource& fields);
// The analysis parameters in table order.
std::vector<DesignInput> ParameterInputs(const screwjack::AnalysisParameterTexts& texts);

} // namespace screwjack::ui
