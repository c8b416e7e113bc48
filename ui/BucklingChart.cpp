#include "BucklingChart.h"

#include "AnalysisNumber.h"
#include "BucklingCurve.h"
#include "ChartTicks.h"
#include "Colors.h"
#include "JackCheck.h"

#include <QAreaSeries>
#include <QChart>
#include <QCoreApplication>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <vector>

namespace screwjack::ui {

namespace {

using screwjack::AnalysisStepId;

constexpr int kCurvePoints = 120;

QString Number(double x) {
    return QString::fromStdString(screwjack::FormatAnalysisNumber(x));
}

double StepValue(const screwjack::FullAnalysis& analysis, AnalysisStepId id) {
    const screwjack::AnalysisStep* step = analysis.Find(id);
    return step ? step->value : 0;
}

// The design point and its label: green when the buckling check is met, red when it is not.
// The report's own green and red.
const QColor kMetColor(screwjack::kGreenRgb.red, screwjack::kGreenRgb.green,
                       screwjack::kGreenRgb.blue);
const QColor kFailedColor(screwjack::kRedRgb.red, screwjack::kRedRgb.green,
                          screwjack::kRedRgb.blue);
constexpr int kChartMargin = 4;
// The least width the plot keeps beside the legend, its axis labels included; narrower, the
// legend goes under the plot.
constexpr int kPlotBesideLegend = 260;
// The least height of the plot with its title and its axis's labels.
constexpr int kPlotLeastHeight = 170;

// About how many pixels a tick of either axis needs, its label included.
constexpr int kPixelsPerTick = 45;

// Round up to a whole number of steps.
double RoundedUp(double x, double step) {
    return std::ceil(x / step) * step;
}

} // namespace

BucklingChart::BucklingChart(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("bucklingChart"));
    setRenderHint(QPainter::Antialiasing);
    auto* chart = new QChart;
    chart->setTitle(QStringLiteral("Wyboczenie śruby"));
    // The chart gives an attached legend beside the plot at most a quarter of its width and
    // shortens the texts to that; laid out here instead (LayOutLegend), each text stays whole.
    chart->legend()->detachFromChart();
    chart->legend()->setBackgroundVisible(false);
    chart->setMargins(QMargins(kChartMargin, kChartMargin, kChartMargin, kChartMargin));
    setChart(chart);

    windowTop_ = new QLineSeries(chart);
    windowBottom_ = new QLineSeries(chart);
    window_ = new QAreaSeries(windowTop_, windowBottom_);
    window_->setObjectName(QStringLiteral("slendernessWindow"));
    window_->setName(QStringLiteral("λ %1–%2 („Oblicz”)")
                         .arg(screwjack::kCheckedSlenderness.from)
                         .arg(screwjack::kCheckedSlenderness.to));
    window_->setColor(QColor(70, 130, 180, 50));
    window_->setBorderColor(QColor(70, 130, 180, 120));
    chart->addSeries(window_);

    euler_ = Line("eulerCurve", QPen(QColor(0, 0, 160), 2));
    euler_->setName(QStringLiteral("hiperbola Eulera"));
    inelastic_ = Line("inelasticCurve", QPen(QColor(160, 90, 0), 2));
    limit_ = Line("slendernessLimit", QPen(Qt::darkGray, 1, Qt::DashLine));
    compression_ = Line("compressiveStress", QPen(QColor(200, 0, 0), 1.5, Qt::DashDotLine));

    designPoint_ = new QScatterSeries(chart);
    designPoint_->setObjectName(QStringLiteral("designPoint"));
    designPoint_->setName(QStringLiteral("punkt projektu"));
    designPoint_->setMarkerSize(11);
    designPoint_->setColor(kMetColor);
    designPoint_->setPointLabelsVisible(true);
    designPoint_->setPointLabelsClipping(false);
    chart->addSeries(designPoint_);

    slendernessAxis_ = new QValueAxis(chart);
    slendernessAxis_->setTitleText(QStringLiteral("smukłość λ [–]"));
    slendernessAxis_->setLabelFormat(QStringLiteral("%.0f"));
    slendernessAxis_->setTickType(QValueAxis::TicksDynamic);
    slendernessAxis_->setTickAnchor(0);
    // No labels until there are curves: an empty axis has no numbers to show.
    slendernessAxis_->setLabelsVisible(false);
    stressAxis_ = new QValueAxis(chart);
    stressAxis_->setTitleText(QStringLiteral("naprężenia σ [MPa]"));
    stressAxis_->setLabelFormat(QStringLiteral("%.0f"));
    stressAxis_->setTickType(QValueAxis::TicksDynamic);
    stressAxis_->setTickAnchor(0);
    stressAxis_->setLabelsVisible(false);
    chart->addAxis(slendernessAxis_, Qt::AlignBottom);
    chart->addAxis(stressAxis_, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(slendernessAxis_);
        series->attachAxis(stressAxis_);
    }
    connect(chart, &QChart::plotAreaChanged, this, [this] { SetTicks(); });
}

