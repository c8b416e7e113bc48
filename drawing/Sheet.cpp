#include "Sheet.h"

namespace screwjack::drawing {

namespace {

constexpr double kTableWidth = 180;    // ISO 7200
constexpr double kTitleHeight = 36;    // four rows of 9 mm
constexpr double kRowHeight = 7;       // a parts list's row, ISO 7573
constexpr double kLabelHeight = 1.8;   // ISO 7200: the fields' labels
constexpr double kValueHeight = 3.5;   // ISO 7200: the fields' contents
constexpr double kTitleTextHeight = 5; // ISO 7200: the title
constexpr double kHeadingHeight = 2.5; // the parts list's headings

void Rectangle(Drawing& drawing, const Box& box, Stroke stroke, Layer layer) {
    const Point a{box.left, box.bottom}, b{box.right, box.bottom}, c{box.right, box.top},
        d{box.left, box.top};
    drawing.lines.push_back({a, b, stroke, layer});
    drawing.lines.push_back({b, c, stroke, layer});
    drawing.lines.push_back({c, d, stroke, layer});
    drawing.lines.push_back({d, a, stroke, layer});
}

// A text cut to the width with an ellipsis: a long design name or author stays in its field.
std::string Fitted(std::string text, double height, double width) {
    if (TextWidth(text, height) <= width) {
        return text;
    }
    while (!text.empty() && TextWidth(text + "…", height) > width) {
        text.pop_back();
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
            text.pop_back();
        }
        if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0xC0) {
            text.pop_back();
        }
    }
    return text + "…";
}

void AddText(Drawing& drawing, Point at, std::string text, double height, Anchor anchor,
             TextRole role) {
    drawing.texts.push_back({at, std::move(text), height, anchor, 0, Layer::Text, role, {}});
}

// A title block field: its label in the upper left corner, its value below.
void Field(Drawing& drawing, const Box& box, std::string label, std::string value,
           double valueHeight = kValueHeight) {
    Rectangle(drawing, box, Stroke::Thin, Layer::Frame);
    AddText(drawing, {box.left + 1.5, box.top - 1 - kLabelHeight}, std::move(label), kLabelHeight,
            Anchor::Left, TextRole::TitleBlock);
    if (!value.empty()) {
        // Descenders clear of the field's lower line.
        AddText(drawing, {box.left + 1.5, box.bottom + 0.35 * valueHeight + 1},
                Fitted(std::move(value), valueHeight, box.Width() - 3), valueHeight, Anchor::Left,
                TextRole::TitleBlock);
    }
}

} // namespace

Box FrameOf(const SheetFormat& format) {
    return {20, 10, format.width - 10, format.height - 10};
}

Box TableBox(const SheetFormat& format, std::size_t partsListRows) {
    const Box frame = FrameOf(format);
    return {frame.right - kTableWidth, frame.bottom, frame.right,
            frame.bottom + kTitleHeight + kRowHeight * static_cast<double>(partsListRows + 1)};
}

void AddSheet(Drawing& drawing, const SheetFormat& format, int scaleDenominator,
              const DrawingInfo& info, const std::vector<PartsListRow>& parts) {
    drawing.sheetWidth = format.width;
    drawing.sheetHeight = format.height;
    drawing.sheetName = std::string(format.name);
    drawing.scaleDenominator = scaleDenominator;
    const Box frame = FrameOf(format);
    drawing.frame = frame;
    Rectangle(drawing, frame, Stroke::Thick, Layer::Frame);
    // ISO 5457's centring marks: from the trimmed edge to 5 mm inside the frame, in the middle
    // of each side.
    const double midX = format.width / 2, midY = format.height / 2;
    drawing.lines.push_back({{midX, 0}, {midX, frame.bottom + 5}, Stroke::Thick, Layer::Frame});
    drawing.lines.push_back(
        {{midX, format.height}, {midX, frame.top - 5}, Stroke::Thick, Layer::Frame});
    drawing.lines.push_back({{0, midY}, {frame.left + 5, midY}, Stroke::Thick, Layer::Frame});
    drawing.lines.push_back(
        {{format.width, midY}, {frame.right - 5, midY}, Stroke::Thick, Layer::Frame});

    // The title block: four rows of 9 mm.
    const double x0 = frame.right - kTableWidth, y0 = frame.bottom;
    Rectangle(drawing, {x0, y0, frame.right, y0 + kTitleHeight}, Stroke::Thick, Layer::Frame);
    const double r1 = y0 + 9, r2 = y0 + 18, r3 = y0 + 27, r4 = y0 + 36;
    // ISO 7200's fields: the creator, the approval person (signed on paper), the date of issue,
    // the legal owner (written in by the user), the identification (the design's name), the
    // document type, the title, the sheet and the language; the scale and the format besides.
    Field(drawing, {x0, r3, x0 + 50, r4}, "Opracował", info.author);
    Field(drawing, {x0 + 50, r3, x0 + 90, r4}, "Zatwierdził", "");
    Field(drawing, {x0 + 90, r3, x0 + 125, r4}, "Data", info.date);
    Field(drawing, {x0 + 125, r3, x0 + 150, r4}, "Podziałka",
          "1:" + std::to_string(scaleDenominator));
    Field(drawing, {x0 + 150, r3, frame.right, r4}, "Format", std::string(format.name));
    Field(drawing, {x0, r2, x0 + 50, r3}, "Właściciel", "");
    Field(drawing, {x0 + 50, r2, x0 + 110, r3}, "Projekt", info.designName);
    Field(drawing, {x0 + 110, r2, frame.right, r3}, "Typ dokumentu", "Rysunek złożeniowy");
    Field(drawing, {x0, y0, x0 + 110, r2}, "Tytuł", std::string(kDrawingTitle), kTitleTextHeight);
    Field(drawing, {x0 + 110, r1, frame.right, r2}, "Arkusz", "1/1");
    Field(drawing, {x0 + 110, y0, frame.right, r1}, "Język", "pl");

    // The parts list: its heading on the title block, the items upwards from number 1 (ISO 7573).
    static constexpr double kColumns[] = {16, 54, 16, 40, 54};
    static constexpr const char* kHeadings[] = {"Numer", "Nazwa", "Ilość", "Materiał", "Uwagi"};
    double y = y0 + kTitleHeight;
    auto row = [&](const std::vector<std::string>& cells, Stroke stroke, double height) {
        double x = x0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            Rectangle(drawing, {x, y, x + kColumns[i], y + kRowHeight}, stroke, Layer::Frame);
            AddText(drawing, {x + 1.5, y + 2}, Fitted(cells[i], height, kColumns[i] - 3), height,
                    Anchor::Left, TextRole::PartsList);
            x += kColumns[i];
        }
        y += kRowHeight;
    };
    row({kHeadings[0], kHeadings[1], kHeadings[2], kHeadings[3], kHeadings[4]}, Stroke::Thick,
        kHeadingHeight);
    for (const PartsListRow& part : parts) {
        row({std::to_string(part.number), part.name, std::to_string(part.quantity), part.material,
             part.remarks},
            Stroke::Thin, kValueHeight);
    }
}

} // namespace screwjack::drawing
