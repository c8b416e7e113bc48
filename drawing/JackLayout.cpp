#include "JackLayout.h"

#include "PartsList.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace screwjack::drawing {

namespace {

// ISO 129-1 with ISO 3098 lettering for A3 and A2 sheets: dimension texts 3,5 mm high, filled
// arrowheads 3 mm long with a 30° included angle (2·3·tan 15° = 1,6 mm wide at the base),
// extension lines 2 mm beyond the dimension line and 1 mm clear of the outline; the first
// dimension line 10 mm from the outline, the next 8 mm apart (the usual spacing; ISO 129-1 asks
// only that they be evenly spaced).
constexpr double kTextHeight = 3.5;
constexpr double kArrowLength = 3;
constexpr double kArrowHalfWidth = 0.8;
constexpr double kBeyond = 2;
constexpr double kGap = 1;
constexpr double kFirstOffset = 10;
constexpr double kNextOffset = 8;
constexpr double kTextLift = 1; // the text stands this far off its dimension line
// Balloons (ISO 6433): a thin circle of 8 mm with the item number 5 mm high, 10 mm apart.
constexpr double kBalloonRadius = 4;
constexpr double kBalloonText = 5;
constexpr double kBalloonPitch = 10;
constexpr const char* kDiameter = "⌀";

enum class TextPlace { Centre, OutsideRight };

class Layout {
  public:
    Layout(const JackDimensions& dimensions, int scaleDenominator, Drawing& drawing)
        : dims_(dimensions), k_(1.0 / scaleDenominator), drawing_(drawing) {}

    void Run();

  private:
    double Screw(std::string_view s) const { return Dimension(dims_, JackPart::Screw, s); }
    double Nut(std::string_view s) const { return Dimension(dims_, JackPart::Nut, s); }
    double Crown(std::string_view s) const { return Dimension(dims_, JackPart::Crown, s); }
    double Body(std::string_view s) const { return Dimension(dims_, JackPart::Body, s); }
    double Lever(std::string_view s) const { return Dimension(dims_, JackPart::Lever, s); }
    double Stop(std::string_view s) const { return Dimension(dims_, JackPart::Stop, s); }
    std::string Value(JackPart part, std::string_view s) const {
        return LengthText(Dimension(dims_, part, s));
    }

    // Jack millimetres to sheet millimetres.
    Point P(double x, double y) const { return {x * k_, y * k_}; }
    void Segment(Point a, Point b, Stroke stroke, Layer layer) {
        drawing_.lines.push_back({a, b, stroke, layer});
    }
    void JackLine(double x1, double y1, double x2, double y2, Stroke stroke = Stroke::Thick) {
        const Layer layer = stroke == Stroke::Hidden   ? Layer::Hidden
                            : stroke == Stroke::Centre ? Layer::Centre
                                                       : Layer::Outline;
        Segment(P(x1, y1), P(x2, y2), stroke, layer);
    }
    void JackRectangle(double x1, double y1, double x2, double y2, Stroke stroke) {
        JackLine(x1, y1, x2, y1, stroke);
        JackLine(x2, y1, x2, y2, stroke);
        JackLine(x2, y2, x1, y2, stroke);
        JackLine(x1, y2, x1, y1, stroke);
    }
    // A cut region: its outline thick and its hatching. The region is given for the right half;
    // mirrored makes the left one too.
    void Section(const std::vector<Point>& region, double angle, double spacing, bool mirrored);

    void Arrow(Point tip, double dx, double dy);
    void AddDimensionText(Text text);
    void HorizontalDimension(Point a, Point b, double y, std::string text, std::string symbol,
                             TextPlace place = TextPlace::Centre, double textX = NAN);
    void VerticalDimension(Point a, Point b, double x, std::string text, std::string symbol);
    void Balloons(std::vector<std::pair<int, Point>> targets);

