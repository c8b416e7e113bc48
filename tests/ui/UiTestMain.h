#pragma once

#include "Application.h"
#include "Fonts.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// A QTest main that runs under the program's own application object and fonts, so failures
// take the program's road to the error box. The user's settings go to a folder of the test's
// own: a window's place kept by one test run does not move another's.
#define SCREWJACK_UI_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char** argv) {                                                              \
        screwjack::ui::Application application(argc, argv);                                        \
        screwjack::ui::SetUpFonts(screwjack::ui::DefaultFontFolder());                             \
        const QTemporaryDir settingsFolder;                                                        \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
