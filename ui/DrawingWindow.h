#pragma once

#include "AssemblyDrawing.h"

#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QScrollArea;
class QSvgRenderer;

namespace screwjack::ui {

class DesignModel;

// The formats the drawing is saved in.
enum class DrawingFileFormat { Svg, Pdf, Dxf };

// "Rysunek złożeniowy": the assembly drawing of the design as it stands, redrawn whenever the
// design changes (as the analysis window follows it), zoomed with Ctrl and the wheel, Ctrl++,
// Ctrl+- and Ctrl+0 (the whole sheet), and saved as SVG, PDF or DXF (Alt+S, Alt+D, Alt+X). The
// drawing is the full analysis's dimensions list drawn (drawing/AssemblyDrawing.h); a design the
// analysis refuses has no drawing, and the window says why.
class DrawingWindow : public QWidget {
    Q_OBJECT

  public:
    explicit DrawingWindow(DesignModel& model, QWidget* parent = nullptr);
    ~DrawingWindow() override;

    const std::optional<screwjack::drawing::Drawing>& Current() const { return drawing_; }
    // The line under the drawing: the sheet and scale, the analysis's verdict, or the error.
    QString Status() const;
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);

    // Writes the drawing in the format to path; throws std::runtime_error with the Polish
    // message when there is no drawing or the file cannot be written.
    void SaveAs(const QString& path, DrawingFileFormat format) const;
    // The bytes of the file SaveAs writes.
    QByteArray FileBytes(DrawingFileFormat format) const;

  public slots:
    // The drawing of the design as it stands now.
    void Redraw();
    void ZoomIn();
    void ZoomOut();
    void ShowWholeSheet();
    // Asks for a file name, then SaveAs; a failure goes to an error box.
    void Save(screwjack::ui::DrawingFileFormat format);

  signals:
    void Redrawn();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ScheduleRedraw();
    void ResizeSheet();

    DesignModel& model_;
    std::optional<screwjack::drawing::Drawing> drawing_;
    screwjack::drawing::DrawingInfo info_;
    QSvgRenderer* renderer_;
    QWidget* sheet_;
    QScrollArea* scroll_;
    QLabel* status_;
    double zoom_ = 1; // screen pixels a sheet millimetre at 1: the logical dpi's
    bool redrawPending_ = false;
};

} // namespace screwjack::ui
