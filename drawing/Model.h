#pragma once

#include <string>
#include <vector>

namespace screwjack::drawing {

// A point on the sheet in millimetres, x to the right, y up, the origin at the sheet's lower left
// corner.
struct Point {
    double x = 0;
    double y = 0;
};

struct Box {
    double left = 0;
    double bottom = 0;
    double right = 0;
    double top = 0;

    double Width() const { return right - left; }
    double Height() const { return top - bottom; }
    // The two share more than an edge.
    bool Overlaps(const Box& other) const;
    bool Contains(const Box& other) const;
    Box Grown(double margin) const;
    static Box Around(const std::vector<Point>& points);
    static Box Union(const Box& a, const Box& b);
};

// The layers of the drawing; the DXF names them (DxfWriter.h).
enum class Layer { Outline, Hidden, Centre, Hatching, Dimension, Text, Frame };

// The line types and widths of ISO 128-20/-24 for a drawing in the 0,7 mm group (thick 0,7 mm,
// thin 0,35 mm): continuous thick (visible outlines, the frame), continuous thin (dimension,
// extension and leader lines, thread roots, hatching, breaks), dashed thin (hidden outlines),
// long-dashed dotted thin (centre lines), long-dashed double-dotted thin (the extreme position
// of a moving part).
enum class Stroke { Thick, Thin, Hidden, Centre, Phantom };

double StrokeWidth(Stroke stroke);

struct Line {
    Point a, b;
    Stroke stroke;
    Layer layer;
};

// Counter-clockwise from start to end, angles in degrees.
struct Arc {
    Point centre;
    double radius;
    double startDegrees;
    double endDegrees;
    Stroke stroke;
    Layer layer;
};

struct Circle {
    Point centre;
    double radius;
    Stroke stroke;
    Layer layer;
    bool filled = false; // the dot ending a leader
};

// A filled triangle: an arrowhead.
struct Solid {
    Point a, b, c;
    Layer layer;
};

// A cut region, hatched with thin lines at the angle (degrees) and spacing given; the region's
// outline is drawn apart, as lines.
struct Hatch {
    std::vector<Point> boundary;
    double angleDegrees;
    double spacing;
};

enum class Anchor { Left, Centre, Right };

// What a text on the sheet says: the tests and the writers tell them apart by it.
enum class TextRole { Dimension, Balloon, TitleBlock, PartsList };

struct Text {
    Point at; // the anchor point on the baseline
    std::string text;
    double height; // the capital height, ISO 3098
    Anchor anchor;
    double angleDegrees; // 0 or 90 (read from the right)
    Layer layer;
    TextRole role;
    std::string symbol; // for a dimension: the dimensions list's symbol it writes ("Dn")
};

// The writers set texts in DejaVu Sans at the font size that makes its capitals (0,73 em) h
// high, as ISO 3098 measures h. Its digits and most letters advance 0,64 em or less, so 0,87·h;
// a text is counted 0,9·h a character wide.
double TextWidth(const std::string& text, double height);
// The font size (em) of a text of capital height h in DejaVu Sans.
double FontSize(double height);
Box TextBox(const Text& text);

struct Drawing {
    double sheetWidth = 0;
    double sheetHeight = 0;
    std::string sheetName;    // "A3"
    int scaleDenominator = 1; // 1:scaleDenominator
    Box frame;                // the inside of the frame

    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<Circle> circles;
    std::vector<Solid> solids;
    std::vector<Hatch> hatches;
    std::vector<Text> texts;

    // Moves every primitive by (dx, dy).
    void Translate(double dx, double dy);
    // Every primitive's box; texts by TextBox.
    std::vector<Box> Boxes() const;
    Box Bounds() const;
};

// The hatching lines of a region: parallel lines at the region's angle and spacing, clipped to
// its boundary (even-odd rule). Every writer draws hatching with these.
std::vector<Line> HatchLines(const Hatch& hatch);

// The number of characters (code points) of a UTF-8 text.
std::size_t CodePoints(const std::string& text);

} // namespace screwjack::drawing
