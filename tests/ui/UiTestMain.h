#pragma once

#include "Application.h"
#include "Fonts.h"

#include <QTest>

// A QTest main that runs under the program's own application object and fonts, so failures
// take the program's road to the error box.
#define SCREWJACK_UI_TEST_MAIN(TestClass)                                                          \
    int main(int argc, char** argv) {                                                              \
        screwjack::ui::Application application(argc, argv);                                        \
        screwjack::ui::SetUpFonts(screwjack::ui::DefaultFontFolder());                             \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