    const JackDimensions& dims_;
    double k_;
    Drawing& drawing_;
    std::vector<Box> placedTexts_;
};

void Layout::Section(const std::vector<Point>& region, double angle, double spacing,
                     bool mirrored) {
    for (int side : {1, -1}) {
        if (side == -1 && !mirrored) {
            break;
        }
        std::vector<Point> sheet;
        for (const Point& p : region) {
            sheet.push_back(P(side * p.x, p.y));
        }
        for (std::size_t i = 0; i < sheet.size(); ++i) {
            Segment(sheet[i], sheet[(i + 1) % sheet.size()], Stroke::Thick, Layer::Outline);
        }
        // The halves of one part are hatched alike (ISO 128-50).
        drawing_.hatches.push_back({sheet, angle, spacing});
    }
}

void Layout::Arrow(Point tip, double dx, double dy) {
    // (dx, dy): the unit direction the arrow points to.
    const Point base{tip.x - dx * kArrowLength, tip.y - dy * kArrowLength};
    drawing_.solids.push_back({tip,
                               {base.x - dy * kArrowHalfWidth, base.y + dx * kArrowHalfWidth},
                               {base.x + dy * kArrowHalfWidth, base.y - dx * kArrowHalfWidth},
                               Layer::Dimension});
}

void Layout::AddDimensionText(Text text) {
    // A text that would cover another moves along its dimension line, away from the jack.
    for (int step = 0; step < 400; ++step) {
        const Box box = TextBox(text);
        const bool free = std::none_of(placedTexts_.begin(), placedTexts_.end(),
                                       [&](const Box& b) { return b.Overlaps(box.Grown(0.5)); });
        if (free) {
            break;
        }
        if (text.angleDegrees == 90) {
            text.at.y += 1;
        } else {
            text.at.x += 1;
        }
    }
    placedTexts_.push_back(TextBox(text));
    drawing_.texts.push_back(std::move(text));
}

void Layout::HorizontalDimension(Point a, Point b, double y, std::string text, std::string symbol,
                                 TextPlace place, double textX) {
    if (a.x > b.x) {
        std::swap(a, b);
    }
    for (const Point& p : {a, b}) {
        if (std::abs(p.y - y) > kGap) {
            const double dir = y > p.y ? 1 : -1;
            Segment({p.x, p.y + dir * kGap}, {p.x, y + dir * kBeyond}, Stroke::Thin,
                    Layer::Dimension);
        }
    }
    const double width = TextWidth(text, kTextHeight);
    const bool inside = b.x - a.x >= 2 * kArrowLength + 1;
    double left = inside ? a.x : a.x - kArrowLength - 2;
    double right = inside ? b.x : b.x + kArrowLength + 2;
    Text t{{}, std::move(text),  kTextHeight,         Anchor::Centre,
           0,  Layer::Dimension, TextRole::Dimension, std::move(symbol)};
    if (place == TextPlace::OutsideRight) {
        t.anchor = Anchor::Left;
        t.at = {std::max(right, textX) + 1, y + kTextLift};
        right = t.at.x + width + 1;
    } else {
        t.at = {std::isnan(textX) ? (a.x + b.x) / 2 : textX, y + kTextLift};
    }
    Segment({left, y}, {right, y}, Stroke::Thin, Layer::Dimension);
    if (inside) {
        Arrow({a.x, y}, -1, 0);
        Arrow({b.x, y}, 1, 0);
    } else {
        Arrow({a.x, y}, 1, 0);
        Arrow({b.x, y}, -1, 0);
    }
    AddDimensionText(std::move(t));
}

void Layout::VerticalDimension(Point a, Point b, double x, std::string text, std::string symbol) {
    if (a.y > b.y) {
        std::swap(a, b);
    }
    for (const Point& p : {a, b}) {
        const double dir = x > p.x ? 1 : -1;
        Segment({p.x + dir * kGap, p.y}, {x + dir * kBeyond, p.y}, Stroke::Thin, Layer::Dimension);
    }
    const bool inside = b.y - a.y >= 2 * kArrowLength + 1;
    const double bottom = inside ? a.y : a.y - kArrowLength - 2;
    const double top = inside ? b.y : b.y + kArrowLength + 2;
    Segment({x, bottom}, {x, top}, Stroke::Thin, Layer::Dimension);
    if (inside) {
        Arrow({x, a.y}, 0, -1);
        Arrow({x, b.y}, 0, 1);
    } else {
        Arrow({x, a.y}, 0, 1);
        Arrow({x, b.y}, 0, -1);
    }
    // Read from the right (ISO 129-1): the text above the line is to its left.
    AddDimensionText({{x - kTextLift, (a.y + b.y) / 2},
                      std::move(text),
                      kTextHeight,
                      Anchor::Centre,
                      90,
                      Layer::Dimension,
                      TextRole::Dimension,
                      std::move(symbol)});
}

void Layout::Balloons(std::vector<std::pair<int, Point>> targets) {
    // One column right of everything drawn so far, in the targets' order from the top, so that
    // no two leaders cross (ISO 6433).
    const Box all = drawing_.Bounds();
    const double x = all.right + 10 + kBalloonRadius;
    std::sort(targets.begin(), targets.end(),
              [](const auto& a, const auto& b) { return a.second.y > b.second.y; });
    std::vector<double> ys;
    double previous = INFINITY;
    for (const auto& target : targets) {
        const double y = std::min(target.second.y, previous - kBalloonPitch);
        ys.push_back(y);
        previous = y;
    }
    // Lifted together where the lowest went below the jack's lowest point.
    const double lift = std::max(0.0, all.bottom + kBalloonRadius - ys.back());
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const Point centre{x, ys[i] + lift};
        const Point target = targets[i].second;
        drawing_.circles.push_back({centre, kBalloonRadius, Stroke::Thin, Layer::Dimension});
        const double dx = target.x - centre.x, dy = target.y - centre.y;
        const double length = std::hypot(dx, dy);
        Segment({centre.x + dx / length * kBalloonRadius, centre.y + dy / length * kBalloonRadius},
                target, Stroke::Thin, Layer::Dimension);
        drawing_.circles.push_back({target, 0.5, Stroke::Thin, Layer::Dimension, true});
        drawing_.texts.push_back({{centre.x, centre.y - kBalloonText / 2},
                                  std::to_string(targets[i].first),
                                  kBalloonText,
                                  Anchor::Centre,
                                  0,
                                  Layer::Text,
                                  TextRole::Balloon,
                                  {}});
    }
}

