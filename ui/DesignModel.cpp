#include "DesignModel.h"

#include <utility>

namespace screwjack::ui {

DesignModel::DesignModel(QObject* parent) : QObject(parent) {
    state_.texts = design::DefaultDesign();
}

std::string DesignModel::FieldText(FieldName name) const {
    return state_.texts.Text(name);
}

void DesignModel::SetFieldText(FieldName name, const std::string& text) {
    std::string& held = state_.texts.Text(name);
    if (held == text) return;
    held = text;
    emit FieldEdited(name);
    emit StateChanged();
}

void DesignModel::SetParameters(const AnalysisParameterTexts& texts) {
    if (state_.texts.parameters == texts) return;
    state_.texts.parameters = texts;
    emit ParametersEdited();
    emit StateChanged();
}

void DesignModel::Replace(const design::Design& design, const QString& path) {
    state_.texts = design;
    state_.path = path;
    state_.saved = path.isEmpty() ? std::nullopt : std::optional<design::Design>(design);
    emit Replaced();
    emit StateChanged();
}

void DesignModel::MarkSaved(const QString& path) {
    state_.path = path;
    state_.saved = state_.texts;
    emit StateChanged();
}

} // namespace screwjack::ui
