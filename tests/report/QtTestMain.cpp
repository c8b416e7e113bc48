#include <QApplication>

#include <gtest/gtest.h>

// The report view and the printer need an application object; without a display the tests use
// Qt's offscreen platform (also while CTest lists them).
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
