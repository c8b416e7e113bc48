#pragma once

#include "AnalysisParameters.h"
#include "Fields.h"

#include <array>
#include <cstddef>
#include <string>

namespace screwjack::design {

// A design as the user keeps it: the text of every field exactly as typed (texts, not numbers,
// so "22,5" comes back as "22,5" and a text the calculation would refuse comes back as well),
// and the full analysis's parameters, also as typed.
struct Design {
    std::array<std::string, kFields.size()> fieldTexts; // in FieldName order
    AnalysisParameterTexts parameters;                  // each its default until set

    const std::string& Text(FieldName name) const {
        return fieldTexts[static_cast<std::size_t>(name) - 1];
    }
    std::string& Text(FieldName name) { return fieldTexts[static_cast<std::size_t>(name) - 1]; }
    friend bool operator==(const Design&, const Design&) = default;
};

// Every field at the text the main window opens with.
Design DefaultDesign();

} // namespace screwjack::design
