#include "EditMenu.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QUndoStack>
#include <QWidget>

namespace screwjack::ui {

namespace {

// "Cofnij", or "Cofnij: zmiana pola h" with the change named.
QString Caption(const QString& command, const QString& change) {
    return change.isEmpty() ? command : command + QStringLiteral(": ") + change;
}

} // namespace

EditMenu::EditMenu(QUndoStack& history, QMenu& menu) : QObject(&menu) {
    undo_ = menu.addAction(QStringLiteral("&Cofnij"));
    undo_->setObjectName(QStringLiteral("undoMenuItem"));
    undo_->setShortcut(QKeySequence::Undo);
    redo_ = menu.addAction(QStringLiteral("&Ponów"));
    redo_->setObjectName(QStringLiteral("redoMenuItem"));
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* item : {undo_, redo_}) {
        // Also while the thread table or the analysis window is the active one.
        item->setShortcutContext(Qt::ApplicationShortcut);
        item->setEnabled(false);
    }
    connect(undo_, &QAction::triggered, &history, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, &history, &QUndoStack::redo);
    connect(&history, &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(&history, &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    connect(&history, &QUndoStack::undoTextChanged, undo_, [this](const QString& change) {
        undo_->setText(Caption(QStringLiteral("&Cofnij"), change));
    });
    connect(&history, &QUndoStack::redoTextChanged, redo_, [this](const QString& change) {
        redo_->setText(Caption(QStringLiteral("&Ponów"), change));
    });
}

void EditMenu::TakeUndoKeysFrom(QWidget& field) {
    field.installEventFilter(this);
}

bool EditMenu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto& key = static_cast<QKeyEvent&>(*event);
        const QKeyCombination combination = key.keyCombination();
        const auto taken = [&](const QAction* item) {
            for (const QKeySequence& shortcut : item->shortcuts()) {
                if (shortcut.count() == 1 && shortcut[0] == combination) return true;
            }
            return false;
        };
        // Left unaccepted, the key goes to the menu item's shortcut rather than to the field.
        if (taken(undo_) || taken(redo_)) {
            key.ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace screwjack::ui