QLineSeries* BucklingChart::Line(const char* name, const QPen& pen) {
    auto* series = new QLineSeries(chart());
    series->setObjectName(QString::fromUtf8(name));
    series->setPen(pen);
    chart()->addSeries(series);
    return series;
}

void BucklingChart::resizeEvent(QResizeEvent* event) {
    QChartView::resizeEvent(event);
    LayOutLegend();
}

std::optional<BucklingChart::LegendPlace> BucklingChart::PlaceLegend(QSizeF chartSize) const {
    const QLegend* legend = chart()->legend();
    const QFontMetricsF metrics(legend->font());
    std::vector<qreal> labelWidths;
    // Every series has its entry: the marker's own visibility follows the legend's, which a
    // chart too small for it may have hidden.
    for (const QLegendMarker* marker : legend->markers())
        labelWidths.push_back(metrics.horizontalAdvance(marker->label()));
    if (labelWidths.empty()) return std::nullopt;
    // The widest entry, marker and spacing included, and one entry's height, as the legend
    // sizes them.
    const QSizeF entry = legend->effectiveSizeHint(Qt::PreferredSize);
    const qreal besides = entry.width() - *std::max_element(labelWidths.begin(), labelWidths.end());
    // The legend fills a column from the top and begins the next when the column is full,
    // each column as wide as its widest entry; half an entry's height to spare keeps a column
    // at the rows given.
    const auto columnsWidth = [&](std::size_t rows) {
        qreal total = 0;
        for (std::size_t first = 0; first < labelWidths.size(); first += rows) {
            const auto from = labelWidths.begin() + qsizetype(first);
            const auto to =
                labelWidths.begin() + qsizetype(std::min(first + rows, labelWidths.size()));
            total += *std::max_element(from, to) + besides;
        }
        return total;
    };
    const auto height = [&](std::size_t rows) { return (qreal(rows) + 0.5) * entry.height(); };
    const qreal tall = height(labelWidths.size());
    if (chartSize.width() - entry.width() - 2 * kChartMargin >= kPlotBesideLegend &&
        tall <= chartSize.height() - 2 * kChartMargin) {
        // Beside the plot, one entry under another.
        return LegendPlace{true,
                           QRectF(chartSize.width() - kChartMargin - entry.width(),
                                  std::max<qreal>(kChartMargin, (chartSize.height() - tall) / 2),
                                  entry.width(), tall)};
    }
    // Under the plot, in as few rows as the chart's width allows.
    const qreal room = chartSize.width() - 2 * kChartMargin;
    std::size_t rows = 1;
    while (rows < labelWidths.size() && columnsWidth(rows) > room)
        ++rows;
    return LegendPlace{false, QRectF(kChartMargin, chartSize.height() - kChartMargin - height(rows),
                                     std::max(room, columnsWidth(rows)), height(rows))};
}

int BucklingChart::LeastHeight(int width) const {
    // Tall enough for the legend beside the plot, if the width allows it at all.
    const std::optional<LegendPlace> place = PlaceLegend(QSizeF(width, 100000));
    if (!place) return kPlotLeastHeight;
    if (place->beside)
        return std::max(kPlotLeastHeight, int(std::ceil(place->rect.height())) + 2 * kChartMargin);
    return kPlotLeastHeight + int(std::ceil(place->rect.height())) + 2 * kChartMargin;
}

void BucklingChart::LayOutLegend() {
    const std::optional<LegendPlace> place = PlaceLegend(chart()->size());
    if (!place) return;
    QMargins margins(kChartMargin, kChartMargin, kChartMargin, kChartMargin);
    if (place->beside)
        margins.setRight(2 * kChartMargin + int(std::ceil(place->rect.width())));
    else
        margins.setBottom(2 * kChartMargin + int(std::ceil(place->rect.height())));
    QLegend* legend = chart()->legend();
    legend->setAlignment(Qt::AlignLeft);
    legend->setVisible(true);
    if (chart()->margins() != margins) chart()->setMargins(margins);
    legend->setGeometry(place->rect);
    legend->update();
}

void BucklingChart::SetRanges(double slendernessEnd, double stressEnd) {
    const auto [across, up] = PlotRoom();
    SetAxisRange(*slendernessAxis_, slendernessEnd, across, kPixelsPerTick);
    SetAxisRange(*stressAxis_, stressEnd, up, kPixelsPerTick);
    slendernessAxis_->setLabelsVisible(true);
    stressAxis_->setLabelsVisible(true);
    const auto [from, to] = screwjack::kCheckedSlenderness;
    windowTop_->replace({QPointF(from, stressEnd), QPointF(to, stressEnd)});
    windowBottom_->replace({QPointF(from, 0), QPointF(to, 0)});
}

std::pair<int, int> BucklingChart::PlotRoom() const {
    const QRectF plot = chart()->plotArea();
    return {plot.width() > 0 ? int(plot.width()) : width(),
            plot.height() > 0 ? int(plot.height()) : height()};
}

