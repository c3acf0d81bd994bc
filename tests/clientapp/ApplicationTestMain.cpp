// Runs the application tests without a QApplication of its own: every test makes
// (and destroys) the client's application object itself. Defining main() here keeps
// the shared test main out of this executable.
#include "support/TTestProcessEnvironment.h"

#include <QtGlobal>
#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const quarn::testsupport::TTestProcessEnvironment environment;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
