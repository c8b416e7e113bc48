#include "ToolTips.h"

#include "InputHelp.h"

namespace screwjack::ui {

QString FieldToolTip(const FieldInfo& field) {
    return QString::fromStdString(FieldHelp(field));
}

QString ParameterToolTip(const AnalysisParameterInfo& parameter) {
    return QString::fromStdString(ParameterHelp(parameter));
}

} // namespace screwjack::ui
