#pragma once

#include "AnalysisParameters.h"
#include "Fields.h"

#include <QString>

namespace screwjack::ui {

// The tooltips of the input fields: the help the core makes from the fields' and parameters' own
// tables (InputHelp.h), which the web page shows too.
QString FieldToolTip(const screwjack::FieldInfo& field);
QString ParameterToolTip(const screwjack::AnalysisParameterInfo& parameter);

} // namespace screwjack::ui
