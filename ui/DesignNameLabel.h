#pragma once

#include <QLabel>

namespace screwjack::ui {

// The open design's file name at the right of the link panel. It takes whatever width the panel
// leaves and shortens a long name in the middle rather than asking for more room.
class DesignNameLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace screwjack::ui
