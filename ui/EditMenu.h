#pragma once

#include <QObject>

class QAction;
class QMenu;
class QUndoStack;
class QWidget;

namespace screwjack::ui {

inline constexpr const char* kEditMenuCaption = "Edycja";

// "Edycja": "Cofnij" (Ctrl+Z) and "Ponów" (Ctrl+Shift+Z, Ctrl+Y) over the design's history, from
// any of the program's windows, each naming the change it takes back or makes again.
class EditMenu : public QObject {
    Q_OBJECT

  public:
    EditMenu(QUndoStack& history, QMenu& menu);

    QAction* UndoItem() const { return undo_; }
    QAction* RedoItem() const { return redo_; }
    // A field's own Ctrl+Z and Ctrl+Shift+Z would take back its last keys only: in the fields
    // given here they take back and repeat the design's changes, the field's typing among them.
    void TakeUndoKeysFrom(QWidget& field);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAction* undo_;
    QAction* redo_;
};

} // namespace screwjack::ui
