#include "AnalysisParameters.h"

#include "AnalysisNumber.h"
#include "InputError.h"
#include "NamedRows.h"

#include <cmath>

namespace screwjack {
namespace {

struct NamedChoice {
    std::string_view name;
};
// The values of `end`: the crown free (the default) or guided.
constexpr std::array<NamedChoice, 2> kColumnEndChoices{{{"free"}, {"guided"}}};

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

std::optional<double> ReadOptionalNumber(const AnalysisParameterTexts& texts,
                                         AnalysisParameter parameter) {
    if (texts.Text(parameter).empty()) return std::nullopt;
    return ReadNumber(texts, parameter);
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
    if (parameter == AnalysisParameter::ColumnEnds) add(kColumnEndChoices);
    if (parameter == AnalysisParameter::Body) add(kBodyMaterials);
    if (parameter == AnalysisParameter::Ground) add(kGroundSupports);
    return names;
}

std::string ChoiceCaption(AnalysisParameter parameter, std::string_view name) {
    if (parameter == AnalysisParameter::ScrewMaterial) {
        const ScrewMaterial& material = *FindScrewMaterial(name);
        return std::string(material.name) + " (" + std::string(material.standard) + ")";
    }
    if (parameter == AnalysisParameter::ColumnEnds) {
        return std::string(name) + (name == kColumnEndChoices[0].name
                                        ? " (korona swobodna, lw = 2·lf)"
                                        : " (korona prowadzona, lw = lf)");
    }
    // Short enough for the analysis window's column: "EN-GJL-250 (odlew, Rm = 250 MPa)".
    if (parameter == AnalysisParameter::Body) {
        const BodyMaterial& material = *FindBodyMaterial(name);
        return std::string(material.name) + " (" + std::string(material.kind) + ", " +
               std::string(material.strengthName) + " = " +
               FormatAnalysisNumber(material.strength) + " MPa)";
    }
    if (parameter == AnalysisParameter::Ground) {
        const GroundSupport& ground = *FindGroundSupport(name);
        return std::string(ground.name) + " (" + std::string(ground.kind) + ", " +
               FormatAnalysisNumber(ground.allowablePressure) + " MPa)";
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
    const std::optional<double> pressure =
        ReadOptionalNumber(texts, AnalysisParameter::AllowableNutPressure);
    const std::optional<double> shear =
        ReadOptionalNumber(texts, AnalysisParameter::AllowableNutShear);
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
    parameters.freeLength = ReadOptionalNumber(texts, AnalysisParameter::FreeLength);
    parameters.guidedCrown = ReadMaterial(texts, AnalysisParameter::ColumnEnds, kColumnEndChoices,
                                          "sposób podparcia korony")
                                 .name == kColumnEndChoices[1].name;
    const double starts = ReadNumber(texts, AnalysisParameter::ThreadStarts);
    if (starts != std::floor(starts)) {
        const AnalysisParameterInfo& info = Parameter(AnalysisParameter::ThreadStarts);
        const std::string& text = texts.Text(AnalysisParameter::ThreadStarts);
        throw EInputError(AnalysisParameter::ThreadStarts, text, InputFault::OutOfRange,
                          "Parametr " + std::string(info.symbol) + " (" + std::string(info.label) +
                              ") = " + text + " musi być liczbą całkowitą");
    }
    parameters.starts = static_cast<int>(starts);
    parameters.body =
        &ReadMaterial(texts, AnalysisParameter::Body, kBodyMaterials, "materiał korpusu");
    parameters.ground =
        &ReadMaterial(texts, AnalysisParameter::Ground, kGroundSupports, "rodzaj podłoża");
    parameters.sideLoad = ReadOptionalNumber(texts, AnalysisParameter::SideLoad);
    // Left empty, the nut pair's own allowables.
    const NutMaterial& nut = *parameters.nutMaterial;
    parameters.allowableNutPressure = pressure.value_or(nut.bearingPressure);
    parameters.allowableNutShear = shear.value_or(AllowableNutFlangeShear(nut));
    return parameters;
}

} // namespace screwjack
