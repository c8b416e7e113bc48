#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <vector>

#include "ThreadTable.h"
#include "ThreadTablePainter.h"
#include "ThreadTableWindow.h"

using namespace screwjack;
using namespace screwjack::ui;

namespace {

// The table's colours as the printed table has them.
const QColor kPaleYellow(255, 255, 192); // the heading
const QColor kOrange(255, 176, 80);      // series 1 diameters
const QColor kPaleBlue(200, 226, 255);   // series 2 diameters
const QColor kCyan(0, 255, 255);         // the pitch column
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0); // the grid

const TableCell& CellAt(const std::vector<TableCell>& cells, int row, TableColumn column) {
    const auto found = std::find_if(cells.begin(), cells.end(), [&](const TableCell& cell) {
        return cell.row == row && cell.column == column;
    });
    if (found == cells.end())
        qFatal("no cell for row %d, column %d", row, static_cast<int>(column));
    return *found;
}

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The table image as the window paints it, at the given device pixel ratio.
QImage RenderTableImage(qreal ratio) {
    ThreadTableWindow form;
    auto* image = form.findChild<QWidget*>(QStringLiteral("threadTableImage"));
    QImage picture(kThreadTableSize * ratio, QImage::Format_ARGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    image->render(&picture);
    return picture;
}

QPoint InteriorCorner(const TableCell& cell) {
    return cell.rect.topLeft() + QPoint(2, 2);
}

} // namespace

class ThreadTablePainterTest : public QObject {
    Q_OBJECT

    std::vector<TableCell> cells_ = LayoutThreadTable();

  private slots:
    void everyRowComesFromTheThreadTable() {
        const int headingCells = std::count_if(cells_.begin(), cells_.end(),
                                               [](const TableCell& cell) { return cell.row < 0; });
        QCOMPARE(int(cells_.size()) - headingCells, int(kThreadTable.size()) * kTableColumnCount);

        for (int i = 0; i < int(kThreadTable.size()); ++i) {
            const ThreadRow& row = kThreadTable[i];
            const auto text = [&](TableColumn column) { return CellAt(cells_, i, column).text; };
            const TableCell& series1 = CellAt(cells_, i, TableColumn::Series1);
            QCOMPARE(series1.text, row.series == 1 ? Text(row.d) : QString());
            QCOMPARE(series1.bold, row.series == 1);
            QCOMPARE(text(TableColumn::Series2), row.series == 2 ? Text(row.d) : QString());
            QVERIFY(!CellAt(cells_, i, TableColumn::Series2).bold);
            QCOMPARE(text(TableColumn::P), Text(row.P));
            QCOMPARE(text(TableColumn::d2), Text(row.d2));
            QCOMPARE(text(TableColumn::d3), Text(row.d3));
            QCOMPARE(text(TableColumn::D1), Text(row.D1));
            QCOMPARE(text(TableColumn::D4), Text(row.D4));
            QCOMPARE(text(TableColumn::Sr), Text(row.Sr));
            QCOMPARE(text(TableColumn::Fine), Text(row.fine));
            QCOMPARE(text(TableColumn::Coarse), Text(row.coarse));
        }
        // Rows run top to bottom in table order.
        for (int i = 1; i < int(kThreadTable.size()); ++i)
            QVERIFY(CellAt(cells_, i, TableColumn::P).rect.top() >
                    CellAt(cells_, i - 1, TableColumn::P).rect.top());
    }

