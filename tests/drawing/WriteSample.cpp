// Writes the hand-made default jack's drawing as drawing.svg, drawing.dxf and drawing.pdf into
// the folder given, for the checks that read them with other programs.
#include "AssemblyDrawing.h"
#include "DxfWriter.h"
#include "JackFixture.h"
#include "PdfWriter.h"
#include "SvgWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    using namespace screwjack::drawing;
    if (argc != 2) {
        std::cerr << "usage: drawing_sample FOLDER\n";
        return 2;
    }
    DrawingInfo info = DefaultDrawingInfo();
    info.designName = "domyslny";
    info.author = "Jan Kowalski";
    info.date = "2026-12-15";
    const Drawing drawing = MakeAssemblyDrawing(screwjack::drawing::test::DefaultJack(), info);
    const std::string folder = argv[1];
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/drawing.svg", std::ios::binary)
        << WriteSvg(drawing, "Podnośnik śrubowy");
    std::ofstream(folder + "/drawing.dxf", std::ios::binary) << WriteDxf(drawing);
    std::ofstream(folder + "/drawing.pdf", std::ios::binary)
        << WritePdf(drawing, {"Podnośnik śrubowy", info.author});
    return 0;
}
