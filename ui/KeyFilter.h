#pragma once

#include <QObject>

namespace screwjack::ui {

// Whether a typed character may enter a numeric field: a digit, the comma or backspace.
bool KeyCharacterPasses(QChar character);

// The key rules of the numeric fields. Numbers are written with the decimal comma, so a typed
// point (the main keyboard's or the keypad's decimal key) puts a comma into the field: dropped
// without a sign, as it once was, "0.1" became "01", a value ten times too large.
//
// NumbersOnly, the thirteen filtered fields of the main window: every other character typed
// is dropped unless it passes KeyCharacterPasses, including letters, the minus sign, the blank
// and Enter; so is Ctrl+Backspace, which would delete a word rather than a character. The
// editing shortcuts the field's context menu offers (select all, copy, cut, undo, redo and
// paste, which pastes as the context menu does) work. Keys that type no character (arrows,
// Delete, Home, End, Shift+Insert...) and the context menu are left alone, and so is Tab, which
// moves the focus. Text an input method composes is filtered the same way.
//
// DecimalComma, the analysis window's numeric fields: everything passes, only the point
// becomes a comma.
class KeyFilter : public QObject {
    Q_OBJECT

  public:
    enum class Rule { NumbersOnly, DecimalComma };

    explicit KeyFilter(Rule rule, QObject* parent = nullptr) : QObject(parent), rule_(rule) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Rule rule_;
};

} // namespace screwjack::ui
