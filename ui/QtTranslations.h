#pragma once

namespace screwjack::ui {

// Qt's own dialogs (save, print, message box buttons) speak Polish like the rest of the program,
// whatever the user's locale: loads Qt's Polish translation when it is installed.
void InstallPolishQtTranslations();

} // namespace screwjack::ui
