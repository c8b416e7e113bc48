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

} // namespace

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
    return parameters;
}

} // namespace screwjack
