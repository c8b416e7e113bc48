#include "Model.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace screwjack::drawing {

bool Box::Overlaps(const Box& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
}

bool Box::Contains(const Box& other) const {
    return left <= other.left && other.right <= right && bottom <= other.bottom && other.top <= top;
}

Box Box::Grown(double margin) const {
    return {left - margin, bottom - margin, right + margin, top + margin};
}

Box Box::Around(const std::vector<Point>& points) {
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

Box Box::Union(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

double StrokeWidth(Stroke stroke) {
    return stroke == Stroke::Thick ? 0.7 : 0.35;
}

std::size_t CodePoints(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

double TextWidth(const std::string& text, double height) {
    return 0.9 * height * static_cast<double>(CodePoints(text));
}

double FontSize(double height) {
    return height / 0.729;
}

Box TextBox(const Text& text) {
    const double width = TextWidth(text.text, text.height);
    double start = 0;
    if (text.anchor == Anchor::Centre) {
        start = -width / 2;
    } else if (text.anchor == Anchor::Right) {
        start = -width;
    }
    // Descenders reach 0,32·h below the baseline, accents 0,3·h above the capitals.
    const double below = 0.35 * text.height;
    const double above = 1.3 * text.height;
    if (text.angleDegrees == 90) {
        return {text.at.x - above, text.at.y + start, text.at.x + below, text.at.y + start + width};
    }
    return {text.at.x + start, text.at.y - below, text.at.x + start + width, text.at.y + above};
}

namespace {

void Move(Point& p, double dx, double dy) {
    p.x += dx;
    p.y += dy;
}

Box LineBox(const Point& a, const Point& b, double width) {
    return Box::Around({a, b}).Grown(width / 2);
}

} // namespace

void Drawing::Translate(double dx, double dy) {
    for (Line& l : lines) {
        Move(l.a, dx, dy);
        Move(l.b, dx, dy);
    }
    for (Arc& a : arcs) {
        Move(a.centre, dx, dy);
    }
    for (Circle& c : circles) {
        Move(c.centre, dx, dy);
    }
    for (Solid& s : solids) {
        Move(s.a, dx, dy);
        Move(s.b, dx, dy);
        Move(s.c, dx, dy);
    }
    for (Hatch& h : hatches) {
        for (Point& p : h.boundary) {
            Move(p, dx, dy);
        }
    }
    for (Text& t : texts) {
        Move(t.at, dx, dy);
    }
}

std::vector<Box> Drawing::Boxes() const {
    std::vector<Box> boxes;
    for (const Line& l : lines) {
        boxes.push_back(LineBox(l.a, l.b, StrokeWidth(l.stroke)));
    }
    for (const Arc& a : arcs) {
        // The whole circle's box: never smaller than the arc's.
        boxes.push_back(Box{a.centre.x - a.radius, a.centre.y - a.radius, a.centre.x + a.radius,
                            a.centre.y + a.radius}
                            .Grown(StrokeWidth(a.stroke) / 2));
    }
    for (const Circle& c : circles) {
        boxes.push_back(Box{c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius,
                            c.centre.y + c.radius}
                            .Grown(StrokeWidth(c.stroke) / 2));
    }
    for (const Solid& s : solids) {
        boxes.push_back(Box::Around({s.a, s.b, s.c}));
    }
    for (const Hatch& h : hatches) {
        boxes.push_back(Box::Around(h.boundary));
    }
    for (const Text& t : texts) {
        boxes.push_back(TextBox(t));
    }
    return boxes;
}

Box Drawing::Bounds() const {
    const std::vector<Box> boxes = Boxes();
    Box all = boxes.front();
    for (const Box& b : boxes) {
        all = Box::Union(all, b);
    }
    return all;
}

std::vector<Line> HatchLines(const Hatch& hatch) {
    // Rotate the region so the hatching runs along x, cut it with horizontal lines, rotate back.
    const double angle = hatch.angleDegrees * std::numbers::pi / 180;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    std::vector<Point> rotated;
    for (const Point& p : hatch.boundary) {
        rotated.push_back({p.x * c + p.y * s, -p.x * s + p.y * c});
    }
    const Box box = Box::Around(rotated);
    std::vector<Line> result;
    const std::size_t n = rotated.size();
    for (double y = std::floor(box.bottom / hatch.spacing) * hatch.spacing + hatch.spacing / 2;
         y < box.top; y += hatch.spacing) {
        std::vector<double> xs;
        for (std::size_t i = 0; i < n; ++i) {
            const Point& p = rotated[i];
            const Point& q = rotated[(i + 1) % n];
            if ((p.y <= y) != (q.y <= y)) {
                xs.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
            }
        }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            const Point a{xs[i] * c - y * s, xs[i] * s + y * c};
            const Point b{xs[i + 1] * c - y * s, xs[i + 1] * s + y * c};
            result.push_back({a, b, Stroke::Thin, Layer::Hatching});
        }
    }
    return result;
}

} // namespace screwjack::drawing
