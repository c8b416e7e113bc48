#include "ThreadTableWindow.h"

#include "ThreadTable.h"
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace screwjack::ui {

ThreadTableImage::ThreadTableImage(QWidget* parent) : QWidget(parent), cells_(LayoutThreadTable()) {
    setFixedSize(kThreadTableSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ThreadTableImage::SetSelectedRow(std::optional<int> row) {
    if (row == selectedRow_) return;
    selectedRow_ = row;
    update();
}

std::optional<int> ThreadTableImage::RowAt(QPoint point) const {
    for (const TableCell& cell : cells_) {
        if (cell.row >= 0 && cell.rect.contains(point)) return cell.row;
    }
    return std::nullopt;
}

QRect ThreadTableImage::RowRect(int row) const {
    QRect rect;
    for (const TableCell& cell : cells_) {
        if (cell.row == row) rect |= cell.rect;
    }
    return rect;
}

void ThreadTableImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintThreadTable(painter, cells_,
                     RowHighlight{selectedRow_.value_or(-1), palette().color(QPalette::Highlight),
                                  palette().color(QPalette::HighlightedText)});
}

void ThreadTableImage::mousePressEvent(QMouseEvent* event) {
    const std::optional<int> row = RowAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && row) emit RowClicked(*row);
    QWidget::mousePressEvent(event);
}

void ThreadTableImage::mouseDoubleClickEvent(QMouseEvent* event) {
    const std::optional<int> row = RowAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && row) emit RowDoubleClicked(*row);
    QWidget::mouseDoubleClickEvent(event);
}

namespace {

constexpr QSize kClientSize{580, 646};
constexpr int kRowCount = int(screwjack::kThreadTable.size());
// Rows that Page Up and Page Down move by.
constexpr int kPageRows = 10;

} // namespace

ThreadTableWindow::ThreadTableWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("threadTableWindow"));
    setWindowTitle(QStringLiteral("Gwinty"));
    setFixedSize(kClientSize);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The table in a scroll area that shows no frame and no background of its own, so where
    // the table fits, the window looks as the table alone.
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName(QStringLiteral("threadTableScrollArea"));
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->viewport()->setAutoFillBackground(false);
    tableImage_ = new ThreadTableImage;
    tableImage_->setObjectName(QStringLiteral("threadTableImage"));
    scrollArea_->setWidget(tableImage_);
    scrollArea_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    setFocusPolicy(Qt::StrongFocus);
    connect(tableImage_, &ThreadTableImage::RowClicked, this,
            [this](int row) { tableImage_->SetSelectedRow(row); });
    connect(tableImage_, &ThreadTableImage::RowDoubleClicked, this, [this](int row) {
        tableImage_->SetSelectedRow(row);
        emit RowPicked(row);
    });
}

void ThreadTableWindow::FitScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // The frame too within the screen: with its title bar the window's foot would be below it.
    const QSize room = screen->availableGeometry().size() - FrameExtra(*this);
    QSize size = kClientSize;
    // Scrolling down, the window is wider by the scroll bar where the screen has the room.
    if (size.height() > room.height())
        size.rwidth() += scrollArea_->verticalScrollBar()->sizeHint().width();
    setFixedSize(size.boundedTo(room));
}

void ThreadTableWindow::ShowTable() {
    if (!isVisible()) {
        FitScreen();
        move(lastPosition_.value_or(FirstPosition()));
        show();
    } else if (isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
    }
    raise();
    activateWindow();
}

void ThreadTableWindow::hideEvent(QHideEvent* event) {
    // A spontaneous hide comes from the window system (minimising); only a real hiding, by the
    // close box or hide(), leaves a position worth coming back to.
    if (!event->spontaneous()) lastPosition_ = pos();
    QWidget::hideEvent(event);
}

void ThreadTableWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        MoveSelection(-1);
        break;
    case Qt::Key_Down:
        MoveSelection(1);
        break;
    case Qt::Key_PageUp:
        MoveSelection(-kPageRows);
        break;
    case Qt::Key_PageDown:
        MoveSelection(kPageRows);
        break;
    case Qt::Key_Home:
        SelectRow(0);
        break;
    case Qt::Key_End:
        SelectRow(kRowCount - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (const auto row = SelectedRow()) emit RowPicked(*row);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

// From no selection, Down starts at the first row and Up at the last.
void ThreadTableWindow::MoveSelection(int step) {
    const int from = SelectedRow().value_or(step > 0 ? -1 : kRowCount);
    SelectRow(std::clamp(from + step, 0, kRowCount - 1));
}

// Where the table scrolls, the selected row is brought into view.
void ThreadTableWindow::SelectRow(int row) {
    tableImage_->SetSelectedRow(row);
    const QRect rect = tableImage_->RowRect(row);
    scrollArea_->ensureVisible(rect.center().x(), rect.center().y(), 0, rect.height());
}

// Centred on the box around all screens, counting the frame; never off its top or left edge.
QPoint ThreadTableWindow::FirstPosition() {
    // The platform window tells the frame's size where the platform knows it before showing.
    create();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    return CentredIn(screen->virtualGeometry(), frameGeometry().size());
}

} // namespace screwjack::ui
