#include "InputGroupBox.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace screwjack::ui {

InputGroupBox::InputGroupBox(const QString& caption, const QFont& font)
    : QGroupBox(caption), frame_(new QGroupBox(caption, this)) {
    setFont(font);
    frame_->setObjectName(QStringLiteral("inputGroupFrame"));
    frame_->hide();
    // The fields' positions count from the group's top-left corner, above the frame line.
    frame_->setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
                       " margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"
                       "* { font-family: \"%1\"; font-size: %2px; }")
            .arg(font.family())
            .arg(font.pixelSize()));
}

void InputGroupBox::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatio();
    if (picture_.isNull() || picture_.devicePixelRatio() != ratio) {
        picture_ = QPixmap(size() * ratio);
        picture_.setDevicePixelRatio(ratio);
        picture_.fill(Qt::transparent);
        frame_->render(&picture_);
    }
    // The whole picture at the group's size; painting is clipped to the event's region. (A
    // source rectangle would count in the picture's device pixels, not the group's: at a scale
    // factor of 2 it took the top-left quarter, the caption drawn four times its size.)
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), picture_);
}

void InputGroupBox::resizeEvent(QResizeEvent* event) {
    frame_->resize(event->size());
    picture_ = QPixmap();
    QGroupBox::resizeEvent(event);
}

void InputGroupBox::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::EnabledChange:
        picture_ = QPixmap();
        break;
    default:
        break;
    }
    QGroupBox::changeEvent(event);
}

} // namespace screwjack::ui
