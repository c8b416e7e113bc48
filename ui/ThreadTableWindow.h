#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

#include "ThreadTablePainter.h"

namespace screwjack {

// The thread table image: the thread table, painted afresh at the screen's density rather than
// scaled from a bitmap.
class ThreadTableImage : public QWidget {
    Q_OBJECT

  public:
    explicit ThreadTableImage(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<TableCell> cells_;
};

} // namespace screwjack

// "Gwinty": the thread table window. Created hidden with the main window and kept for the
// program's life; closing it only hides it, and it comes back where the user left it.
class ThreadTableWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ThreadTableWindow(QWidget* parent = nullptr);

    // Shows the window without making it modal, centred on the desktop the first time; when it
    // is already visible, only brings it to the front.
    void ShowTable();

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    QPoint FirstPosition();

    screwjack::ThreadTableImage* tableImage_;
    std::optional<QPoint> lastPosition_; // where it was when last hidden
};
