#include "CalculationDocument.h"

#include "ReportErrors.h"
#include "ReportPrinting.h"
#include "RootBars.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <memory>

namespace screwjack::report {

namespace {

constexpr int kBodyPoints = 9;
constexpr int kTitlePoints = 16;
// The columns' shares of the text width: "Dane", "Obliczenia", "Wyniki".
constexpr std::array<qreal, 3> kColumnShares{0.24, 0.48, 0.28};
const std::array<const char*, 3> kColumnTitles{"Dane", "Obliczenia", "Wyniki"};

// A piece of rich text laid out for the PDF's resolution at a width in device pixels.
class TextBlock {
  public:
    TextBlock(const QString& html, qreal width, const QFont& font, QPaintDevice& device,
              qreal padding)
        : document_(std::make_unique<QTextDocument>()) {
        document_->setDefaultFont(font);
        document_->setHtml(html);
        MarkRadicands(*document_);
        // Text read out of the PDF keeps a root's meaning.
        BracketRadicands(*document_);
        // Laid out in the PDF's resolution, as it is drawn.
        document_->documentLayout()->setPaintDevice(&device);
        document_->setDocumentMargin(padding);
        document_->setTextWidth(width);
    }
    qreal Height() const { return document_->size().height(); }
    void Draw(QPainter& painter, QPointF at) const {
        painter.save();
        painter.translate(at);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        document_->documentLayout()->draw(&painter, context);
        painter.setPen(Qt::black);
        DrawRootBars(painter, *document_);
        painter.restore();
    }

  private:
    std::unique_ptr<QTextDocument> document_;
};

// What one page shows, drawn once the number of pages is known.
using PagePart = std::function<void(QPainter&)>;

class Pages {
  public:
    Pages(qreal top, qreal bottom) : top_(top), bottom_(bottom), y_(top) { pages_.emplace_back(); }
    qreal Y() const { return y_; }
    bool Fits(qreal height) const { return y_ + height <= bottom_ || y_ == top_; }
    void Break() {
        pages_.emplace_back();
        y_ = top_;
    }
    // Adds a part of this height at the current place, on a new page when it does not fit.
    void Add(qreal height, const std::function<void(QPainter&, qreal y)>& draw,
             const std::function<void()>& onBreak = {}) {
        if (!Fits(height)) {
            Break();
            if (onBreak) onBreak();
        }
        const qreal y = y_;
        pages_.back().push_back([draw, y](QPainter& painter) { draw(painter, y); });
        y_ += height;
    }
    void Skip(qreal height) { y_ = std::min(y_ + height, bottom_); }
    const std::vector<std::vector<PagePart>>& All() const { return pages_; }

