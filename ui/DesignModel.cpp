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

namespace {

// "tekst pola „h” ma 40000 znaków, a pole mieści najwyżej 32767" when the text is longer than an
// edit holds; the length is counted as the edit counts it, in UTF-16 code units.
std::optional<std::string> TextDoesNotFit(const std::string& text, std::string_view what,
                                          std::string_view name) {
    const qsizetype length = QString::fromStdString(text).size();
    if (length <= kDesignTextLimit) return std::nullopt;
    return "tekst " + std::string(what) + " „" + std::string(name) + "” ma " +
           std::to_string(length) + " znaków, a pole mieści najwyżej " +
           std::to_string(kDesignTextLimit);
}

} // namespace

std::optional<std::string> DesignModel::DoesNotFit(const design::Design& design) {
    for (const FieldInfo& field : kFields) {
        if (auto fault = TextDoesNotFit(design.Text(field.name), "pola", field.symbol))
            return fault;
    }
    // A name from a list (a material) is one of the table's, which the file's reader makes
    // sure of, so it always fits.
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        if (auto fault =
                TextDoesNotFit(design.parameters.Text(info.parameter), "parametru", info.key))
            return fault;
    }
    return std::nullopt;
}

} // namespace screwjack::ui
