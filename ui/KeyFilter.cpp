#include "KeyFilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace screwjack::ui {

namespace {

constexpr char16_t kBackspace = 8;
constexpr char16_t kDelete = 127;

// Whether the key press types a character at all. Tab and Backtab move the focus before a
// field would see them; Delete carries DEL as its text on X11 but types nothing.
bool TypesCharacter(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab) return false;
    const QString text = key.text();
    return !text.isEmpty() && text != QString(QChar(kDelete));
}

// The shortcuts of the field's own context menu. They carry a control character as their text
// on X11, which the character rule would drop.
bool IsEditingShortcut(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey shortcut :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo,
          QKeySequence::Redo, QKeySequence::Paste}) {
        if (key.matches(shortcut)) return true;
    }
    return false;
}

QString WithDecimalComma(QString text) {
    return text.replace(u'.', u',');
}

} // namespace

bool KeyCharacterPasses(QChar character) {
    return (character >= u'0' && character <= u'9') || character == u',' ||
           character == QChar(kBackspace);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    const bool numbersOnly = rule_ == Rule::NumbersOnly;
    if (event->type() == QEvent::InputMethod) {
        // Text an input method composes (dead keys, compose sequences) is typed text too: keep
        // only the characters a key press could have brought.
        auto& input = static_cast<QInputMethodEvent&>(*event);
        QString kept;
        for (const QChar character : WithDecimalComma(input.commitString())) {
            if (!numbersOnly || KeyCharacterPasses(character)) kept += character;
        }
        if (kept != input.commitString())
            input.setCommitString(kept, input.replacementStart(), input.replacementLength());
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (IsEditingShortcut(key)) return false;
    // Ctrl+Backspace would delete a whole word, which no typed character of the filter's does.
    if (numbersOnly && key.matches(QKeySequence::DeleteStartOfWord)) return true;
    if (!TypesCharacter(key)) return false;
    const QString text = WithDecimalComma(key.text());
    if (numbersOnly) {
        for (const QChar character : text) {
            if (!KeyCharacterPasses(character)) return true;
        }
    }
    if (text == key.text()) return false;
    // The field gets the comma as the key press it would have been, so its undo, overwrite mode
    // and length limit treat it as typed.
    QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key.modifiers(), text, key.isAutoRepeat(),
                    key.count());
    QCoreApplication::sendEvent(watched, &comma);
    return true;
}

} // namespace screwjack::ui
