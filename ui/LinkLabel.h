#pragma once

#include <QColor>
#include <QLabel>

namespace screwjack::ui {

// A label that reports a click: the left button pressed and released over it. Its text is in
// the link colour wherever that is readable on the background under it; under a palette where
// it is not (navy on a dark grey), the colour is lightened just enough to be.
class LinkLabel : public QLabel {
    Q_OBJECT

  public:
    LinkLabel(const QString& text, const QColor& colour, QWidget* parent = nullptr);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void ChooseColour();

    QColor colour_;
    bool pressed_ = false;
};

} // namespace screwjack::ui
