#include "PartsList.h"

#include "NumberText.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace screwjack::drawing {

namespace {

// The analysis parameter that names a part's material, if one does.
std::optional<AnalysisParameter> MaterialParameter(JackPart part) {
    switch (part) {
    case JackPart::Screw:
        return AnalysisParameter::ScrewMaterial;
    case JackPart::Nut:
        return AnalysisParameter::NutMaterial;
    case JackPart::Body:
        return AnalysisParameter::Body;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string DefaultPartMaterial(JackPart part) {
    if (const auto parameter = MaterialParameter(part)) {
        return std::string(Parameter(*parameter).defaultText);
    }
    switch (part) {
    case JackPart::Screw:
    case JackPart::Nut:
    case JackPart::Body:
    case JackPart::Crown:
        return "E295";
    case JackPart::Lever:
    case JackPart::Stop:
        return "S235JR";
    }
    return {};
}

DrawingInfo DefaultDrawingInfo() {
    DrawingInfo info;
    for (const JackPartInfo& part : kJackParts) {
        info.materials[static_cast<std::size_t>(part.part)] = DefaultPartMaterial(part.part);
    }
    return info;
}

DrawingInfo WithAnalysisMaterials(DrawingInfo info, const AnalysisParameterTexts& parameters) {
    for (const JackPartInfo& part : kJackParts) {
        if (const auto parameter = MaterialParameter(part.part)) {
            const std::string& text = parameters.Text(*parameter);
            info.materials[static_cast<std::size_t>(part.part)] =
                text.empty() ? DefaultPartMaterial(part.part) : text;
        }
    }
    return info;
}

double Dimension(const JackDimensions& dimensions, JackPart part, std::string_view symbol) {
    for (const PartDimensions& p : dimensions.parts) {
        if (p.part != part) {
            continue;
        }
        for (const PartDimension& d : p.dimensions) {
            if (d.symbol == symbol) {
                return d.value;
            }
        }
    }
    throw std::invalid_argument("Wymiary nie podają " + std::string(symbol) + " części „" +
                                std::string(PartInfo(part).name) + "”.");
}

double OverallDimension(const JackDimensions& dimensions, std::string_view symbol) {
    for (const PartDimension& d : dimensions.overall) {
        if (d.symbol == symbol) {
            return d.value;
        }
    }
    throw std::invalid_argument("Wymiary nie podają wymiaru całkowitego " + std::string(symbol) +
                                ".");
}

std::string LengthText(double value) {
    std::string text = ShortText(value, 2);
    if (const auto point = text.find('.'); point != std::string::npos) {
        text[point] = ',';
    }
    return text;
}

int StopPinLength(double stopThickness, double pinDiameter) {
    // ISO 2338's lengths (mm) from 6 to 200.
    static constexpr int kLengths[] = {6,  8,  10, 12, 14, 16,  18,  20,  22,  24,  26,
                                       28, 30, 32, 35, 40, 45,  50,  55,  60,  65,  70,
                                       75, 80, 85, 90, 95, 100, 120, 140, 160, 180, 200};
    const double needed = stopThickness + 1.5 * pinDiameter;
    for (int length : kLengths) {
        if (length >= needed - 1e-9) {
            return length;
        }
    }
    return static_cast<int>(std::ceil(needed / 10) * 10);
}

std::vector<PartsListRow> PartsList(const JackDimensions& dimensions, const DrawingInfo& info) {
    const std::string thread = "Tr" + LengthText(Dimension(dimensions, JackPart::Screw, "d")) +
                               "×" + LengthText(Dimension(dimensions, JackPart::Screw, "P"));
    std::vector<PartsListRow> rows;
    for (const JackPartInfo& part : kJackParts) {
        std::string remarks;
        switch (part.part) {
        case JackPart::Screw:
            remarks = thread + ", L = " + LengthText(Dimension(dimensions, JackPart::Screw, "Ls"));
            break;
        case JackPart::Nut:
            remarks = thread;
            break;
        case JackPart::Lever:
            remarks = "⌀" + LengthText(Dimension(dimensions, JackPart::Lever, "dd")) +
                      ", L = " + LengthText(Dimension(dimensions, JackPart::Lever, "L"));
            break;
        default:
            break;
        }
        rows.push_back({static_cast<int>(part.part) + 1, std::string(part.name), 1,
                        info.materials[static_cast<std::size_t>(part.part)], remarks});
    }
    const double dst = Dimension(dimensions, JackPart::Stop, "dst");
    const int length = StopPinLength(Dimension(dimensions, JackPart::Stop, "gs"), dst);
    // ISO 2338's designation: nominal diameter, tolerance m6, length; unhardened steel (St).
    rows.push_back({kStopPinItem, "Kołek " + LengthText(dst) + " m6×" + std::to_string(length), 1,
                    "St", "ISO 2338"});
    return rows;
}

} // namespace screwjack::drawing
