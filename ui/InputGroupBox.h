#pragma once

#include <QGroupBox>
#include <QPixmap>

namespace screwjack::ui {

// The group of fields, "Dane:": its frame and caption drawn by a style sheet, the caption in
// the frame's top edge as on a classic group box. The sheet is set on a hidden twin without
// children, whose picture this group paints as its own: a style sheet restyles every widget
// under the one that carries it, and set on the group itself it cost the start-up some tenth
// of its time for the labels, fields and buttons, whose looks it does not change. The children
// take the group's font by inheritance.
class InputGroupBox : public QGroupBox {
    Q_OBJECT

  public:
    InputGroupBox(const QString& caption, const QFont& font);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QGroupBox* frame_;
    QPixmap picture_; // the twin's picture, made again when its size or looks change
};

} // namespace screwjack::ui
