#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace screwjack::ui {

void InstallPolishQtTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Without the translation file (qt6-translations-l10n) the dialogs stay in English.
    if (translator->load(QLocale(QLocale::Polish, QLocale::Poland), "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace screwjack::ui