  private:
    qreal top_, bottom_, y_;
    std::vector<std::vector<PagePart>> pages_;
};

QFont Sized(QFont font, int points, bool bold = false) {
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace

void PaintCalculation(const CalculationDocument& document, QPagedPaintDevice& writer,
                      const QPageLayout& page, int resolution) {
    const QRectF area(QPointF(0, 0), page.paintRectPixels(resolution).size());
    const qreal width = area.width();
    const qreal pointPixels = resolution / 72.0;
    // A text document scales its margins from the 96 dpi of a screen to the device itself.
    const qreal padding = 2.5 * 96 / 72;
    const qreal line = 0.5 * pointPixels;
    const QFont body = Sized(document.font, kBodyPoints);

    // Each page keeps room at its foot for "strona N z M".
    const TextBlock footerProbe(QStringLiteral("strona"), width, body, writer, 0);
    const qreal footerHeight = footerProbe.Height() + 4 * pointPixels;
    Pages pages(0, area.height() - footerHeight);

    // The title block: a frame around the title, the design, the author and the date.
    QString titleHtml =
        QStringLiteral("<p style=\"font-size:%1pt\"><b>%2</b></p><table cellspacing=\"0\" "
                       "cellpadding=\"1\">")
            .arg(kTitlePoints)
            .arg(document.title.toHtmlEscaped());
    const auto titleLine = [&](const char* caption, const QString& value) {
        titleHtml += QStringLiteral("<tr><td>%1:&nbsp;&nbsp;</td><td><b>%2</b></td></tr>")
                         .arg(QString::fromUtf8(caption), value.toHtmlEscaped());
    };
    titleLine("Projekt", document.designName.isEmpty() ? QStringLiteral("(nie zapisany)")
                                                       : document.designName);
    if (!document.author.isEmpty()) titleLine("Autor", document.author);
    titleLine("Data", document.when.toString(QStringLiteral("dd.MM.yyyy, HH:mm")));
    titleHtml += QStringLiteral("</table>");
    auto titleBlock = std::make_shared<TextBlock>(titleHtml, width, body, writer, 2 * padding);
    pages.Add(titleBlock->Height(), [titleBlock, width, line](QPainter& painter, qreal y) {
        painter.setPen(QPen(Qt::black, line));
        painter.drawRect(QRectF(0, y, width, titleBlock->Height()));
        titleBlock->Draw(painter, QPointF(0, y));
    });
    pages.Skip(6 * pointPixels);

    // The inputs, two pairs of columns.
    QString inputs = QStringLiteral("<p><b>Dane wejściowe</b></p><table width=\"100%\" "
                                    "cellspacing=\"0\" cellpadding=\"1\">");
    const std::size_t half = (document.inputs.size() + 1) / 2;
    for (std::size_t row = 0; row < half; ++row) {
        inputs += QStringLiteral("<tr>");
        for (const std::size_t index : {row, row + half}) {
            if (index < document.inputs.size())
                inputs +=
                    QStringLiteral("<td width=\"34%\">%1</td><td width=\"16%\"><b>%2</b></td>")
                        .arg(document.inputs[index].first.toHtmlEscaped(),
                             document.inputs[index].second.toHtmlEscaped());
        }
        inputs += QStringLiteral("</tr>");
    }
    inputs += QStringLiteral("</table>");
    auto inputBlock = std::make_shared<TextBlock>(inputs, width, body, writer, 0);
    pages.Add(inputBlock->Height(), [inputBlock](QPainter& painter, qreal y) {
        inputBlock->Draw(painter, QPointF(0, y));
    });
    pages.Skip(6 * pointPixels);

    // The steps in three columns, the columns' heading on top of each page's part of the table.
    std::array<qreal, 3> columnX{}, columnWidth{};
    for (std::size_t k = 0; k < 3; ++k) {
        columnWidth[k] = width * kColumnShares[k];
        columnX[k] = k == 0 ? 0 : columnX[k - 1] + columnWidth[k - 1];
    }
    const QFont heading = Sized(document.font, kBodyPoints, true);
    std::array<std::shared_ptr<TextBlock>, 3> headingCells;
    qreal headingHeight = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        headingCells[k] = std::make_shared<TextBlock>(
            QStringLiteral("<div align=\"center\">%1</div>").arg(kColumnTitles[k]), columnWidth[k],
            heading, writer, padding);
        headingHeight = std::max(headingHeight, headingCells[k]->Height());
    }
    const auto drawCells = [columnX, columnWidth,
                            line](QPainter& painter, qreal y, qreal height,
                                  const std::array<std::shared_ptr<TextBlock>, 3>& cells,
                                  bool shaded) {
        for (std::size_t k = 0; k < 3; ++k) {
            const QRectF cell(columnX[k], y, columnWidth[k], height);
            if (shaded) painter.fillRect(cell, QColor(230, 230, 230));
            painter.setPen(QPen(Qt::black, line));
            painter.drawRect(cell);
            cells[k]->Draw(painter, cell.topLeft());
        }
    };
    const auto addHeading = [&] {
        pages.Add(headingHeight, [drawCells, headingCells, headingHeight](QPainter& p, qreal y) {
            drawCells(p, y, headingHeight, headingCells, true);
        });
    };
    addHeading();
    for (const CalculationRow& row : document.rows) {
        std::array<std::shared_ptr<TextBlock>, 3> cells{
            std::make_shared<TextBlock>(row.given, columnWidth[0], body, writer, padding),
            std::make_shared<TextBlock>(row.working, columnWidth[1], body, writer, padding),
            std::make_shared<TextBlock>(row.result, columnWidth[2], body, writer, padding)};
        qreal height = 0;
        for (const auto& cell : cells)
            height = std::max(height, cell->Height());
        pages.Add(
            height,
            [drawCells, cells, height](QPainter& p, qreal y) {
                drawCells(p, y, height, cells, false);
            },
            addHeading);
    }
    pages.Skip(4 * pointPixels);

    auto closing = std::make_shared<TextBlock>(document.closingHtml, width, body, writer, 0);
    pages.Add(closing->Height(),
              [closing](QPainter& painter, qreal y) { closing->Draw(painter, QPointF(0, y)); });
    pages.Skip(6 * pointPixels);

    if (document.chart) {
        const qreal chartHeight = width * document.chartAspect;
        const auto chart = document.chart;
        pages.Add(chartHeight, [chart, width, chartHeight](QPainter& painter, qreal y) {
            painter.save();
            chart(painter, QRectF(0, y, width, chartHeight));
            painter.restore();
        });
    }

    QPainter painter;
    if (!painter.begin(&writer)) throw EPrinter("The print job could not be started");
    const auto& all = pages.All();
    const int count = int(all.size());
    for (int index = 0; index < count; ++index) {
        if (index > 0) writer.newPage();
        for (const PagePart& part : all[std::size_t(index)])
            part(painter);
        const TextBlock footer(
            QStringLiteral("<div align=\"center\">strona %1 z %2</div>").arg(index + 1).arg(count),
            width, body, writer, 0);
        footer.Draw(painter, QPointF(0, area.height() - footer.Height()));
    }
    if (!painter.end()) throw EPrinter("The print job could not be finished");
}

QByteArray CalculationPdf(const CalculationDocument& document, const QPageLayout& page,
                          int resolution, const PdfDocumentInfo& info) {
    PdfInMemory pdf(page, resolution, info.title);
    SetDocumentInfo(pdf.Writer(), info);
    PaintCalculation(document, pdf.Writer(), page, resolution);
    return pdf.Bytes();
}

} // namespace screwjack::report
