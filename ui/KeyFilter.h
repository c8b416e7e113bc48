#pragma once

#include <QObject>

// Whether a typed character may enter a numeric field: a digit, the comma or backspace.
bool KeyCharacterPasses(QChar character);

// The key filter of the numeric fields. It looks at every character typed into the field and
// drops the key press when the character does not pass, including letters, the point, the minus
// sign, the blank, Enter and the control characters of Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z; it
// also drops Ctrl+Backspace, which would delete a word rather than a character. Keys that type
// no character (arrows, Delete, Home, End, Shift+Insert...) and the field's context
// menu are left alone, and so is Tab, which moves the focus. Text an input method composes is
// filtered the same way, character by character.
class KeyFilter : public QObject {
    Q_OBJECT

  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
