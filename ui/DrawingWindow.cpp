#include "DrawingWindow.h"

#include "AnalysisText.h"
#include "DesignModel.h"
#include "DxfWriter.h"
#include "Exceptions.h"
#include "FullAnalysis.h"
#include "JackDimensions.h"
#include "PdfWriter.h"
#include "Sheet.h"
#include "SvgWriter.h"
#include "TypedNameFileDialog.h"
#include "UserSettings.h"

#include <QAction>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <stdexcept>

namespace screwjack::ui {

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.1;
constexpr double kMostZoom = 8;

// The sheet, painted by the SVG renderer at the widget's size.
class SheetWidget : public QWidget {
  public:
    SheetWidget(QSvgRenderer& renderer, QWidget* parent) : QWidget(parent), renderer_(renderer) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (renderer_.isValid()) renderer_.render(&painter, QRectF(rect()));
    }

  private:
    QSvgRenderer& renderer_;
};

struct FormatInfo {
    const char* suffix;
    const char* filter;
};

FormatInfo Info(DrawingFileFormat format) {
    switch (format) {
    case DrawingFileFormat::Svg:
        return {"svg", "Rysunek SVG (*.svg)"};
    case DrawingFileFormat::Pdf:
        return {"pdf", "Dokument PDF (*.pdf)"};
    case DrawingFileFormat::Dxf:
        return {"dxf", "Rysunek DXF (*.dxf)"};
    }
    return {"", ""};
}

} // namespace

DrawingWindow::DrawingWindow(DesignModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window), model_(model), renderer_(new QSvgRenderer(this)) {
    setWindowTitle(QStringLiteral("Rysunek złożeniowy"));
    setObjectName(QStringLiteral("drawingWindow"));
    sheet_ = new SheetWidget(*renderer_, this);
    sheet_->setObjectName(QStringLiteral("drawingSheet"));
    scroll_ = new QScrollArea;
    scroll_->setWidget(sheet_);
    scroll_->setAlignment(Qt::AlignCenter);
    scroll_->viewport()->installEventFilter(this);
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("drawingStatus"));
    status_->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    auto addButton = [&](const QString& caption, const char* name, auto slot) {
        auto* button = new QPushButton(caption);
        button->setObjectName(QString::fromUtf8(name));
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    addButton(QStringLiteral("Powiększ"), "zoomIn", &DrawingWindow::ZoomIn);
    addButton(QStringLiteral("Pomniejsz"), "zoomOut", &DrawingWindow::ZoomOut);
    addButton(QStringLiteral("Cały arkusz"), "wholeSheet", &DrawingWindow::ShowWholeSheet);
    buttons->addStretch();
    addButton(QStringLiteral("Zapisz &SVG…"), "saveSvg", [this] { Save(DrawingFileFormat::Svg); });
    addButton(QStringLiteral("Zapisz P&DF…"), "savePdf", [this] { Save(DrawingFileFormat::Pdf); });
    addButton(QStringLiteral("Zapisz D&XF…"), "saveDxf", [this] { Save(DrawingFileFormat::Dxf); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(scroll_, 1);
    layout->addWidget(status_);

    auto shortcut = [&](const char* keys, auto slot) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromUtf8(keys)));
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    shortcut("Ctrl++", &DrawingWindow::ZoomIn);
    shortcut("Ctrl+=", &DrawingWindow::ZoomIn);
    shortcut("Ctrl+-", &DrawingWindow::ZoomOut);
    shortcut("Ctrl+0", &DrawingWindow::ShowWholeSheet);

    // Follows the design: every change, coalesced into one redraw.
    connect(&model_, &DesignModel::StateChanged, this, &DrawingWindow::ScheduleRedraw);
    resize(1000, 760);
    Redraw();
}

DrawingWindow::~DrawingWindow() = default;

QString DrawingWindow::Status() const {
    return status_->text();
}

void DrawingWindow::ScheduleRedraw() {
    if (redrawPending_) return;
    redrawPending_ = true;
    QTimer::singleShot(0, this, [this] {
        redrawPending_ = false;
        Redraw();
    });
}

