#include "AnalysisParameters.h"

#include "AnalysisNumber.h"
#include "Numbers.h"

namespace screwjack {
namespace {

std::string WithUnit(const std::string& number, std::string_view unit) {
    return unit.empty() ? number : number + " " + std::string(unit);
}

double ReadNumber(const AnalysisParameterTexts& texts, AnalysisParameter parameter) {
    const AnalysisParameterInfo& info = Parameter(parameter);
    const std::string& text = texts.Text(parameter);
    const double value = Store(ParseReal(text));
    if (!(value >= info.minimum && value <= info.maximum)) {
        throw EOutOfRange("Parametr " + std::string(info.symbol) + " (" + std::string(info.label) +
                          ") = " + WithUnit(text, info.unit) + " poza zakresem " +
                          FormatAnalysisNumber(info.minimum) + "–" +
                          WithUnit(FormatAnalysisNumber(info.maximum), info.unit));
    }
    return value;
}

const ScrewMaterial& ReadMaterial(const AnalysisParameterTexts& texts) {
    const std::string& name = texts.Text(AnalysisParameter::ScrewMaterial);
    const ScrewMaterial* material = FindScrewMaterial(name);
    if (!material) {
        throw EOutOfRange("Nieznany materiał śruby: " + name +
                          " (do wyboru: " + ScrewMaterialNames() + ")");
    }
    return *material;
}

const NutMaterial& ReadNutMaterial(const AnalysisParameterTexts& texts) {
    const std::string& name = texts.Text(AnalysisParameter::NutMaterial);
    const NutMaterial* material = FindNutMaterial(name);
    if (!material) {
        throw EOutOfRange("Nieznany materiał nakrętki: " + name +
                          " (do wyboru: " + NutMaterialNames() + ")");
    }
    return *material;
}

} // namespace

std::vector<std::string_view> ParameterChoices(AnalysisParameter parameter) {
    std::vector<std::string_view> names;
    if (parameter == AnalysisParameter::ScrewMaterial) {
        for (const ScrewMaterial& material : kScrewMaterials)
            names.push_back(material.name);
    } else if (parameter == AnalysisParameter::NutMaterial) {
        for (const NutMaterial& material : kNutMaterials)
            names.push_back(material.name);
    }
    return names;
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
    parameters.material = &ReadMaterial(texts);
    parameters.requiredBucklingSafety =
        ReadNumber(texts, AnalysisParameter::RequiredBucklingSafety);
    parameters.nutMaterial = &ReadNutMaterial(texts);
    parameters.minimumNutThreads = ReadNumber(texts, AnalysisParameter::MinimumNutThreads);
    parameters.allowableCollarPressure =
        ReadNumber(texts, AnalysisParameter::AllowableCollarPressure);
    parameters.leverLengthLimit = ReadNumber(texts, AnalysisParameter::LeverLengthLimit);
    return parameters;
}

} // namespace screwjack
