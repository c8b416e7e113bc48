#include "InputHelp.h"

#include "AnalysisNumber.h"
#include "JackDesign.h"

#include <string_view>
#include <utility>
#include <vector>

namespace screwjack {
namespace {

// The first letter upper-case: a Latin one or one of the Polish letters ("średnica").
std::string Capitalised(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kPolish[] = {
        {"ą", "Ą"}, {"ć", "Ć"}, {"ę", "Ę"}, {"ł", "Ł"}, {"ń", "Ń"},
        {"ó", "Ó"}, {"ś", "Ś"}, {"ź", "Ź"}, {"ż", "Ż"}};
    std::string capitalised(text);
    if (!capitalised.empty() && capitalised[0] >= 'a' && capitalised[0] <= 'z') {
        capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');
        return capitalised;
    }
    for (const auto& [lower, upper] : kPolish) {
        if (text.starts_with(lower)) return std::string(upper).append(text.substr(lower.size()));
    }
    return capitalised;
}

std::string WithUnit(std::string_view number, std::string_view unit) {
    std::string text(number);
    if (!unit.empty()) text.append(" ").append(unit);
    return text;
}

std::string UnitLine(std::string_view unit) {
    return unit.empty() ? "Liczba bez jednostki" : "Jednostka: " + std::string(unit);
}

std::string ReadersLine(unsigned readBy) {
    std::vector<std::string_view> readers;
    if (readBy & kReadByCheck) readers.push_back("„Oblicz”");
    if (readBy & kReadByEstimate) readers.push_back("„Oblicz wstępne wymiary”");
    if (readBy & kReadByFullAnalysis) readers.push_back("pełna analiza");
    std::string line = readers.size() == 1 ? "Czyta: " : "Czytają: ";
    for (std::size_t k = 0; k < readers.size(); ++k)
        line.append(k ? ", " : "").append(readers[k]);
    return line;
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text.append(text.empty() ? "" : "\n").append(line);
    return text;
}

} // namespace

std::string FieldHelp(const FieldInfo& field) {
    std::vector<std::string> lines{Capitalised(field.meaning), UnitLine(field.unit),
                                   "Domyślnie: " + WithUnit(field.defaultText, field.unit),
                                   ReadersLine(field.readBy)};
    if (field.name == FieldName::ThreadFriction) {
        lines.push_back("„Oblicz” przyjmuje kąt tarcia " + std::to_string(kFrictionAngleDegrees) +
                        "°" + std::to_string(kFrictionAngleMinutes) + "′ i tego pola nie czyta");
    }
    return Lines(lines);
}

std::string ParameterHelp(const AnalysisParameterInfo& parameter) {
    // A material is a name from its table: no symbol, unit or range.
    const bool named = !ParameterChoices(parameter.parameter).empty();
    // An empty default is a rule, which the source line states.
    std::string defaultLine =
        "Domyślnie: " + (parameter.defaultText.empty()
                             ? std::string("puste (reguła jak w źródle)")
                             : WithUnit(parameter.defaultText, parameter.unit));
    if (!named) {
        defaultLine += ", zakres " + FormatAnalysisNumber(parameter.minimum) + "–" +
                       WithUnit(FormatAnalysisNumber(parameter.maximum), parameter.unit);
    }
    std::string meaning = Capitalised(parameter.label);
    if (!named) meaning.append(" ").append(parameter.symbol);
    std::vector<std::string> lines{meaning};
    if (!named) lines.push_back(UnitLine(parameter.unit));
    lines.push_back(defaultLine);
    lines.push_back("Źródło: " + std::string(parameter.source));
    lines.push_back(ReadersLine(kReadByFullAnalysis));
    return Lines(lines);
}

} // namespace screwjack
