#include "DimensionsOutput.h"

#include "AnalysisNumber.h"
#include "AnalysisText.h"
#include "JackDimensions.h"

#include <string>

namespace screwjack::cli {
namespace {

Json DimensionListJson(const std::vector<PartDimension>& dimensions) {
    Json list = Json::array();
    for (const PartDimension& dimension : dimensions) {
        list.push_back(Json{{"symbol", dimension.symbol},
                            {"name", dimension.name},
                            {"computed", dimension.computed},
                            {"value", dimension.value},
                            {"unit", dimension.unit},
                            {"rule", dimension.rule}});
    }
    return list;
}

std::string DimensionLine(const PartDimension& dimension) {
    return "   " + std::string(dimension.symbol) + " = " + FormatAnalysisNumber(dimension.value) +
           " " + std::string(dimension.unit) + " — " + dimension.name + " (obliczone " +
           FormatAnalysisNumber(dimension.computed) + "; " + dimension.rule + ")";
}

} // namespace

void WriteDimensionsText(std::ostream& out, const AnalysisRun& run, TextStyle style) {
    if (run.error) return;
    const JackDimensions jack = DimensionJack(run.analysis);
    const auto plain = [&](std::string_view text) {
        WriteLine(out, text, ReportColor::WindowText, style);
    };
    plain("Wymiary części podnośnika");
    for (const PartDimensions& part : jack.parts) {
        const JackPartInfo& info = PartInfo(part.part);
        plain(std::string(info.name) + " (" + std::string(info.key) + ")");
        for (const PartDimension& dimension : part.dimensions)
            plain(DimensionLine(dimension));
    }
    plain("Cały podnośnik");
    for (const PartDimension& dimension : jack.overall)
        plain(DimensionLine(dimension));
    WriteLine(out, VerdictText(run.analysis),
              run.analysis.Passed() ? ReportColor::Green : ReportColor::Red, style);
}

void WriteDimensionsJson(std::ostream& out, const AnalysisRun& run) {
    WriteJson(out, DimensionsJson(run));
}

Json DimensionsJson(const AnalysisRun& run) {
    Json parts = Json::array();
    Json overall = Json::array();
    if (!run.error) {
        const JackDimensions jack = DimensionJack(run.analysis);
        for (const PartDimensions& part : jack.parts) {
            const JackPartInfo& info = PartInfo(part.part);
            parts.push_back(Json{{"part", info.key},
                                 {"name", info.name},
                                 {"dimensions", DimensionListJson(part.dimensions)}});
        }
        overall = DimensionListJson(jack.overall);
    }
    return Json{{"parts", std::move(parts)},
                {"overall", std::move(overall)},
                {"passed", !run.error && run.analysis.Passed()},
                {"error", ErrorJson(run.error)}};
}

} // namespace screwjack::cli
