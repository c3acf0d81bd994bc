// Runs every test of an executable inside one QApplication, so tests can use
// event loops, timers, sockets and QML.
// Unless told otherwise they run on the offscreen platform with the software scene graph.
#include "support/TTestProcessEnvironment.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    // Tests draw offscreen unless they ask for a real display (CTest sets it for "ui" tests).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The OpenGL scene graph cannot start on the offscreen platform.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    const quarn::testsupport::TTestProcessEnvironment environment;
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
