#pragma once

#include <QFont>
#include <QString>

namespace screwjack::ui {

// The window asks for the families "MS Sans Serif" and "Tahoma". Neither is a font Qt finds on
// Linux as installed: Debian's fonts-wine ships a Tahoma in a folder fontconfig does not search,
// and "MS Sans Serif" is a Windows bitmap font. SetUpFonts loads the Tahoma files of fontFolder
// into this process only (nothing in the user's font configuration changes) and makes both
// families resolve to it; where there is no Tahoma, both resolve to DejaVu Sans or, failing
// that, Liberation Sans. Returns the family "MS Sans Serif" now resolves to.
QString SetUpFonts(const QString& fontFolder);

// The folder the program's Tahoma comes from (a build setting).
QString DefaultFontFolder();

// "MS Sans Serif", 13 pixels: the group of fields and the report view.
QFont DialogFont();
// "Tahoma", 13 pixels: the window and the link.
QFont FormFont();

} // namespace screwjack::ui
