/*
 * Installs the crash handler into a temporary directory and checks the metadata it would report.
 */
#include "reporting/CrashHandlerInstallation.h"
#include "support/TTemporaryInstallation.h"

#include <QSysInfo>
#include <gtest/gtest.h>

TEST(CrashHandlerInstallation, InstallsWithTheClientVersionAndTheMachineFacts)
{
    quarn::testsupport::TTemporaryInstallation installation;
    shared::TCrashHandler handler;
    quarn::reporting::installCrashHandler(installation.path("crashdump"), 3, handler);

    EXPECT_TRUE(handler.isInstalled());
    // The whole set is compared, so an extra entry fails too. The machine's own values are queried
    // here, which lets the test run anywhere.
    const shared::TCrashReportData::TEntries expected {
        { "EngineID", "3" },
        { "HardwareID", shared::getMachineId() },
        { "OperatingSystem", QSysInfo::prettyProductName() },
        { "ProductName", "Quarn Client" },
        { "Version", "13.11.12985" },
    };
    EXPECT_EQ(handler.getMetadata().entries(), expected);
}