void DrawingWindow::Redraw() {
    FullAnalysis analysis;
    drawing_.reset();
    QString status;
    try {
        AnalyseJack(model_, model_.Parameters(), analysis);
        info_ = drawing::WithAnalysisMaterials(drawing::DefaultDrawingInfo(), model_.Parameters());
        info_.designName = QFileInfo(model_.Path()).completeBaseName().toStdString();
        info_.author = UserSettings().value(DocumentAuthorKey()).toString().toStdString();
        info_.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
        drawing_ = drawing::MakeAssemblyDrawing(DimensionJack(analysis), info_);
        status = QStringLiteral("Arkusz %1, podziałka 1:%2. %3")
                     .arg(QString::fromStdString(drawing_->sheetName))
                     .arg(drawing_->scaleDenominator)
                     .arg(QString::fromStdString(VerdictText(analysis)));
    } catch (const Exception& failure) {
        status = QStringLiteral("Brak rysunku: ") + QString::fromStdString(failure.Message());
    } catch (const std::exception& failure) {
        status = QStringLiteral("Brak rysunku: ") + QString::fromUtf8(failure.what());
    }
    status_->setText(status);
    renderer_->load(drawing_ ? FileBytes(DrawingFileFormat::Svg) : QByteArray());
    ResizeSheet();
    sheet_->update();
    emit Redrawn();
}

QByteArray DrawingWindow::FileBytes(DrawingFileFormat format) const {
    if (!drawing_)
        throw std::runtime_error("Nie ma rysunku do zapisania: " + status_->text().toStdString());
    std::string bytes;
    const std::string title(drawing::kDrawingTitle);
    switch (format) {
    case DrawingFileFormat::Svg:
        bytes = drawing::WriteSvg(*drawing_, title);
        break;
    case DrawingFileFormat::Pdf:
        bytes = drawing::WritePdf(*drawing_, {title, info_.author});
        break;
    case DrawingFileFormat::Dxf:
        bytes = drawing::WriteDxf(*drawing_);
        break;
    }
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

void DrawingWindow::SaveAs(const QString& path, DrawingFileFormat format) const {
    const QByteArray bytes = FileBytes(format);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error("Nie można zapisać pliku " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
    }
}

void DrawingWindow::Save(DrawingFileFormat format) {
    const FormatInfo info = Info(format);
    const QString base = model_.Path().isEmpty() ? QStringLiteral("rysunek")
                                                 : QFileInfo(model_.Path()).completeBaseName();
    report::TypedNameFileDialog dialog(this);
    dialog.setWindowTitle(QStringLiteral("Zapisz rysunek"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QString::fromUtf8(info.filter));
    dialog.setDefaultSuffix(QLatin1String(info.suffix));
    dialog.selectFile(base + QLatin1Char('.') + QLatin1String(info.suffix));
    dialog.exec();
    QString path;
    try {
        path = dialog.ChosenFile();
    } catch (const Exception& failure) {
        QMessageBox::critical(this, QStringLiteral("Błąd"),
                              QString::fromStdString(failure.Message()));
        return;
    }
    if (path.isEmpty()) return;
    try {
        SaveAs(path, format);
    } catch (const std::exception& failure) {
        QMessageBox::critical(this, QStringLiteral("Błąd"), QString::fromUtf8(failure.what()));
    }
}

void DrawingWindow::SetZoom(double zoom) {
    zoom_ = std::clamp(zoom, kLeastZoom, kMostZoom);
    ResizeSheet();
}

void DrawingWindow::ZoomIn() {
    SetZoom(zoom_ * kZoomStep);
}

void DrawingWindow::ZoomOut() {
    SetZoom(zoom_ / kZoomStep);
}

void DrawingWindow::ShowWholeSheet() {
    if (!drawing_) return;
    const QSize room = scroll_->viewport()->size();
    const double perMillimetre = logicalDpiX() / 25.4;
    SetZoom(std::min(room.width() / (drawing_->sheetWidth * perMillimetre),
                     room.height() / (drawing_->sheetHeight * perMillimetre)));
}

void DrawingWindow::ResizeSheet() {
    const double width = drawing_ ? drawing_->sheetWidth : 420;
    const double height = drawing_ ? drawing_->sheetHeight : 297;
    const double pixels = zoom_ * logicalDpiX() / 25.4;
    sheet_->setFixedSize(static_cast<int>(width * pixels), static_cast<int>(height * pixels));
}

bool DrawingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            if (wheel->angleDelta().y() > 0) {
                ZoomIn();
            } else if (wheel->angleDelta().y() < 0) {
                ZoomOut();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace screwjack::ui
