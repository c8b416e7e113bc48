#include "ThreadTableWindow.h"

#include <QGuiApplication>
#include <QHideEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace screwjack {

ThreadTableImage::ThreadTableImage(QWidget* parent) : QWidget(parent), cells_(LayoutThreadTable()) {
    setFixedSize(kThreadTableSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ThreadTableImage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintThreadTable(painter, cells_);
}

} // namespace screwjack

namespace {

constexpr QSize kClientSize{580, 646};

} // namespace

ThreadTableWindow::ThreadTableWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("threadTableWindow"));
    setWindowTitle(QStringLiteral("Gwinty"));
    setFixedSize(kClientSize);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    tableImage_ = new screwjack::ThreadTableImage(this);
    tableImage_->setObjectName(QStringLiteral("threadTableImage"));
    tableImage_->move(0, 0);
}

void ThreadTableWindow::ShowTable() {
    if (!isVisible()) {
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

// Centred on the box around all screens, counting the frame; never off its top or left edge.
QPoint ThreadTableWindow::FirstPosition() {
    // The platform window tells the frame's size where the platform knows it before showing.
    create();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect desktop = screen->virtualGeometry();
    const QSize window = frameGeometry().size();
    return desktop.topLeft() + QPoint(std::max(0, (desktop.width() - window.width()) / 2),
                                      std::max(0, (desktop.height() - window.height()) / 2));
}
