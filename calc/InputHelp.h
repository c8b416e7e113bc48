#pragma once

#include "AnalysisParameters.h"
#include "Fields.h"

#include <string>

namespace screwjack {

// The help of the input fields and the analysis parameters, made from their own tables, one line
// each of: what the value is, its unit, its default (and range), which calculation reads it. The
// desktop's tooltips and the web page show these texts. kr and ks, whose labels carry no unit,
// get theirs here.
std::string FieldHelp(const FieldInfo& field);
std::string ParameterHelp(const AnalysisParameterInfo& parameter);

} // namespace screwjack
