#pragma once

#include <QStringList>

namespace screwjack::ui {

// Captions of the items of one menu level, in menu order, with an accelerator marked ('&') in
// each: the first character that is a letter A to Z or a digit (compared in upper case) not
// yet taken by an earlier item. Empty captions (separators) stay empty and take no letter.
QStringList WithAccelerators(const QStringList& captions);

} // namespace screwjack::ui
