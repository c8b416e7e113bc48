#include "DesignNameLabel.h"

#include <QPainter>
#include <QStyle>

namespace screwjack::ui {

QSize DesignNameLabel::minimumSizeHint() const {
    return QSize(0, QLabel::minimumSizeHint().height());
}

void DesignNameLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, room.width());
    style()->drawItemText(&painter, room, Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(),
                          shown, foregroundRole());
}

} // namespace screwjack::ui
