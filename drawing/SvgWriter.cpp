#include "SvgWriter.h"

#include "NumberText.h"

#include <array>
#include <cmath>
#include <sstream>

namespace screwjack::drawing {

std::string_view LayerName(Layer layer) {
    switch (layer) {
    case Layer::Outline:
        return "KONTURY";
    case Layer::Hidden:
        return "NIEWIDOCZNE";
    case Layer::Centre:
        return "OSIE";
    case Layer::Hatching:
        return "KRESKOWANIE";
    case Layer::Dimension:
        return "WYMIARY";
    case Layer::Text:
        return "TEKST";
    case Layer::Frame:
        return "RAMKA";
    }
    return "0";
}

std::vector<double> DashPattern(Stroke stroke) {
    // ISO 128-20, table 2, for the line width d: dash 12·d, gap 3·d, long dash 24·d, dot ≤ 0,5·d.
    const double d = StrokeWidth(stroke);
    switch (stroke) {
    case Stroke::Hidden:
        return {12 * d, 3 * d};
    case Stroke::Centre:
        return {24 * d, 3 * d, 0.5 * d, 3 * d};
    case Stroke::Phantom:
        return {24 * d, 3 * d, 0.5 * d, 3 * d, 0.5 * d, 3 * d};
    default:
        return {};
    }
}

namespace {

std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

class Svg {
  public:
    explicit Svg(const Drawing& drawing) : height_(drawing.sheetHeight) {}

    std::string X(double x) const { return ShortText(x, 3); }
    std::string Y(double y) const { return ShortText(height_ - y, 3); }

    std::string StrokeAttributes(Stroke stroke) const {
        std::string a = " stroke-width=\"" + ShortText(StrokeWidth(stroke), 2) + "\"";
        const std::vector<double> dashes = DashPattern(stroke);
        if (!dashes.empty()) {
            a += " stroke-dasharray=\"";
            for (std::size_t i = 0; i < dashes.size(); ++i) {
                if (i > 0) {
                    a += ' ';
                }
                a += ShortText(dashes[i], 3);
            }
            a += "\"";
        }
        return a;
    }

    std::string LineElement(const Line& l) const {
        return "<line x1=\"" + X(l.a.x) + "\" y1=\"" + Y(l.a.y) + "\" x2=\"" + X(l.b.x) +
               "\" y2=\"" + Y(l.b.y) + "\"" + StrokeAttributes(l.stroke) + "/>\n";
    }

  private:
    double height_;
};

} // namespace

std::string WriteSvg(const Drawing& drawing, const std::string& title) {
    Svg svg(drawing);
    std::ostringstream out;
    const std::string w = ShortText(drawing.sheetWidth, 3), h = ShortText(drawing.sheetHeight, 3);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << w
        << "mm\" height=\"" << h << "mm\" viewBox=\"0 0 " << w << ' ' << h << "\">\n"
        << "<title>" << Escaped(title) << "</title>\n"
        << "<rect x=\"0\" y=\"0\" width=\"" << w << "\" height=\"" << h << "\" fill=\"white\"/>\n";
    constexpr std::array kLayers{Layer::Frame,  Layer::Hatching,  Layer::Outline, Layer::Hidden,
                                 Layer::Centre, Layer::Dimension, Layer::Text};
    for (Layer layer : kLayers) {
        out << "<g id=\"" << LayerName(layer)
            << "\" stroke=\"black\" fill=\"none\" stroke-linecap=\"round\">\n";
        if (layer == Layer::Hatching) {
            for (const Hatch& hatch : drawing.hatches) {
                for (const Line& l : HatchLines(hatch)) {
                    out << svg.LineElement(l);
                }
            }
        }
        for (const Line& l : drawing.lines) {
            if (l.layer == layer) {
                out << svg.LineElement(l);
            }
        }
        for (const Arc& a : drawing.arcs) {
            if (a.layer != layer) {
                continue;
            }
            constexpr double kRadians = 3.14159265358979323846 / 180;
            const Point s{a.centre.x + a.radius * std::cos(a.startDegrees * kRadians),
                          a.centre.y + a.radius * std::sin(a.startDegrees * kRadians)};
            const Point e{a.centre.x + a.radius * std::cos(a.endDegrees * kRadians),
                          a.centre.y + a.radius * std::sin(a.endDegrees * kRadians)};
            double sweep = a.endDegrees - a.startDegrees;
            while (sweep < 0) {
                sweep += 360;
            }
            // Counter-clockwise on the sheet is clockwise in SVG's downward y: sweep flag 0.
            out << "<path d=\"M " << svg.X(s.x) << ' ' << svg.Y(s.y) << " A "
                << ShortText(a.radius, 3) << ' ' << ShortText(a.radius, 3) << " 0 "
                << (sweep > 180 ? 1 : 0) << " 0 " << svg.X(e.x) << ' ' << svg.Y(e.y) << "\""
                << svg.StrokeAttributes(a.stroke) << "/>\n";
        }
        for (const Circle& c : drawing.circles) {
            if (c.layer == layer) {
                out << "<circle cx=\"" << svg.X(c.centre.x) << "\" cy=\"" << svg.Y(c.centre.y)
                    << "\" r=\"" << ShortText(c.radius, 3) << "\""
                    << (c.filled ? " fill=\"black\"" : "") << svg.StrokeAttributes(c.stroke)
                    << "/>\n";
            }
        }
        for (const Solid& s : drawing.solids) {
            if (s.layer == layer) {
                out << "<polygon points=\"" << svg.X(s.a.x) << ',' << svg.Y(s.a.y) << ' '
                    << svg.X(s.b.x) << ',' << svg.Y(s.b.y) << ' ' << svg.X(s.c.x) << ','
                    << svg.Y(s.c.y) << "\" fill=\"black\" stroke=\"none\"/>\n";
            }
        }
        for (const Text& t : drawing.texts) {
            if (t.layer != layer) {
                continue;
            }
            const char* anchor = t.anchor == Anchor::Left     ? "start"
                                 : t.anchor == Anchor::Centre ? "middle"
                                                              : "end";
            out << "<text x=\"" << svg.X(t.at.x) << "\" y=\"" << svg.Y(t.at.y)
                << "\" font-family=\"DejaVu Sans\" font-size=\"" << ShortText(FontSize(t.height), 3)
                << "\" text-anchor=\"" << anchor << "\" fill=\"black\" stroke=\"none\"";
            if (t.angleDegrees != 0) {
                out << " transform=\"rotate(" << ShortText(-t.angleDegrees, 3) << ' '
                    << svg.X(t.at.x) << ' ' << svg.Y(t.at.y) << ")\"";
            }
            if (t.role == TextRole::Dimension) {
                out << " class=\"wymiar\" data-symbol=\"" << Escaped(t.symbol) << "\"";
            }
            out << '>' << Escaped(t.text) << "</text>\n";
        }
        out << "</g>\n";
    }
    out << "</svg>\n";
    return out.str();
}

} // namespace screwjack::drawing