    void headingNamesTheColumnsAndUnits_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("d") << "d [mm]";
        QTest::newRow("series") << "szereg średnic";
        QTest::newRow("series 1") << "1*";
        QTest::newRow("P") << "P";
        QTest::newRow("normal pitch") << "skok\ngwintu\nzwykłego";
        QTest::newRow("d2") << "d2=D2";
        QTest::newRow("Sr") << "Sr**";
        QTest::newRow("pitch") << "skok gwintu";
        QTest::newRow("fine") << "drobno-\nzwojowego";
        QTest::newRow("coarse") << "grubo-\nzwojowego";
        QTest::newRow("area unit") << "[cm²]";
    }

    void headingNamesTheColumnsAndUnits() {
        QFETCH(QString, text);
        QVERIFY(std::any_of(cells_.begin(), cells_.end(), [&](const TableCell& cell) {
            return cell.row < 0 && cell.text == text && cell.fill == kPaleYellow;
        }));
    }

    // Every pixel off the grid lines belongs to exactly one cell: no gaps, no overlaps, and
    // nothing outside the picture.
    void cellsTileThePicture() {
        const QRect picture(QPoint(0, 0), kThreadTableSize);
        std::vector<int> owners(picture.width() * picture.height(), 0);
        std::vector<bool> onGrid(owners.size(), false);
        for (const TableCell& cell : cells_) {
            QVERIFY2(picture.contains(cell.rect), qPrintable(cell.text));
            for (int y = cell.rect.top(); y <= cell.rect.bottom(); ++y)
                for (int x = cell.rect.left(); x <= cell.rect.right(); ++x) {
                    const bool edge = x == cell.rect.left() || x == cell.rect.right() ||
                                      y == cell.rect.top() || y == cell.rect.bottom();
                    const int index = y * picture.width() + x;
                    if (edge)
                        onGrid[index] = true;
                    else
                        ++owners[index];
                }
        }
        for (std::size_t i = 0; i < owners.size(); ++i) {
            if (onGrid[i]) continue;
            if (owners[i] != 1)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is in %3 cells")
                                     .arg(i % picture.width())
                                     .arg(i / picture.width())
                                     .arg(owners[i])));
        }
    }

    void everyTextFitsItsCell() {
        for (const TableCell& cell : cells_) {
            const QRect interior = cell.rect.adjusted(1, 1, -1, -1);
            const QRect used =
                QFontMetrics(CellFont(cell)).boundingRect(interior, Qt::AlignCenter, cell.text);
            QVERIFY2(interior.contains(used), qPrintable(cell.text));
        }
    }

    void paintsColumnShadingAndGrid_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::newRow("96 dpi") << 1.0;
        QTest::newRow("high density") << 2.0;
    }

    void paintsColumnShadingAndGrid() {
        QFETCH(qreal, ratio);
        const QImage picture = RenderTableImage(ratio);
        const auto colourAt = [&](QPoint logical) {
            return QColor(picture.pixel(logical * ratio));
        };
        const int series2Row = 1; // Tr 9x2
        QCOMPARE(kThreadTable[series2Row].series, 2);

        QCOMPARE(colourAt(InteriorCorner(CellAt(cells_, 0, TableColumn::Series1))), kOrange);
        QCOMPARE(colourAt(InteriorCorner(CellAt(cells_, series2Row, TableColumn::Series1))),
                 kOrange);
        QCOMPARE(colourAt(InteriorCorner(CellAt(cells_, series2Row, TableColumn::Series2))),
                 kPaleBlue);
        QCOMPARE(colourAt(InteriorCorner(CellAt(cells_, 20, TableColumn::P))), kCyan);
        QCOMPARE(colourAt(InteriorCorner(CellAt(cells_, 20, TableColumn::d2))), kWhite);
        QCOMPARE(colourAt(InteriorCorner(CellAt(cells_, 34, TableColumn::Coarse))), kWhite);
        QCOMPARE(colourAt(InteriorCorner(cells_.front())), kPaleYellow);

        // Grid lines are solid black over whole device pixels, even at the higher density.
        const QRect cell = CellAt(cells_, 10, TableColumn::d3).rect;
        const QPoint line = cell.topLeft() * ratio + QPoint(int(3 * ratio), 0);
        for (int i = 0; i < int(ratio); ++i)
            QCOMPARE(QColor(picture.pixel(line + QPoint(0, i))), kBlack);
        QCOMPARE(QColor(picture.pixel(line + QPoint(0, int(ratio)))), kWhite);
        QCOMPARE(QColor(picture.pixel(0, 0)), kBlack);
        QCOMPARE(QColor(picture.pixel(picture.width() - 1, picture.height() - 1)), kBlack);
    }

    void writesTextOnlyWhereThereIsSome() {
        const QImage picture = RenderTableImage(1.0);
        const auto darkPixels = [&](const TableCell& cell) {
            int dark = 0;
            const QRect interior = cell.rect.adjusted(1, 1, -1, -1);
            for (int y = interior.top(); y <= interior.bottom(); ++y)
                for (int x = interior.left(); x <= interior.right(); ++x)
                    dark += qGray(picture.pixel(x, y)) < 128;
            return dark;
        };
        QCOMPARE(darkPixels(CellAt(cells_, 0, TableColumn::Series2)), 0);
        QVERIFY(darkPixels(CellAt(cells_, 0, TableColumn::Series1)) > 5);
        QVERIFY(darkPixels(CellAt(cells_, 0, TableColumn::Sr)) > 5);
        QVERIFY(darkPixels(CellAt(cells_, 0, TableColumn::Fine)) > 0); // the dash
    }
};

QTEST_MAIN(ThreadTablePainterTest)
#include "ThreadTablePainterTest.moc"
