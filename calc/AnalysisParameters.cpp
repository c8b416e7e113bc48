#include "AnalysisParameters.h"

#include "AnalysisNumber.h"
#include "InputError.h"
#include "NamedRows.h"

namespace screwjack {
namespace {

std::string WithUnit(const std::string& number, std::string_view unit) {
    return unit.empty() ? number : number + " " + std::string(unit);
}

double ReadNumber(const AnalysisParameterTexts& texts, AnalysisParameter parameter) {
    const AnalysisParameterInfo& info = Parameter(parameter);
    const std::string& text = texts.Text(parameter);
    const double value = ReadParameterNumber(parameter, info.symbol, text);
    if (!(value >= info.minimum && value <= info.maximum)) {
        throw EInputError(parameter, text, InputFault::OutOfRange,
                          "Parametr " + std::string(info.symbol) + " (" + std::string(info.label) +
                              ") = " + WithUnit(text, info.unit) + " poza zakresem " +
                              FormatAnalysisNumber(info.minimum) + "–" +
                              WithUnit(FormatAnalysisNumber(info.maximum), info.unit));
    }
    return value;
}

// The row of a material table that the parameter names; "Nieznany materiał śruby: …" when the
// table has none.
template <typename Rows>
const auto& ReadMaterial(const AnalysisParameterTexts& texts, AnalysisParameter parameter,
                         const Rows& table, std::string_view what) {
    const std::string& name = texts.Text(parameter);
    const auto* material = FindNamedRow(table, name);
    if (!material) {
        throw EInputError(parameter, name, InputFault::UnknownName,
                          "Nieznany " + std::string(what) + ": " + name +
                              " (do wyboru: " + RowNames(table) + ")");
    }
    return *material;
}

} // namespace

std::vector<std::string_view> ParameterChoices(AnalysisParameter parameter) {
    std::vector<std::string_view> names;
    const auto add = [&](const auto& table) {
        for (const auto& row : table)
            names.push_back(row.name);
    };
    if (parameter == AnalysisParameter::ScrewMaterial) add(kScrewMaterials);
    if (parameter == AnalysisParameter::NutMaterial) add(kNutMaterials);
    return names;
}

std::string ChoiceCaption(AnalysisParameter parameter, std::string_view name) {
    if (parameter == AnalysisParameter::ScrewMaterial) {
        const ScrewMaterial& material = *FindScrewMaterial(name);
        return std::string(material.name) + " (" + std::string(material.standard) + ")";
    }
    const NutMaterial& material = *FindNutMaterial(name);
    return std::string(material.name) + " (" + std::string(material.strengthName) + " = " +
           FormatAnalysisNumber(material.strength) + " MPa, " + std::string(material.standard) +
           ")";
}

std::optional<AnalysisParameter> FindAnalysisParameter(std::string_view key) {
    for (const AnalysisParameterInfo& info : kAnalysisParameters) {
        if (info.key == key) return info.parameter;
    }
    return std::nullopt;
}

AnalysisParameterTexts::AnalysisParameterTexts() {
    for (const AnalysisParameterInfo& info : kAnalysisParameters)
        texts_[static_cast<std::size_t>(info.parameter)] = info.defaultText;
}

void AnalysisParameterTexts::Set(AnalysisParameter parameter, std::string text) {
    texts_[static_cast<std::size_t>(parameter)] = std::move(text);
}

const std::string& AnalysisParameterTexts::Text(AnalysisParameter parameter) const {
    return texts_[static_cast<std::size_t>(parameter)];
}

AnalysisParameters ReadAnalysisParameters(const AnalysisParameterTexts& texts) {
    AnalysisParameters parameters{};
    parameters.handForce = ReadNumber(texts, AnalysisParameter::HandForce);
    parameters.allowableLeverBending = ReadNumber(texts, AnalysisParameter::AllowableLeverBending);
    parameters.collarFriction = ReadNumber(texts, AnalysisParameter::CollarFriction);
    parameters.allowableNutPressure = ReadNumber(texts, AnalysisParameter::AllowableNutPressure);
    parameters.allowableNutShear = ReadNumber(texts, AnalysisParameter::AllowableNutShear);
    parameters.material =
        &ReadMaterial(texts, AnalysisParameter::ScrewMaterial, kScrewMaterials, "materiał śruby");
    parameters.requiredBucklingSafety =
        ReadNumber(texts, AnalysisParameter::RequiredBucklingSafety);
    parameters.nutMaterial =
        &ReadMaterial(texts, AnalysisParameter::NutMaterial, kNutMaterials, "materiał nakrętki");
    parameters.minimumNutThreads = ReadNumber(texts, AnalysisParameter::MinimumNutThreads);
    parameters.allowableCollarPressure =
        ReadNumber(texts, AnalysisParameter::AllowableCollarPressure);
    parameters.leverLengthLimit = ReadNumber(texts, AnalysisParameter::LeverLengthLimit);
    return parameters;
}

} // namespace screwjack
