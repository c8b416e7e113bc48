#include "DxfWriter.h"

#include "NumberText.h"
#include "SvgWriter.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <utility>

namespace screwjack::drawing {

namespace {

// The characters above 127 the drawing writes, with their places in Windows code page 1250.
constexpr std::array<std::pair<char32_t, unsigned char>, 26> kCodePage1250{{
    {U'ą', 0xB9}, {U'ć', 0xE6}, {U'ę', 0xEA}, {U'ł', 0xB3}, {U'ń', 0xF1}, {U'ó', 0xF3},
    {U'ś', 0x9C}, {U'ź', 0x9F}, {U'ż', 0xBF}, {U'Ą', 0xA5}, {U'Ć', 0xC6}, {U'Ę', 0xCA},
    {U'Ł', 0xA3}, {U'Ń', 0xD1}, {U'Ó', 0xD3}, {U'Ś', 0x8C}, {U'Ź', 0x8F}, {U'Ż', 0xAF},
    {U'×', 0xD7}, {U'…', 0x85}, {U'„', 0x84}, {U'”', 0x94}, {U'–', 0x96}, {U'—', 0x97},
    {U'°', 0xB0}, {U'·', 0xB7},
}};

// The next code point of a UTF-8 text; an invalid byte stands for itself.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char first = byte(i);
    int length = first < 0x80         ? 1
                 : (first >> 5) == 6  ? 2
                 : (first >> 4) == 14 ? 3
                 : (first >> 3) == 30 ? 4
                                      : 1;
    if (i + static_cast<std::size_t>(length) > text.size()) {
        length = 1;
    }
    char32_t c = length == 1 ? first : first & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        c = (c << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return c;
}

class Dxf {
  public:
    explicit Dxf(double factor) : factor_(factor) {}

    void Pair(int code, const std::string& value) {
        out_ << (code < 10 ? "  " : code < 100 ? " " : "") << code << '\n' << value << '\n';
    }
    void Pair(int code, int value) { Pair(code, std::to_string(value)); }
    void Number(int code, double value) { Pair(code, ShortText(value, 4)); }
    void Coordinate(int code, double sheet) { Number(code, sheet * factor_); }
    void At(int code, Point p) {
        Coordinate(code, p.x);
        Coordinate(code + 10, p.y);
        Number(code + 20, 0);
    }
    void Entity(const char* type, Layer layer, Stroke stroke) {
        Pair(0, type);
        Pair(8, std::string(LayerName(layer)));
        // A stroke other than its layer's names its line type.
        const std::string_view type_ = LineTypeOf(stroke);
        if (type_ != LineTypeOf(DefaultStroke(layer))) {
            Pair(6, std::string(type_));
        }
    }
    static Stroke DefaultStroke(Layer layer) {
        switch (layer) {
        case Layer::Hidden:
            return Stroke::Hidden;
        case Layer::Centre:
            return Stroke::Centre;
        default:
            return Stroke::Thick;
        }
    }
    static std::string_view LineTypeOf(Stroke stroke) {
        switch (stroke) {
        case Stroke::Hidden:
            return "DASHED";
        case Stroke::Centre:
            return "CENTER";
        case Stroke::Phantom:
            return "PHANTOM";
        default:
            return "CONTINUOUS";
        }
    }
    std::string Text() const { return out_.str(); }

  private:
    double factor_;
    std::ostringstream out_;
};

} // namespace

std::string DxfText(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        if (c == U'⌀' || c == U'Ø' || c == U'ø') {
            out += "%%c";
            continue;
        }
        bool found = false;
        for (const auto& [code, byte] : kCodePage1250) {
            if (code == c) {
                out += static_cast<char>(byte);
                found = true;
                break;
            }
        }
        if (!found) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "\\U+%04X", static_cast<unsigned>(c));
            out += buffer;
        }
    }
    return out;
}

