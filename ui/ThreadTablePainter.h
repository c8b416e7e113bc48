#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

class QPainter;

namespace screwjack::ui {

// The thread table as the "Gwinty" window draws it: a heading of four bands over one line per
// row of kThreadTable. The layout is computed apart from the painting so that what is drawn can
// be checked cell by cell.

inline constexpr QSize kThreadTableSize{579, 645};

enum class TableColumn { Series1, Series2, P, d2, d3, D1, D4, Sr, Fine, Coarse };
inline constexpr int kTableColumnCount = 10;

// Column shading, as on the printed table.
inline const QColor kHeadingFill{255, 255, 192}; // pale yellow
inline const QColor kSeries1Fill{255, 176, 80};  // orange
inline const QColor kSeries2Fill{200, 226, 255}; // pale blue
inline const QColor kPitchFill{0, 255, 255};     // bright cyan
inline const QColor kPlainFill{255, 255, 255};   // white
inline const QColor kGridColor{0, 0, 0};

struct TableCell {
    // The cell with its four grid lines: neighbouring cells share a line, so the right edge of
    // one cell is the left edge of the next.
    QRect rect;
    QString text; // lines separated by '\n'
    QColor fill;
    bool bold = false;
    int row = -1;       // index into kThreadTable, -1 for the heading
    TableColumn column; // the first column the cell covers
    int columnSpan = 1;
};

// Every cell, heading first, then the rows in table order, each row left to right.
std::vector<TableCell> LayoutThreadTable();

// The font of a cell's text, reduced where a wide fallback family would overflow the cell.
QFont CellFont(const TableCell& cell);

// A row drawn as selected: its cells filled and written in the given colours.
struct RowHighlight {
    int row = -1; // index into kThreadTable; -1 for none
    QColor fill;
    QColor text;
};

// Paints in logical pixels; on a high-density device the painter's scaling keeps text and the
// one-pixel grid sharp.
void PaintThreadTable(QPainter& painter, const std::vector<TableCell>& cells,
                      const RowHighlight& highlight = {});

} // namespace screwjack::ui