void BucklingChart::SetTicks() {
    // As many ticks as the plot has room for, so no tick's label is ever shortened.
    const auto [across, up] = PlotRoom();
    const double slenderness = TickInterval(slendernessAxis_->max(), across, kPixelsPerTick);
    const double stress = TickInterval(stressAxis_->max(), up, kPixelsPerTick);
    if (slendernessAxis_->tickInterval() != slenderness)
        slendernessAxis_->setTickInterval(slenderness);
    if (stressAxis_->tickInterval() != stress) stressAxis_->setTickInterval(stress);
}

void BucklingChart::ShowDesign(const screwjack::FullAnalysis& analysis) {
    if (!analysis.buckling) return ClearDesign();
    const screwjack::BucklingCurve& curve = *analysis.buckling;
    const double lambda = StepValue(analysis, AnalysisStepId::Slenderness);
    const double lambdaLimit = curve.TransitionSlenderness();
    const double sigmaC = StepValue(analysis, AnalysisStepId::CompressiveStress);
    const double sigmaCritical = StepValue(analysis, AnalysisStepId::CriticalStress);

    const double slendernessEnd =
        RoundedUp(std::max({200.0, lambda * 1.15, lambdaLimit * 1.3}), 50);
    const double stressEnd =
        RoundedUp(std::max({curve.CriticalStress(0), sigmaC, sigmaCritical}) * 1.1, 50);
    const Curves curves{curve.yieldStrength, curve.youngsModulus, slendernessEnd, stressEnd};
    if (drawn_ != curves) {
        drawn_ = curves;
        DrawCurves(curve, slendernessEnd, stressEnd);
    }

    compression_->replace({QPointF(0, sigmaC), QPointF(slendernessEnd, sigmaC)});
    compression_->setName(QStringLiteral("σc = ") + Number(sigmaC) + QStringLiteral(" MPa"));
    designPoint_->replace({QPointF(lambda, sigmaCritical)});
    const screwjack::AnalysisStep* safety = analysis.Find(AnalysisStepId::BucklingSafety);
    // A stub column's n carries no check: it does not buckle, and its point is not failed.
    const QColor pointColor =
        safety && (!safety->check || safety->check->passed) ? kMetColor : kFailedColor;
    designPoint_->setColor(pointColor);
    designPoint_->setBorderColor(pointColor);
    designPoint_->setPointLabelsColor(pointColor);
    designPoint_->setPointLabelsVisible(true);
    designPoint_->setPointLabelsFormat(QStringLiteral("λ = ") + Number(lambda) +
                                       QStringLiteral("; σkr = ") + Number(sigmaCritical) +
                                       QStringLiteral(" MPa"));
    LayOutLegend();
    // The point's label lies outside the series' own area: the whole scene is painted afresh.
    scene()->update();
}

// Both parts of the curve from the analysis's own function, so the chart draws what the check
// used.
void BucklingChart::DrawCurves(const screwjack::BucklingCurve& curve, double slendernessEnd,
                               double stressEnd) {
    SetRanges(slendernessEnd, stressEnd);
    const double lambdaLimit = curve.TransitionSlenderness();
    QList<QPointF> below, above;
    below.reserve(kCurvePoints + 1);
    above.reserve(kCurvePoints + 1);
    for (int k = 0; k <= kCurvePoints; ++k) {
        const double l = lambdaLimit * k / kCurvePoints;
        below.append(QPointF(l, curve.CriticalStress(l)));
        const double m = lambdaLimit + (slendernessEnd - lambdaLimit) * k / kCurvePoints;
        above.append(QPointF(m, curve.CriticalStress(m)));
    }
    inelastic_->replace(below);
    euler_->replace(above);
    // Re is in the report's step; the legend stays short enough to be read whole.
    inelastic_->setName(QStringLiteral("parabola Johnsona"));
    limit_->replace(
        {QPointF(lambdaLimit, 0), QPointF(lambdaLimit, curve.CriticalStress(lambdaLimit))});
    limit_->setName(QStringLiteral("λgr = ") + Number(lambdaLimit));
}

void BucklingChart::ClearDesign() {
    designPoint_->setPointLabelsVisible(false);
    designPoint_->clear();
    compression_->clear();
    compression_->setName(QStringLiteral("σc"));
    LayOutLegend();
    scene()->update();
}

std::optional<QPointF> BucklingChart::DesignPoint() const {
    if (designPoint_->count() == 0) return std::nullopt;
    return designPoint_->at(0);
}

QColor BucklingChart::DesignPointColor() const {
    return designPoint_->color();
}

void BucklingChart::Paint(QPainter& painter, const QRectF& target) const {
    QCoreApplication::sendPostedEvents();
    painter.setRenderHint(QPainter::Antialiasing);
    scene()->render(&painter, target, sceneRect());
}

QImage BucklingChart::Picture(QSize size) const {
    // The legend and the labels take a change in when the chart lays itself out, on a posted
    // event.
    QCoreApplication::sendPostedEvents();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scene is drawn afresh at the image's size, so the curves and letters stay sharp.
    scene()->render(&painter, QRectF(image.rect()), sceneRect());
    return image;
}

} // namespace screwjack::ui