void Layout::Run() {
    const double d = Screw("d"), P_ = Screw("P"), d3 = Screw("d3"), Ls = Screw("Ls"),
                 Lt = Screw("Lt"), dh = Screw("dh"), hh = Screw("hh"), dl = Screw("dl");
    const double Dn = Nut("Dn"), Dk = Nut("Dk"), Hn = Nut("Hn"), hk = Nut("hk");
    const double Dz = Crown("Dz"), Dw = Crown("Dw"), Hc = Crown("Hc");
    const double Dc = std::max(Crown("Dc"), Dz);
    const double Dp = Body("Dp"), Hb = Body("Hb"), g = Body("g"), Dg = Body("Dg"), hp = Body("hp");
    const double L = Lever("L"), dd = Lever("dd");
    const double ds = Stop("ds"), gs = Stop("gs"), dst = Stop("dst");
    const double h = OverallDimension(dims_, "h"), H0 = OverallDimension(dims_, "H0");
    OverallDimension(dims_, "H1");

    // The heights, from the ground up: the body, the nut hanging by its flange on the body's top,
    // the crown's top at the closed height and the screw under it.
    const double nutBottom = Hb - (Hn - hk), nutTop = Hb + hk;
    const double crownBottom = H0 - Hc;
    const double bore = 0.6 * Hc; // the crown's bore for the screw's pin
    const double relief = std::min(2.0, 0.1 * Hc);
    const double headBottom = crownBottom - hh;
    const double threadEnd = headBottom - Lt;
    const double screwBottom = std::min(crownBottom + bore - Ls, threadEnd);
    const double stopBottom = screwBottom - gs;
    const int pinLength = StopPinLength(gs, dst);

    // The body: a cast hollow cone on its base plate, tapering 1:10 a side.
    const double outerBase = std::max(Dg / 2, std::min(Dg / 2 + (Hb - hp) / 10, Dp / 2 - g));
    Section({{Dn / 2, Hb},
             {Dg / 2, Hb},
             {outerBase, hp},
             {Dp / 2, hp},
             {Dp / 2, 0},
             {outerBase - g, 0},
             {Dg / 2 - g, nutBottom},
             {Dn / 2, nutBottom}},
            45, 3, true);
    // The nut, seated in the body's bore and hanging on its flange.
    Section({{d / 2, nutBottom},
             {Dn / 2, nutBottom},
             {Dn / 2, Hb},
             {Dk / 2, Hb},
             {Dk / 2, nutTop},
             {d / 2, nutTop}},
            135, 2, true);
    // The crown: one cut region across the axis with the bore for the screw's pin, bearing on
    // the collar from Dw to Dz and relieved outside it.
    Section({{-Dc / 2, crownBottom + relief},
             {-Dz / 2, crownBottom + relief},
             {-Dz / 2, crownBottom},
             {-Dw / 2, crownBottom},
             {-Dw / 2, crownBottom + bore},
             {Dw / 2, crownBottom + bore},
             {Dw / 2, crownBottom},
             {Dz / 2, crownBottom},
             {Dz / 2, crownBottom + relief},
             {Dc / 2, crownBottom + relief},
             {Dc / 2, H0},
             {-Dc / 2, H0}},
            45, 2, false);
    // The stop: a washer on the screw's end.
    Section({{dst / 2, stopBottom},
             {ds / 2, stopBottom},
             {ds / 2, screwBottom},
             {dst / 2, screwBottom}},
            135, 1.5, true);

    // The screw, in view: the pin, the head with the lever's hole, the thread, the plain end.
    JackLine(-Dw / 2, crownBottom, -Dw / 2, crownBottom + bore);
    JackLine(Dw / 2, crownBottom, Dw / 2, crownBottom + bore);
    JackLine(-Dw / 2, crownBottom + bore, Dw / 2, crownBottom + bore);
    const double leverY = headBottom + hh / 2;
    JackLine(-dh / 2, crownBottom, dh / 2, crownBottom);
    JackLine(-dh / 2, headBottom, dh / 2, headBottom);
    JackLine(-dh / 2, headBottom, -dh / 2, crownBottom);
    JackLine(dh / 2, headBottom, dh / 2, leverY - dd / 2);
    JackLine(dh / 2, leverY + dd / 2, dh / 2, crownBottom);
    JackLine(-dh / 2, leverY - dl / 2, dh / 2, leverY - dl / 2, Stroke::Hidden);
    JackLine(-dh / 2, leverY + dl / 2, dh / 2, leverY + dl / 2, Stroke::Hidden);
    JackLine(-d / 2, threadEnd, -d / 2, headBottom);
    JackLine(d / 2, threadEnd, d / 2, headBottom);
    JackLine(-d3 / 2, threadEnd, -d3 / 2, headBottom, Stroke::Thin);
    JackLine(d3 / 2, threadEnd, d3 / 2, headBottom, Stroke::Thin);
    JackLine(-d / 2, threadEnd, d / 2, threadEnd);
    if (screwBottom < threadEnd) {
        JackLine(-d3 / 2, screwBottom, -d3 / 2, threadEnd);
        JackLine(d3 / 2, screwBottom, d3 / 2, threadEnd);
    }
    JackLine(-d3 / 2, screwBottom, d3 / 2, screwBottom);

    // The stop's pin: in view through the stop, hidden in the screw's end.
    JackLine(-dst / 2, stopBottom, -dst / 2, screwBottom);
    JackLine(dst / 2, stopBottom, dst / 2, screwBottom);
    const double pinEnd = stopBottom + pinLength;
    JackLine(-dst / 2, screwBottom, -dst / 2, pinEnd, Stroke::Hidden);
    JackLine(dst / 2, screwBottom, dst / 2, pinEnd, Stroke::Hidden);
    JackLine(-dst / 2, pinEnd, dst / 2, pinEnd, Stroke::Hidden);

    // The lever through the head, its far part shortened by a break where it is long.
    const Point leverStart = P(-dh / 2, leverY);
    const double headRight = dh / 2 * k_;
    double leverEnd = L * k_; // L is measured from the screw's axis
    Segment(P(-dh / 2, leverY - dd / 2), P(dh / 2, leverY - dd / 2), Stroke::Hidden, Layer::Hidden);
    Segment(P(-dh / 2, leverY + dd / 2), P(dh / 2, leverY + dd / 2), Stroke::Hidden, Layer::Hidden);
    const double lower = (leverY - dd / 2) * k_, upper = (leverY + dd / 2) * k_;
    auto leverPiece = [&](double from, double to) {
        Segment({from, lower}, {to, lower}, Stroke::Thick, Layer::Outline);
        Segment({from, upper}, {to, upper}, Stroke::Thick, Layer::Outline);
    };
    auto breakLine = [&](double x) {
        // A zigzag break across the lever, ISO 128-24 01.1.
        const double mid = (lower + upper) / 2, reach = (upper - lower) / 2 + 1.5;
        Segment({x, mid - reach}, {x, mid - 1}, Stroke::Thin, Layer::Outline);
        Segment({x, mid - 1}, {x - 1, mid}, Stroke::Thin, Layer::Outline);
        Segment({x - 1, mid}, {x + 1, mid}, Stroke::Thin, Layer::Outline);
        Segment({x + 1, mid}, {x, mid + 1}, Stroke::Thin, Layer::Outline);
        Segment({x, mid + 1}, {x, mid + reach}, Stroke::Thin, Layer::Outline);
    };
    constexpr double kLongestLever = 60; // sheet mm beyond the head before it is broken
    if (leverEnd - headRight > kLongestLever) {
        leverPiece(headRight, headRight + 30);
        breakLine(headRight + 30);
        breakLine(headRight + 34);
        leverEnd = headRight + 50;
        leverPiece(headRight + 34, leverEnd);
    } else {
        leverPiece(headRight, leverEnd);
    }
    Segment({leverEnd, lower}, {leverEnd, upper}, Stroke::Thick, Layer::Outline);
    Segment({leverStart.x, lower}, {leverStart.x, upper}, Stroke::Thick, Layer::Outline);

    // The raised position of the head and the crown.
    JackRectangle(-Dc / 2, crownBottom + h, Dc / 2, H0 + h, Stroke::Phantom);
    JackRectangle(-dh / 2, headBottom + h, dh / 2, crownBottom + h, Stroke::Phantom);

    // Centre lines, 3 mm beyond the outlines (ISO 128-24).
    const double lowest = std::min(0.0, stopBottom) * k_;
    Segment({0, lowest - 3}, {0, (H0 + h) * k_ + 3}, Stroke::Centre, Layer::Centre);
    Segment({leverStart.x - 3, leverY * k_}, {leverEnd + 3, leverY * k_}, Stroke::Centre,
            Layer::Centre);

    // The dimensions. Heights on the left, the nearest first.
    const double widest = std::max({Dp, Dc, Dk, dh, 2 * outerBase}) / 2 * k_;
    const double column1 = -widest - kFirstOffset;
    VerticalDimension(P(-Dc / 2, H0), P(-Dc / 2, H0 + h), column1, LengthText(h), "h");
    VerticalDimension(P(-Dk / 2, nutTop), P(-Dn / 2, nutBottom), column1,
                      Value(JackPart::Nut, "Hn"), "Hn");
    VerticalDimension(P(-Dp / 2, 0), P(-Dc / 2, H0), column1 - kNextOffset, LengthText(H0), "H0");
    VerticalDimension(P(-Dp / 2, 0), P(-Dc / 2, H0 + h), column1 - 2 * kNextOffset,
                      LengthText(OverallDimension(dims_, "H1")), "H1");
    // The base below everything.
    HorizontalDimension(P(-Dp / 2, 0), P(Dp / 2, 0), lowest - kFirstOffset,
                        kDiameter + Value(JackPart::Body, "Dp"), "Dp");
    // The thread across the screw inside the body, a third of the way down from the nut, its
    // text right of the body.
    const double bodyRight = std::max(Dg / 2, outerBase) * k_;
    const double threadY = nutBottom - 0.35 * (nutBottom - std::max({threadEnd, screwBottom, hp}));
    HorizontalDimension(P(-d / 2, threadY), P(d / 2, threadY), threadY * k_,
                        "Tr" + LengthText(d) + "×" + LengthText(P_), "d", TextPlace::OutsideRight,
                        bodyRight + 2);
    // The nut's diameters, their texts right of the body, the flange's at its middle.
    HorizontalDimension(P(-Dn / 2, (nutBottom + Hb) / 2), P(Dn / 2, (nutBottom + Hb) / 2),
                        (nutBottom + Hb) / 2 * k_, kDiameter + Value(JackPart::Nut, "Dn"), "Dn",
                        TextPlace::OutsideRight, bodyRight + 2);
    HorizontalDimension(P(-Dk / 2, Hb + hk / 2), P(Dk / 2, Hb + hk / 2), (Hb + hk / 2) * k_,
                        kDiameter + Value(JackPart::Nut, "Dk"), "Dk", TextPlace::OutsideRight,
                        std::max(bodyRight, Dk / 2 * k_) + 2);
    // The lever: its length above it, its diameter at its end.
    const double leverDimensionY = upper + 8;
    HorizontalDimension({0, upper}, {leverEnd, upper}, leverDimensionY, Value(JackPart::Lever, "L"),
                        "L", TextPlace::Centre, (std::max(Dc / 2 * k_, headRight) + leverEnd) / 2);
    VerticalDimension({leverEnd, lower}, {leverEnd, upper}, leverEnd + 6,
                      kDiameter + Value(JackPart::Lever, "dd"), "dd");

    // The balloons, numbered as the parts list.
    const double wallY = Hb * 0.4;
    const double wallOuter = Dg / 2 + (outerBase - Dg / 2) * (Hb - wallY) / (Hb - hp);
    Balloons({
        {1, P(d3 / 4, (threadEnd + headBottom) / 2)},
        {2, P((d / 2 + Dn / 2) / 2, (nutBottom + Hb) / 2 - (Hb - nutBottom) / 4)},
        {3, P((Dw / 2 + Dc / 2) / 2, H0 - Hc / 4)},
        {4, P(wallOuter - g / 2, wallY)},
        {5, {leverEnd - 4, leverY * k_}},
        {6, P((dst / 2 + ds / 2) / 2, screwBottom - gs / 2)},
        {kStopPinItem, P(0, (stopBottom + screwBottom) / 2)},
    });
}

} // namespace

void LayOutJack(const JackDimensions& dimensions, int scaleDenominator, Drawing& drawing) {
    Layout(dimensions, scaleDenominator, drawing).Run();
}

} // namespace screwjack::drawing
