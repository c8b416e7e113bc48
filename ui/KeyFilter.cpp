#include "KeyFilter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>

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

} // namespace

bool KeyCharacterPasses(QChar character) {
    return (character >= u'0' && character <= u'9') || character == u',' ||
           character == QChar(kBackspace);
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        // Text an input method composes (dead keys, compose sequences) is typed text too: keep
        // only the characters a key press could have brought.
        auto& input = static_cast<QInputMethodEvent&>(*event);
        QString kept;
        for (const QChar character : input.commitString()) {
            if (KeyCharacterPasses(character)) kept += character;
        }
        if (kept != input.commitString())
            input.setCommitString(kept, input.replacementStart(), input.replacementLength());
        return false;
    }
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Ctrl+Backspace would delete a whole word, which no typed character of the filter's does.
    if (key.matches(QKeySequence::DeleteStartOfWord)) return true;
    if (!TypesCharacter(key)) return false;
    for (const QChar character : key.text()) {
        if (!KeyCharacterPasses(character)) return true;
    }
    return false;
}
