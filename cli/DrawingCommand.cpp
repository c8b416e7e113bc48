#include "DrawingCommand.h"

#include "AnalysisCommand.h"
#include "AssemblyDrawing.h"
#include "DxfWriter.h"
#include "ErrorText.h"
#include "ExitCodes.h"
#include "JackDimensions.h"
#include "Sheet.h"
#include "SvgWriter.h"
#include "TerminalText.h"
#ifdef SCREWJACK_DRAWING_PDF
#include "PdfWriter.h"
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace screwjack::cli {

std::string IsoDate(std::time_t time) {
    std::tm day{};
    gmtime_r(&time, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

std::optional<std::time_t> SourceDateEpoch() {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const long long seconds = std::strtoll(text, &end, 10);
    if (*end != '\0') return std::nullopt;
    return static_cast<std::time_t>(seconds);
}

namespace {

// Each byte as the code point of its value (ISO 8859-1 read as Unicode), in UTF-8: a JSON text
// carries the DXF's code page 1250 bytes, and the page takes them back with charCodeAt.
std::string BytesAsCodePoints(const std::string& bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::string DrawingBytes(const drawing::Drawing& sheet, const drawing::DrawingInfo& info,
                         DrawingFormat format) {
    switch (format) {
    case DrawingFormat::Svg:
        return drawing::WriteSvg(sheet, std::string(drawing::kDrawingTitle));
    case DrawingFormat::Dxf:
        return drawing::WriteDxf(sheet);
    case DrawingFormat::Pdf:
#ifdef SCREWJACK_DRAWING_PDF
        return drawing::WritePdf(sheet, {std::string(drawing::kDrawingTitle), info.author});
#else
        (void)info;
        throw std::runtime_error("PDF rysunku nie jest dostępny w tej wersji programu.");
#endif
    }
    return {};
}

} // namespace

Json DrawingJson(const AnalysisRun& run, const AnalysisParameterTexts& parameters) {
    if (run.error) return nullptr;
    try {
        drawing::DrawingInfo info =
            drawing::WithAnalysisMaterials(drawing::DefaultDrawingInfo(), parameters);
        info.date = IsoDate(SourceDateEpoch().value_or(std::time(nullptr)));
        const drawing::Drawing sheet =
            drawing::MakeAssemblyDrawing(DimensionJack(run.analysis), info);
        return Json{{"sheet", sheet.sheetName},
                    {"scale", sheet.scaleDenominator},
                    {"svg", drawing::WriteSvg(sheet, std::string(drawing::kDrawingTitle))},
                    {"dxf", BytesAsCodePoints(drawing::WriteDxf(sheet))}};
    } catch (const std::exception& failure) {
        return Json{{"error", failure.what()}};
    }
}

int RunDrawingCommand(const FieldSource& fields, const AnalysisParameterTexts& parameters,
                      const Invocation& invocation, std::ostream& out, std::ostream& err) {
    const AnalysisRun run = RunFullAnalysis(fields, parameters);
    if (run.error) {
        err << EscapeForTerminal(ErrorBoxText(run.error->message)) << '\n';
        return kExitError;
    }
    std::string bytes;
    try {
        drawing::DrawingInfo info =
            drawing::WithAnalysisMaterials(drawing::DefaultDrawingInfo(), parameters);
        if (invocation.designFile) {
            info.designName = std::filesystem::path(*invocation.designFile).stem().string();
        }
        info.author = invocation.author;
        info.date = IsoDate(SourceDateEpoch().value_or(std::time(nullptr)));
        const drawing::Drawing sheet =
            drawing::MakeAssemblyDrawing(DimensionJack(run.analysis), info);
        bytes = DrawingBytes(sheet, info, invocation.drawingFormat);
    } catch (const std::exception& failure) {
        err << "screwjack-cli: " << EscapeForTerminal(failure.what()) << '\n';
        return kExitError;
    }
    if (invocation.outputFile.empty()) {
        out << bytes;
    } else {
        std::ofstream file(invocation.outputFile, std::ios::binary | std::ios::trunc);
        file << bytes;
        file.close();
        if (!file) {
            err << "screwjack-cli: "
                << EscapeForTerminal("nie można zapisać pliku " + invocation.outputFile) << '\n';
            return kExitOutputFailed;
        }
    }
    return AnalysisExitStatus(run);
}

} // namespace screwjack::cli
