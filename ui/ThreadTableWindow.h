#pragma once

#include <QPoint>
#include <QWidget>

#include <optional>
#include <vector>

#include "ThreadTablePainter.h"

class QScrollArea;

namespace screwjack::ui {

// The thread table image: the thread table, painted afresh at the screen's density rather than
// scaled from a bitmap, with the selected row (if any) highlighted.
class ThreadTableImage : public QWidget {
    Q_OBJECT

  public:
    explicit ThreadTableImage(QWidget* parent = nullptr);

    std::optional<int> SelectedRow() const { return selectedRow_; }
    void SetSelectedRow(std::optional<int> row);
    // The table row (an index into kThreadTable) under a point, or nothing over the heading.
    std::optional<int> RowAt(QPoint point) const;
    // The rectangle a row takes, empty for a row the table lacks.
    QRect RowRect(int row) const;

  signals:
    void RowClicked(int row);
    void RowDoubleClicked(int row);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    std::vector<TableCell> cells_;
    std::optional<int> selectedRow_;
};

// "Gwinty": the thread table window, a picker for the main window's five thread fields. A click
// selects a row; a double click, or Enter on the selected row, picks it. The arrow keys, Home,
// End, Page Up and Page Down move the selection. Created hidden with the main window and kept
// for the program's life; closing it only hides it, and it comes back where the user left it.
// Its size is fixed, that of the table; on a screen too small for it (a large scale factor) it
// takes what the screen has room for, and the table scrolls, following the selection.
class ThreadTableWindow : public QWidget {
    Q_OBJECT

  public:
    explicit ThreadTableWindow(QWidget* parent = nullptr);

    // Shows the window without making it modal, centred on the desktop the first time; when it
    // is already visible, only brings it to the front.
    void ShowTable();

    std::optional<int> SelectedRow() const { return tableImage_->SelectedRow(); }

  signals:
    // A row (an index into kThreadTable) was picked.
    void RowPicked(int row);

  protected:
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QPoint FirstPosition();
    void FitScreen();
    void MoveSelection(int step);
    void SelectRow(int row);

    ThreadTableImage* tableImage_;
    QScrollArea* scrollArea_;
    std::optional<QPoint> lastPosition_; // where it was when last hidden
};

} // namespace screwjack::ui
