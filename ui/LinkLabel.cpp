#include "LinkLabel.h"

#include "Contrast.h"

#include <QEvent>
#include <QMouseEvent>

namespace screwjack::ui {

LinkLabel::LinkLabel(const QString& text, const QColor& colour, QWidget* parent)
    : QLabel(text, parent), colour_(colour) {
    ChooseColour();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    QLabel::mousePressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

void LinkLabel::changeEvent(QEvent* event) {
    // A palette of the desktop's or the parent's: the background under the link may be another.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        ChooseColour();
    QLabel::changeEvent(event);
}

void LinkLabel::ChooseColour() {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor shown = ReadableOn(colour_, palette().color(group, QPalette::Window));
        if (palette().color(group, QPalette::WindowText) == shown) continue;
        QPalette chosen = palette();
        chosen.setColor(group, QPalette::WindowText, shown);
        setPalette(chosen);
    }
}

} // namespace screwjack::ui