std::string WriteDxf(const Drawing& drawing) {
    const double factor = drawing.scaleDenominator;
    Dxf dxf(factor);
    dxf.Pair(999, "screwjack: assembly drawing of the screw jack");
    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "HEADER");
    dxf.Pair(9, "$ACADVER");
    dxf.Pair(1, "AC1009");
    dxf.Pair(9, "$DWGCODEPAGE");
    dxf.Pair(3, "ANSI_1250");
    dxf.Pair(9, "$INSUNITS");
    dxf.Pair(70, 4);
    dxf.Pair(9, "$MEASUREMENT");
    dxf.Pair(70, 1);
    dxf.Pair(9, "$LTSCALE");
    dxf.Number(40, factor);
    dxf.Pair(9, "$EXTMIN");
    dxf.At(10, {0, 0});
    dxf.Pair(9, "$EXTMAX");
    dxf.At(10, {drawing.sheetWidth, drawing.sheetHeight});
    dxf.Pair(9, "$LIMMIN");
    dxf.Coordinate(10, 0);
    dxf.Coordinate(20, 0);
    dxf.Pair(9, "$LIMMAX");
    dxf.Coordinate(10, drawing.sheetWidth);
    dxf.Coordinate(20, drawing.sheetHeight);
    dxf.Pair(0, "ENDSEC");

    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "TABLES");
    // Line types: ISO 128-20's patterns (SvgWriter's DashPattern), the dots as zero-length dashes.
    const std::array<std::pair<Stroke, const char*>, 4> lineTypes{{
        {Stroke::Thick, "Ciagla"},
        {Stroke::Hidden, "Kreskowa __ __ __"},
        {Stroke::Centre, "Punktowa ____ . ____ ."},
        {Stroke::Phantom, "Dwupunktowa ____ . . ____"},
    }};
    dxf.Pair(0, "TABLE");
    dxf.Pair(2, "LTYPE");
    dxf.Pair(70, static_cast<int>(lineTypes.size()));
    for (const auto& [stroke, description] : lineTypes) {
        const std::vector<double> dashes = DashPattern(stroke);
        double total = 0;
        for (double d : dashes) {
            total += d;
        }
        dxf.Pair(0, "LTYPE");
        dxf.Pair(2, std::string(Dxf::LineTypeOf(stroke)));
        dxf.Pair(70, 0);
        dxf.Pair(3, description);
        dxf.Pair(72, 65);
        dxf.Pair(73, static_cast<int>(dashes.size()));
        dxf.Number(40, total);
        for (std::size_t i = 0; i < dashes.size(); ++i) {
            // Dashes positive, gaps negative; ISO's dot of 0,5·d drawn as a dot.
            const bool dot = i % 2 == 0 && i > 0;
            dxf.Number(49, i % 2 ? -dashes[i] : dot ? 0 : dashes[i]);
        }
    }
    dxf.Pair(0, "ENDTAB");
    constexpr std::array<std::pair<Layer, int>, 7> kLayers{{
        {Layer::Outline, 7},
        {Layer::Hidden, 5},
        {Layer::Centre, 1},
        {Layer::Hatching, 8},
        {Layer::Dimension, 3},
        {Layer::Text, 7},
        {Layer::Frame, 7},
    }};
    dxf.Pair(0, "TABLE");
    dxf.Pair(2, "LAYER");
    dxf.Pair(70, static_cast<int>(kLayers.size()));
    for (const auto& [layer, colour] : kLayers) {
        dxf.Pair(0, "LAYER");
        dxf.Pair(2, std::string(LayerName(layer)));
        dxf.Pair(70, 0);
        dxf.Pair(62, colour);
        dxf.Pair(6, std::string(Dxf::LineTypeOf(Dxf::DefaultStroke(layer))));
    }
    dxf.Pair(0, "ENDTAB");
    dxf.Pair(0, "TABLE");
    dxf.Pair(2, "STYLE");
    dxf.Pair(70, 1);
    dxf.Pair(0, "STYLE");
    dxf.Pair(2, "STANDARD");
    dxf.Pair(70, 0);
    dxf.Number(40, 0);
    dxf.Number(41, 1);
    dxf.Number(50, 0);
    dxf.Pair(71, 0);
    dxf.Number(42, 3.5);
    dxf.Pair(3, "txt");
    dxf.Pair(4, "");
    dxf.Pair(0, "ENDTAB");
    dxf.Pair(0, "ENDSEC");

    dxf.Pair(0, "SECTION");
    dxf.Pair(2, "ENTITIES");
    auto line = [&](const Line& l) {
        dxf.Entity("LINE", l.layer, l.stroke);
        dxf.At(10, l.a);
        dxf.At(11, l.b);
    };
    for (const Line& l : drawing.lines) {
        line(l);
    }
    for (const Hatch& hatch : drawing.hatches) {
        for (const Line& l : HatchLines(hatch)) {
            line(l);
        }
    }
    for (const Arc& a : drawing.arcs) {
        dxf.Entity("ARC", a.layer, a.stroke);
        dxf.At(10, a.centre);
        dxf.Coordinate(40, a.radius);
        dxf.Number(50, a.startDegrees);
        dxf.Number(51, a.endDegrees);
    }
    for (const Circle& c : drawing.circles) {
        dxf.Entity("CIRCLE", c.layer, c.stroke);
        dxf.At(10, c.centre);
        dxf.Coordinate(40, c.radius);
    }
    for (const Solid& s : drawing.solids) {
        dxf.Entity("SOLID", s.layer, Stroke::Thick);
        dxf.At(10, s.a);
        dxf.At(11, s.b);
        dxf.At(12, s.c);
        dxf.At(13, s.c);
    }
    for (const Text& t : drawing.texts) {
        dxf.Entity("TEXT", t.layer, Stroke::Thick);
        dxf.At(10, t.at);
        dxf.Coordinate(40, t.height);
        dxf.Pair(1, DxfText(t.text));
        if (t.angleDegrees != 0) {
            dxf.Number(50, t.angleDegrees);
        }
        if (t.anchor != Anchor::Left) {
            dxf.Pair(72, t.anchor == Anchor::Centre ? 1 : 2);
            dxf.At(11, t.at);
        }
    }
    dxf.Pair(0, "ENDSEC");
    dxf.Pair(0, "EOF");
    return dxf.Text();
}

} // namespace screwjack::drawing
