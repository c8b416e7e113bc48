#include "ThreadTablePainter.h"

#include "ThreadTable.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <array>
#include <string_view>

namespace screwjack::ui {

namespace {

// Widths between grid lines, left to right; they add up to the picture's width less its last
// line.
constexpr std::array<int, kTableColumnCount> kColumnWidths{52, 52, 62, 58, 52, 52, 52, 56, 71, 71};

// The heading's four bands: symbols, sub-headings, series numbers, units.
constexpr std::array<int, 4> kHeadingBandHeights{20, 26, 20, 18};
constexpr int kRowHeight = 16;

constexpr int kValuePixelSize = 12;
constexpr int kHeadingPixelSize = 11;
constexpr int kSmallestPixelSize = 7;

constexpr int ColumnIndex(TableColumn column) {
    return static_cast<int>(column);
}

constexpr int ColumnLeft(int index) {
    int x = 0;
    for (int i = 0; i < index; ++i)
        x += kColumnWidths[i];
    return x;
}

constexpr int BandTop(int band) {
    int y = 0;
    for (int i = 0; i < band; ++i)
        y += kHeadingBandHeights[i];
    return y;
}

constexpr int kBodyTop = BandTop(kHeadingBandHeights.size());

static_assert(ColumnLeft(kTableColumnCount) == kThreadTableSize.width() - 1,
              "the columns fill the picture's width");
static_assert(kBodyTop + kRowHeight * int(kThreadTable.size()) == kThreadTableSize.height() - 1,
              "the heading and the rows fill the picture's height");

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The outline from the top-left line of the first column and band to the bottom-right line of
// the last ones; bands past the heading are table rows.
QRect Outline(TableColumn first, int columnSpan, int top, int bottom) {
    const int left = ColumnLeft(ColumnIndex(first));
    const int right = ColumnLeft(ColumnIndex(first) + columnSpan);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

TableCell HeadingCell(TableColumn column, int columnSpan, int firstBand, int lastBand,
                      const QString& text) {
    TableCell cell;
    cell.rect = Outline(column, columnSpan, BandTop(firstBand), BandTop(lastBand + 1));
    cell.text = text;
    cell.fill = kHeadingFill;
    cell.column = column;
    cell.columnSpan = columnSpan;
    return cell;
}

void AddHeading(std::vector<TableCell>& cells) {
    using C = TableColumn;
    cells.push_back(HeadingCell(C::Series1, 2, 0, 0, QStringLiteral("d [mm]")));
    cells.push_back(HeadingCell(C::Series1, 2, 1, 1, QStringLiteral("szereg średnic")));
    cells.push_back(HeadingCell(C::Series1, 1, 2, 2, QStringLiteral("1*")));
    cells.push_back(HeadingCell(C::Series2, 1, 2, 2, QStringLiteral("2")));
    cells.push_back(HeadingCell(C::P, 1, 0, 0, QStringLiteral("P")));
    cells.push_back(HeadingCell(C::P, 1, 1, 2, QStringLiteral("skok\ngwintu\nzwykłego")));
    cells.push_back(HeadingCell(C::d2, 1, 0, 2, QStringLiteral("d2=D2")));
    cells.push_back(HeadingCell(C::d3, 1, 0, 2, QStringLiteral("d3")));
    cells.push_back(HeadingCell(C::D1, 1, 0, 2, QStringLiteral("D1")));
    cells.push_back(HeadingCell(C::D4, 1, 0, 2, QStringLiteral("D4")));
    cells.push_back(HeadingCell(C::Sr, 1, 0, 2, QStringLiteral("Sr**")));
    cells.push_back(HeadingCell(C::Fine, 2, 0, 0, QStringLiteral("skok gwintu")));
    cells.push_back(HeadingCell(C::Fine, 1, 1, 2, QStringLiteral("drobno-\nzwojowego")));
    cells.push_back(HeadingCell(C::Coarse, 1, 1, 2, QStringLiteral("grubo-\nzwojowego")));
    for (int i = 0; i < kTableColumnCount; ++i) {
        const auto column = static_cast<TableColumn>(i);
        cells.push_back(HeadingCell(
            column, 1, 3, 3, column == C::Sr ? QStringLiteral("[cm²]") : QStringLiteral("[mm]")));
    }
}

void AddRow(std::vector<TableCell>& cells, int rowIndex) {
    const ThreadRow& row = kThreadTable[static_cast<std::size_t>(rowIndex)];
    const int top = kBodyTop + rowIndex * kRowHeight;
    auto add = [&](TableColumn column, std::string_view text, const QColor& fill,
                   bool bold = false) {
        TableCell cell;
        cell.rect = Outline(column, 1, top, top + kRowHeight);
        cell.text = Text(text);
        cell.fill = fill;
        cell.bold = bold;
        cell.row = rowIndex;
        cell.column = column;
        cells.push_back(cell);
    };
    // A diameter stands in the column of its series only; the other series' cell stays empty.
    add(TableColumn::Series1, row.series == 1 ? row.d : "", kSeries1Fill, row.series == 1);
    add(TableColumn::Series2, row.series == 2 ? row.d : "", kSeries2Fill);
    add(TableColumn::P, row.P, kPitchFill);
    add(TableColumn::d2, row.d2, kPlainFill);
    add(TableColumn::d3, row.d3, kPlainFill);
    add(TableColumn::D1, row.D1, kPlainFill);
    add(TableColumn::D4, row.D4, kPlainFill);
    add(TableColumn::Sr, row.Sr, kPlainFill);
    add(TableColumn::Fine, row.fine, kPlainFill);
    add(TableColumn::Coarse, row.coarse, kPlainFill);
}

QRect Interior(const TableCell& cell) {
    return cell.rect.adjusted(1, 1, -1, -1);
}

bool Fits(const QFont& font, const TableCell& cell) {
    const QFontMetrics metrics(font);
    const QStringList lines = cell.text.split(QLatin1Char('\n'));
    const QRect room = Interior(cell).adjusted(2, 0, -2, 0);
    for (const QString& line : lines) {
        if (metrics.horizontalAdvance(line) > room.width()) return false;
    }
    return metrics.height() * lines.size() <= room.height();
}

} // namespace

std::vector<TableCell> LayoutThreadTable() {
    std::vector<TableCell> cells;
    AddHeading(cells);
    for (int i = 0; i < int(kThreadTable.size()); ++i)
        AddRow(cells, i);
    return cells;
}

QFont CellFont(const TableCell& cell) {
    // DejaVu Sans first: its bold is plainly bold at this size, which the series-1 diameters
    // need and the Tahoma the program loads for its windows does not give.
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Tahoma"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(cell.bold);
    int pixelSize = cell.row < 0 ? kHeadingPixelSize : kValuePixelSize;
    font.setPixelSize(pixelSize);
    while (pixelSize > kSmallestPixelSize && !Fits(font, cell))
        font.setPixelSize(--pixelSize);
    return font;
}

void PaintThreadTable(QPainter& painter, const std::vector<TableCell>& cells,
                      const RowHighlight& highlight) {
    const auto highlighted = [&](const TableCell& cell) {
        return cell.row >= 0 && cell.row == highlight.row;
    };
    for (const TableCell& cell : cells)
        painter.fillRect(cell.rect, highlighted(cell) ? highlight.fill : cell.fill);
    // One-pixel rectangles rather than lines: they cover whole pixels at any integer scale.
    for (const TableCell& cell : cells) {
        const QRect& r = cell.rect;
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), kGridColor);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), kGridColor);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), kGridColor);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), kGridColor);
    }
    for (const TableCell& cell : cells) {
        if (cell.text.isEmpty()) continue;
        painter.setPen(highlighted(cell) ? highlight.text : QColor(Qt::black));
        painter.setFont(CellFont(cell));
        painter.drawText(Interior(cell), Qt::AlignCenter, cell.text);
    }
}

} // namespace screwjack::ui
