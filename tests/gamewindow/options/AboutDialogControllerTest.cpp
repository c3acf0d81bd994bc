// The About dialog of the options with the installation's licence texts.
#include "gamewindow/options/TAboutDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogs/TEditTextController.h"
#include "shared/QuarnInstallationNames.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TAboutDialogController;

TEST(AboutDialog, TheOperatingSystemKindNamesItsText)
{
    const struct {
        int kind;
        QString expected;
    } cases[] = { { 1, qtTrId("aboutdialog_windows") }, { 2, qtTrId("aboutdialog_macosx") },
        { 3, qtTrId("aboutdialog_linux") }, { 0, QString() }, { 4, QString() } };
    for (const auto& testCase : cases)
        EXPECT_EQ(TAboutDialogController::operatingSystemNameOf(testCase.kind), testCase.expected) << testCase.kind;
}

TEST(AboutDialog, ShowsTheVersionOpensTheHomePageAndTheLicenceTexts)
{
    // The licence texts' dialog shows the object picture through the module's types.
    client::registerQmlComponentTypes();
    testsupport::TIdTranslator translator;
    testsupport::TLogMessageCollector warnings({ QtWarningMsg, QtCriticalMsg });
    testsupport::TTemporaryInstallation installation;
    auto files = std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    installation.writeFile(
        QDir(installation.basePath()).relativeFilePath(files->getLicencesDirectory().filePath("a.txt")),
        "Licence of the sound library");
    QQmlEngine engine;
    QQuickItem parent;
    TAboutDialogController about(&engine, &parent, files);
    std::vector<int> published;
    QObject::connect(&about, &TAboutDialogController::publishGameAction,
        [&published](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action->getType()); });

    EXPECT_EQ(about.quarnVersion(), quarn::shared::clientVersion + "." + quarn::shared::buildNumber);
    about.showDialog();
    QPointer<QQuickItem> first = about.getQmlItem();
    about.showDialog();
    QCoreApplication::processEvents();
    ASSERT_TRUE(about.getQmlItem());
    EXPECT_NE(about.getQmlItem(), first.data()) << "shown anew";

    about.requestOpenWebsite();
    EXPECT_EQ(published, std::vector<int> { 175 });
    about.requestShowLicensesDialog();
    const gamewindow::TEditTextUIData& licences = about.licencesDialog().uiData();
    EXPECT_TRUE(licences.editText.contains("Licence of the sound library"));
    EXPECT_FALSE(licences.textIsEditable);
    about.requestClose();
    EXPECT_FALSE(about.getQmlItem());
    EXPECT_FALSE(about.licencesDialog().getQmlItem());
    EXPECT_EQ(warnings.text(), QString());
}
