#pragma once

#include "BucklingCurve.h"
#include "FullAnalysis.h"

#include <QChartView>
#include <QPointF>

#include <optional>
#include <utility>

class QAreaSeries;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace screwjack::ui {

// The buckling chart of the full analysis: the critical stress against slenderness that the
// analysis used (BucklingCurve: Johnson's parabola below the limit slenderness, Euler's hyperbola
// from it up, the limit marked), the working compressive stress σc as a level line, the
// design's point (λ, σkr) marked and labelled, and the slenderness window 100–150 that "Oblicz"
// accepts shaded.
class BucklingChart : public QChartView {
    Q_OBJECT

  public:
    explicit BucklingChart(QWidget* parent = nullptr);

    // The analysis's buckling curve, and the design's point and σc, from an analysis that has
    // made its steps up to the critical stress.
    void ShowDesign(const screwjack::FullAnalysis& analysis);
    // No design: the point and σc go, the curves stay.
    void ClearDesign();

    // The design's point as drawn, (λ, σkr), or nothing.
    std::optional<QPointF> DesignPoint() const;
    // Green when the buckling check is met, red when it is not.
    QColor DesignPointColor() const;
    // The whole chart drawn into target as it stands (vector graphics on a PDF or a printer).
    void Paint(QPainter& painter, const QRectF& target) const;
    // The whole chart drawn into an image of this size.
    QImage Picture(QSize size) const;

    // The least height that holds the plot and, at this width, the legend's texts whole.
    int LeastHeight(int width) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The plot's width and height in pixels, the view's before the chart is laid out.
    std::pair<int, int> PlotRoom() const;
    // The legend laid out from its texts, each whole: beside the plot where the chart is wide
    // enough for both, else in rows under it; the plot takes the rest.
    void LayOutLegend();
    // Where the legend stands in a chart of that size: beside the plot or in rows under it.
    struct LegendPlace {
        bool beside;
        QRectF rect;
    };
    std::optional<LegendPlace> PlaceLegend(QSizeF chartSize) const;
    void SetTicks();
    QLineSeries* Line(const char* name, const QPen& pen);
    void SetRanges(double slendernessEnd, double stressEnd);
    void DrawCurves(const screwjack::BucklingCurve& curve, double slendernessEnd, double stressEnd);

    QLineSeries* euler_;
    QLineSeries* inelastic_;
    QLineSeries* limit_;
    QLineSeries* compression_;
    QScatterSeries* designPoint_;
    QLineSeries* windowTop_;
    QLineSeries* windowBottom_;
    QAreaSeries* window_;
    QValueAxis* slendernessAxis_;
    QValueAxis* stressAxis_;
    // What the curves were drawn for: a change of load moves only the point and σc.
    struct Curves {
        double yieldStrength, youngsModulus, slendernessEnd, stressEnd;
        friend bool operator==(const Curves&, const Curves&) = default;
    };
    std::optional<Curves> drawn_;
};

} // namespace screwjack::ui
