// The game client's way from the login mask into the world, against the local test world's login service and
// game server: the login flow, character selection, the connecting dialog, the live session and the game screen.
#include "TGameClientTestSupport.h"

#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"
#include "authentication/weblogin/TAuthenticationProcessController.h"
#include "gamesession/TGameserverGameSession.h"
#include "gamewindow/TCharacterSelectionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/TMessageDialogController.h"
#include "support/EventLoopWait.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QFile>

#include <gtest/gtest.h>

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;

QByteArray builtInTestWorld()
{
    QFile file(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

class GameClientLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        syntheticassets::TSyntheticInstallation::writeTo(bench.installation.basePath());
        QObject::connect(
            &world, &testworld::TTestWorldServer::logged, [this](const QString& line) { worldLog << line; });
        bench.installation.writeFile("conf/config.ini",
            QStringLiteral("[URLS]\nloginWebService=%1\n").arg(world.loginUrl().toString()).toUtf8());
        client = &bench.makeClient();
        client->makeRealSessions = true;
        client->initialize(0);
        ASSERT_TRUE(waitUntil([this] { return client->getScreenshotManager() != nullptr; }, 20000));
    }

    QString connectionDialogCaption() const
    {
        QQuickItem* item = client->getConnectionMessageDialog()->getQmlItem();
        return item ? item->property("caption").toString() : QString();
    }

    testworld::TTestWorldServer world { testworld::TTestWorldDescription::fromJson(builtInTestWorld()) };
    QStringList worldLog;
    TGameClientTestBench bench;
    TTestGameClient* client = nullptr;
};

TEST_F(GameClientLogin, TheLoginMaskLeadsThroughCharacterSelectionIntoTheWorld)
{
    const auto windowController = client->getGameWindowController();
    const auto selection = client->getCharacterSelectionController();
    windowController->loginPressed(QStringLiteral("quarn@example.org"), QStringLiteral("quarn"));
    ASSERT_TRUE(waitUntil([&] { return selection->getQmlItem() && selection->getCharacterList().size() == 2; }, 20000));
    EXPECT_TRUE(windowController->isAuthenticated());
    EXPECT_EQ(client->getCurrentGameSession(), nullptr);

    QStringList captions;
    QObject::connect(client->getAuthenticationProcessController().get(),
        &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin,
        [&] { captions << connectionDialogCaption(); });
    selection->selectAndConfirmCharacter(QStringLiteral("Corvin Ashgrove"));
    ASSERT_TRUE(waitUntil([&] { return windowController->getGameWindowState() == "INGAME"; }, 30000))
        << worldLog.join('\n').toStdString();

    // The connecting dialog stood while the session connected and is gone in the world.
    EXPECT_EQ(captions, QStringList { qtTrId("connecting_caption") });
    EXPECT_TRUE(connectionDialogCaption().isEmpty());
    EXPECT_EQ(selection->getQmlItem(), nullptr);
    auto session = std::dynamic_pointer_cast<game::TGameserverGameSession>(client->getCurrentGameSession());
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(worldLog.contains("login: Corvin Ashgrove")) << worldLog.join('\n').toStdString();
    EXPECT_EQ(bench.placeholder->property("windowTitleExtension").toString(), "Corvin Ashgrove");
    EXPECT_FALSE(client->getAuthenticationProcessController()->isRunning());
}

TEST_F(GameClientLogin, CancellingTheConnectionReturnsToCharacterSelection)
{
    const auto selection = client->getCharacterSelectionController();
    client->getGameWindowController()->loginPressed(QStringLiteral("quarn@example.org"), QStringLiteral("quarn"));
    ASSERT_TRUE(waitUntil([&] { return selection->getCharacterList().size() == 2; }, 20000));
    // The dialog's cancel runs before the session has got anywhere.
    QObject::connect(
        client->getAuthenticationProcessController().get(),
        &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin, client,
        [this] { client->getConnectionMessageDialog()->onDialogEscapeKeyPressed(); }, Qt::QueuedConnection);
    selection->selectAndConfirmCharacter(QStringLiteral("Tamsin Oakhollow"));
    ASSERT_TRUE(waitUntil(
        [&] { return selection->getQmlItem() != nullptr && client->getCurrentGameSession() == nullptr; }, 20000));
    EXPECT_TRUE(connectionDialogCaption().isEmpty());
    EXPECT_NE(client->getGameWindowController()->getGameWindowState(), "INGAME");
}

} // namespace
} // namespace quarn::client::tests
