#pragma once

#include "AnalysisParameters.h"
#include "Fields.h"

#include <QString>

namespace screwjack::ui {

// The tooltips of the input fields, made from the fields' and parameters' own tables: what the
// value is, its unit, its default and which calculation reads it. The labels on the window stay
// as they are; kr and ks, whose labels carry no unit, get theirs here.
QString FieldToolTip(const screwjack::FieldInfo& field);
QString ParameterToolTip(const screwjack::AnalysisParameterInfo& parameter);

} // namespace screwjack::ui
