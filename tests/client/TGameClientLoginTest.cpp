// The game client's way from the login mask into the world, against the local test world's login service and
// game server: the login flow, character selection, the connecting dialog, the live session and the game screen.
#include "TGameClientTestSupport.h"

#include "TTestWorldDescription.h"
#include "TTestWorldServer.h"
#include "appearances/ColorTables.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "authentication/weblogin/TAuthenticationProcessController.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TGameActionChatChannel.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/text/TTextStorage.h"
#include "config/TClientOptions.h"
#include "container/TContainerStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "creatures/TCreature.h"
#include "game/TGameActionRouter.h"
#include "game/TPlayerData.h"
#include "gamesession/TGameserverGameSession.h"
#include "gamewindow/login/TCharacterInformationModelData.h"
#include "gamewindow/login/TCharacterSelectionController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/records/TOutfitQMLInformation.h"
#include "input/TGameActionChangeCharacter.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionOpenInNewWindow.h"
#include "input/TGameActionQuitGame.h"
#include "input/TGameActionTryToEquip.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "screenshot/TScreenshotManager.h"
#include "shared/TextFormatters.h"
#include "sound/TGameActionSendChatMessageWithChannelID.h"
#include "sound/TGameActionSendChatMessageWithRecipient.h"
#include "sound/TGameActionSendChatMessageWithSpeechVolume.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QFile>

#include <gtest/gtest.h>
#include "QuarnBuildPaths.h"

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;

// Distinct enough that finding it in the log cannot be chance.
const QString accountPassword = QStringLiteral("Wick-and-Tallow-5521");

// The built-in test world, its accounts with `accountPassword`.
QByteArray builtInTestWorld()
{
    // The path is put together at compile time from the source directory, so the test does not
    // depend on the directory it is started from.
    QFile file(QStringLiteral(QUARN_SOURCE_DIR "/tools/testworld/world.json"));
    // This is a non-fatal check because the function returns a value, and the fatal kind can only
    // be used in functions returning void.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    // Replaces every account's password at once. The match is on the exact text, spacing included:
    // a reformatted file would match nothing, and the logins below would then be turned down.
    return file.readAll().replace("\"password\": \"quarn\"", "\"password\": \"" + accountPassword.toUtf8() + "\"");
}

// Joins a client that makes real sessions to a test world inside the same process. The world's log
// is collected line by line, and the longer waits print it when they time out.
class GameClientLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        syntheticassets::TSyntheticInstallation::writeTo(bench.installation.basePath());
        QObject::connect(
            &world, &testworld::TTestWorldServer::logged, [this](const QString& line) { worldLog << line; });
        // The login address is known only once the world runs, and the client has to find it in
        // its configuration, so the file is written between the two.
        bench.installation.writeFile("conf/config.ini",
            QStringLiteral("[URLS]\nloginWebService=%1\n").arg(world.loginUrl().toString()).toUtf8());
        client = &bench.makeClient();
        // These tests need sessions that really connect, so this is set before any login can make
        // one.
        client->makeRealSessions = true;
        client->initialize(0);
        ASSERT_TRUE(
            waitUntil([this] { return client->controller<screenshot::TScreenshotManager>() != nullptr; }, 20000));
    }

    // A closed dialog has no QML item and gives an empty caption, which the tests read as no
    // dialog showing.
    QString connectionDialogCaption() const
    {
        QQuickItem* item = client->getConnectionMessageDialog()->getQmlItem();
        return item ? item->property("caption").toString() : QString();
    }

    // The row character selection shows for `name`.
    const gamewindow::TCharacterInformationModelData* selectionRow(const QString& name) const
    {
        // The list holds plain objects, so a row of another type is skipped by the cast, and an
        // unknown name ends in null. The row stays the controller's: tests read it at once and
        // look it up again after the list may have changed.
        for (QObject* row : client->controller<gamewindow::TCharacterSelectionController>()->getCharacterList()) {
            const auto* character = qobject_cast<const gamewindow::TCharacterInformationModelData*>(row);
            if (character && character->getCharacterName() == name)
                return character;
        }
        return nullptr;
    }

    // Logs in through the mask and plays `name` until the game screen shows.
    void enterWorldAs(const QString& name)
    {
        // A fatal failure in here leaves only this helper, not the test that called it. Callers
        // therefore wrap it in ASSERT_NO_FATAL_FAILURE, so that they do not carry on without a
        // session.
        const auto windowController = client->controller<gamewindow::TGameWindowController>();
        const auto selection = client->controller<gamewindow::TCharacterSelectionController>();
        windowController->loginPressed(QStringLiteral("quarn@example.org"), accountPassword);
        // The selection counts as ready when it is on screen and lists both of the account's
        // characters. Choosing a name earlier could miss its row.
        ASSERT_TRUE(
            waitUntil([&] { return selection->getQmlItem() && selection->getCharacterList().size() == 2; }, 20000));
        selection->selectAndConfirmCharacter(name);
        ASSERT_TRUE(waitUntil([&] { return windowController->getGameWindowState() == "INGAME"; }, 30000))
            << worldLog.join('\n').toStdString();
    }

    // Declared ahead of the bench, so the world is running when the client is made and still there
    // while the bench and its client are taken down.
    testworld::TTestWorldServer world { testworld::TTestWorldDescription::fromJson(builtInTestWorld()) };
    QStringList worldLog;
    TGameClientTestBench bench;
    TTestGameClient* client = nullptr;
};

// Watches a greeting and a damage number appear and end again. Nothing moves by itself here: each
// wait draws frames until its condition holds, and those frames also carry the clock forward.
TEST_F(GameClientLogin, TheWorldsTalkAndDamageShowInTheChatAndOnTheMapAndThenGo)
{
    // The frames are only 20 ms apart by the fake clock and come as fast as the waits can run, so
    // the limit is switched off to let each one through.
    bench.clientOptions->setBoolOption(config::EClientOption::FrameRateLimitEnabled, false);
    ASSERT_NO_FATAL_FAILURE(enterWorldAs(QStringLiteral("Tamsin Oakhollow")));
    const auto session = client->getCurrentGameSession();
    const auto texts = session->getTextStorage();
    const auto local = session->getChatChannelStorage()->getLocalChatChannel();
    // Frames come from the window as they do in play, 20 ms apart on the client's clock; the texts and numbers end
    // by that clock.
    const auto frame = [this] {
        bench.clock->advanceMilliseconds(20);
        emit bench.window->afterAnimating();
    };
    // Looks at a stretch of 40 by 40 fields on floor 7 beginning at 980, 980, and returns how many
    // numbers are found there.
    const auto numbersNearby = [&session] {
        return session->getNumericalEffectRenderProvider()
            ->collectNumericalEffects(worldmap::TWorldMapCuboid({ 980, 980, 7 }, { 40, 40, 1 }), 7)
            .size();
    };

    // The chat line and the speech bubble come from the same greeting, and both must be there
    // before either is examined.
    ASSERT_TRUE(waitUntil(
        [&] {
            frame();
            return local->getNumberOfEntries() > 0 && texts->hasSpeechBubbles();
        },
        20000));
    // The entry is copied, so its text can be checked without regard to what the channel does
    // next.
    const chat::TChatEntry line = local->getEntry(local->getFirstEntryID());
    EXPECT_EQ(line.speakerName, "Orla Fenwick");
    EXPECT_TRUE(line.text.startsWith("Welcome to Lanternfall")) << line.text.toStdString();
    // Index 0 is valid because the wait above ended with at least one bubble present.
    EXPECT_EQ(texts->getSpeechBubble(0)->getVolume(), chat::ESpeechVolume::Say);
    ASSERT_TRUE(waitUntil(
        [&] {
            frame();
            return numbersNearby() > 0;
        },
        20000))
        << "the damage event's number rises";
    // The bubble's life is counted in the 20 ms steps of the frame helper, so it ends after a
    // number of frames and not after a real delay.
    ASSERT_TRUE(waitUntil(
        [&] {
            frame();
            return !texts->hasSpeechBubbles();
        },
        20000))
        << "the bubble ends by the session's clock";
    ASSERT_TRUE(waitUntil(
        [&] {
            frame();
            return numbersNearby() == 0;
        },
        20000))
        << "the number ends";
}

// Sends three actions to the world and checks what comes back: opening the backpack, equipping the
// torch and moving some of the coins. Each action waits for the world's answer before the next,
// since it builds on the contents the last one left.
TEST_F(GameClientLogin, TheBackpackOpensAndItsObjectsAreEquippedAndMovedAsTheWorldSays)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldAs(QStringLiteral("Tamsin Oakhollow")));
    const auto session = client->getCurrentGameSession();
    const auto containers = session->getContainerStorage();
    const auto inventory = containers->getInventoryContainer();
    // Goes through the session's own router, the same way in for all three actions of this test.
    const auto publish = [&session](std::shared_ptr<input::IGameAction> action) {
        session->getGameActionRouter()->handleGameAction(std::move(action));
    };
    // An empty slot gives 0, so the waits below can ask for a slot again and again while it is
    // still being filled.
    const auto typeIn = [&inventory](int32_t slot) {
        const container::TContainerObject object = inventory->getObject(slot);
        return object ? object->getAppearanceType().id : 0;
    };
    // Gives 0 for a missing object and for one that does not stack, because the cast is null in
    // both cases.
    const auto countOf = [](const container::TContainerObject& object) {
        const auto* stack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(object.get());
        return stack ? stack->getCount() : 0;
    };
    const auto objectType
        = [](uint16_t typeId) { return std::make_shared<input::TObjectApperanceTypeGameActionContext>(typeId); };
    appearances::TObjectAppearanceInstanceTypeID coins;
    coins.typeId = 3031;

    // The inventory arrives after the game screen shows, so its contents are waited for and not
    // expected at once.
    ASSERT_TRUE(waitUntil([&] { return typeIn(3) == 2854; }, 20000)) << "the world's backpack on the back";
    ASSERT_TRUE(
        waitUntil([&] { return session->getObjectAppearanceInstanceInfoStorage()->getCount(coins) == 490u; }, 20000))
        << "every coin the player carries";

    // The request names the slot and the type of the object in it. The container opens when the
    // world answers, under number 0.
    publish(std::make_shared<input::TGameActionOpenInNewWindow>(
        std::make_shared<input::TLocationInventoryGameActionContext>(3), objectType(2854)));
    ASSERT_TRUE(waitUntil([&] { return containers->getContainer(0) != nullptr; }, 20000))
        << worldLog.join('\n').toStdString();
    const auto backpack = containers->getContainer(0);
    EXPECT_EQ(backpack->getDisplayName(), "Backpack");
    // Three objects, with the torch first. This order matters further down, where the coins move
    // up to the torch's place.
    ASSERT_EQ(backpack->getNumberOfObjects(), 3u);
    EXPECT_EQ(backpack->getObjectAt(0)->getAppearanceType().id, 2921);

    appearances::TObjectAppearanceInstanceTypeID torch;
    torch.typeId = 2921;
    // The torch is named by type alone, without saying where it lies; the world finds it in the
    // backpack and puts it into slot 5.
    publish(std::make_shared<input::TGameActionTryToEquip>(8, torch, false));
    ASSERT_TRUE(waitUntil([&] { return typeIn(5) == 2921; }, 20000)) << worldLog.join('\n').toStdString();
    // Three objects less the torch leaves two, and the stack of 25 coins is now first. The
    // container is fetched from the storage again, so the check reads its present contents.
    ASSERT_EQ(containers->getContainer(0)->getNumberOfObjects(), 2u);
    EXPECT_EQ(countOf(containers->getContainer(0)->getObjectAt(0)), 25);

    // Moves 10 coins from place 0 of container 0 to inventory slot 10. Place 0 is right only
    // because the torch has already gone.
    publish(std::make_shared<input::TGameActionMoveObject>(
        std::make_shared<input::TLocationContainerWithSlotGameActionContext>(0, 0, 0, 0), objectType(3031), 10,
        std::make_shared<input::TLocationInventoryGameActionContext>(10)));
    ASSERT_TRUE(waitUntil([&] { return typeIn(10) == 3031; }, 20000)) << worldLog.join('\n').toStdString();
    EXPECT_EQ(countOf(inventory->getObject(10)), 10);
    // 25 - 10 = 15 coins stay behind. The stack is split and not emptied, so the backpack still
    // holds two objects.
    EXPECT_EQ(countOf(containers->getContainer(0)->getObjectAt(0)), 15);
    EXPECT_EQ(containers->getContainer(0)->getNumberOfObjects(), 2u);
    // The coins only changed places on the player, so the total is the same 490 as at the start.
    EXPECT_EQ(session->getObjectAppearanceInstanceInfoStorage()->getCount(coins), 490u);
}

// Covers three routes of a message: said aloud, sent to a channel by its number and sent to one
// person. The tests look for the line that returns from the world, with the speaker's name in
// front.
TEST_F(GameClientLogin, WhatThePlayerSaysAndWritesComesBackIntoTheRightChannels)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldAs(QStringLiteral("Tamsin Oakhollow")));
    const auto session = client->getCurrentGameSession();
    const auto chat = session->getChatChannelStorage();
    const auto publish = [&session](std::shared_ptr<input::IGameAction> action) {
        session->getGameActionRouter()->handleGameAction(std::move(action));
    };
    // Turns a channel into lines of speaker and text. It runs from the first entry to the one
    // after the last, so an empty channel gives an empty list. The tests search these lists, so
    // other talk in the channel does no harm.
    const auto lines = [](const std::shared_ptr<chat::TChatChannel>& channel) {
        QStringList texts;
        for (chat::TChatEntryID id = channel->getFirstEntryID(); id != channel->getAfterLastEntryID(); ++id)
            texts << channel->getEntry(id).speakerName + ": " + channel->getEntry(id).text;
        return texts;
    };

    ASSERT_TRUE(waitUntil([&] { return chat->getServerLogChannel()->getNumberOfEntries() > 0; }, 20000));
    EXPECT_EQ(chat->getServerLogChannel()->getEntry(0).text, "Welcome to Lanternfall!");

    publish(
        std::make_shared<input::TGameActionSendChatMessageWithSpeechVolume>("evening all", chat::ESpeechVolume::Say));
    ASSERT_TRUE(
        waitUntil([&] { return lines(chat->getLocalChatChannel()).contains("Tamsin Oakhollow: evening all"); }, 20000))
        << lines(chat->getLocalChatChannel()).join('\n').toStdString();

    // Asking for channel 5 does not open it at once: it can be found only after the world has
    // answered.
    publish(std::make_shared<input::TGameActionChatChannel>(43, chat::makeSharedChannelIDChatChannelIdentifier(5, "")));
    ASSERT_TRUE(waitUntil([&] { return chat->findOpenChannelWithID(5) != nullptr; }, 20000)) << "joined on the answer";
    EXPECT_EQ(chat->findOpenChannelWithID(5)->getIdentifier()->getChannelName(), "Trade");
    // Sending waits until the channel is open. The condition and the failure text below both use
    // the found channel without a null check and rely on the assertion above.
    publish(std::make_shared<input::TGameActionSendChatMessageWithChannelID>("oil for sale", 5, false));
    ASSERT_TRUE(waitUntil(
        [&] { return lines(chat->findOpenChannelWithID(5)).contains("Tamsin Oakhollow: oil for sale"); }, 20000))
        << lines(chat->findOpenChannelWithID(5)).join('\n').toStdString();

    // No private channel is open for this person, and both sides of the exchange are looked for in
    // the local chat.
    publish(std::make_shared<input::TGameActionSendChatMessageWithRecipient>(
        "got any oil?", "Wendeline Marsh", "Tamsin Oakhollow", 8, 0));
    ASSERT_TRUE(waitUntil(
        [&] { return lines(chat->getLocalChatChannel()).contains("Wendeline Marsh: Busy at the mill, talk later!"); },
        20000));
    // The own line needs no wait, since the answer to it has already been seen.
    EXPECT_TRUE(lines(chat->getLocalChatChannel()).contains("Tamsin Oakhollow: got any oil?"))
        << "the own private line is kept where the answer goes";
}

TEST_F(GameClientLogin, TheLoginMaskLeadsThroughCharacterSelectionIntoTheWorld)
{
    // Collects debug messages as well as the more serious ones and starts before the login, so the
    // search for secrets at the end covers the whole way in.
    const testsupport::TLogMessageCollector log({ QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg });
    const auto windowController = client->controller<gamewindow::TGameWindowController>();
    const auto selection = client->controller<gamewindow::TCharacterSelectionController>();
    windowController->loginPressed(QStringLiteral("quarn@example.org"), accountPassword);
    ASSERT_TRUE(waitUntil([&] { return selection->getQmlItem() && selection->getCharacterList().size() == 2; }, 20000));
    EXPECT_TRUE(windowController->isAuthenticated());
    // The account is logged in at this point, but a session is made only after a character has
    // been chosen.
    EXPECT_EQ(client->getCurrentGameSession(), nullptr);

    // The caption is noted at the moment the game server login is requested. Comparing the whole
    // list later proves that the dialog was already up then and that the request was made once.
    QStringList captions;
    QObject::connect(client->controller<authentication::TAuthenticationProcessController>(),
        &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin,
        [&] { captions << connectionDialogCaption(); });
    selection->selectAndConfirmCharacter(QStringLiteral("Corvin Ashgrove"));
    ASSERT_TRUE(waitUntil([&] { return windowController->getGameWindowState() == "INGAME"; }, 30000))
        << worldLog.join('\n').toStdString();

    // The connecting dialog stood while the session connected and is gone in the world.
    EXPECT_EQ(captions, QStringList { qtTrId("connecting_caption") });
    // An empty caption means that the dialog has been closed, not that it is showing without a
    // title.
    EXPECT_TRUE(connectionDialogCaption().isEmpty());
    EXPECT_EQ(selection->getQmlItem(), nullptr);
    auto session = std::dynamic_pointer_cast<game::TGameserverGameSession>(client->getCurrentGameSession());
    ASSERT_NE(session, nullptr);
    // The world's own log confirms that the chosen character logged in, independently of what the
    // client believes.
    EXPECT_TRUE(worldLog.contains("login: Corvin Ashgrove")) << worldLog.join('\n').toStdString();
    // The login names the version of the appearances that the content catalogue lists.
    EXPECT_TRUE(worldLog.contains(
        QStringLiteral("login content version: %1").arg(syntheticassets::TSyntheticInstallation::AppearancesVersion)))
        << worldLog.join('\n').toStdString();
    // The character's name is put into the window title; the flow tests check that it is taken out
    // again when the session ends.
    EXPECT_EQ(bench.placeholder->property("windowTitleExtension").toString(), "Corvin Ashgrove");
    EXPECT_FALSE(client->controller<authentication::TAuthenticationProcessController>()->isRunning());

    // Neither the web login nor the game-server login wrote the password or the session key.
    const QString logText = log.text();
    // Guards the checks that follow: an empty log would contain no secrets either and would let
    // them pass without proving anything.
    EXPECT_TRUE(logText.contains("Login web service")) << "the login did write to the log";
    for (const QString& secret : { accountPassword, QStringLiteral("lanternfall-7f3a") })
        EXPECT_FALSE(logText.contains(secret)) << secret.toStdString() << " in\n" << logText.toStdString();
}

// The selection can be opened over a running session, and the session's data must then replace
// what the login service listed. The test compares the same row before and after, field by field.
TEST_F(GameClientLogin, ChangingCharacterShowsTheCharacterAsTheSessionKnowsIt)
{
    const auto selection = client->controller<gamewindow::TCharacterSelectionController>();
    const auto authentication = client->controller<authentication::TAuthenticationProcessController>();
    ASSERT_NO_FATAL_FAILURE(enterWorldAs(QStringLiteral("Corvin Ashgrove")));
    // This row is read before the selection opens again. Later checks look the row up afresh and
    // do not use this pointer.
    const auto* before = selectionRow(QStringLiteral("Corvin Ashgrove"));
    ASSERT_NE(before, nullptr);
    // The login service lists him as a sorcerer in uncoloured clothes; the game server plays him as a knight.
    EXPECT_EQ(before->getVocation(), "Sorcerer");
    const QColor unpainted = appearances::getOutfitColor(0);
    EXPECT_EQ(qobject_cast<gamewindow::TOutfitQMLInformation*>(before->getOutfit())->getHeadColor(), unpainted);

    const auto session = client->getCurrentGameSession();
    ASSERT_NE(session, nullptr);
    // The session hands out only a weak reference to the player. Locking it keeps the creature,
    // and with it the outfit used below, alive to the end of the test.
    const std::shared_ptr<creatures::TCreature> player = session->getPlayerCreature().lock();
    ASSERT_NE(player, nullptr);
    const auto* outfit
        = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(player->getOutfitInstance().get());
    ASSERT_NE(outfit, nullptr) << "the test world dresses players in a customizable outfit";
    const appearances::TOutfitConfiguration look = outfit->getOutfitConfiguration();
    // If the two colours were equal, the comparison after the change would pass even with a row
    // that was never updated.
    ASSERT_NE(appearances::getOutfitColor(look.headColor), unpainted) << "the session's colours differ from the list's";

    // The action is sent through the client's signal, as one from the window would be, and not by
    // calling the selection directly.
    emit client->publishGameAction(std::make_shared<input::TGameActionChangeCharacter>());
    ASSERT_TRUE(waitUntil([&] { return selection->getQmlItem() != nullptr; }, 20000));
    EXPECT_EQ(client->getCurrentGameSession(), session) << "the session runs on behind the selection";
    const auto* after = selectionRow(QStringLiteral("Corvin Ashgrove"));
    ASSERT_NE(after, nullptr);
    // The expected vocation is worked out from the session's data, so the check follows whatever
    // the game server sent.
    EXPECT_EQ(after->getVocation(),
        ::shared::getVocationDisplayName(
            session->getPlayerData()->isBasicDataFlag6Set(), session->getPlayerData()->getVocation()));
    EXPECT_EQ(after->getLevel(), QString::number(session->getPlayerData()->getLevel()));
    const auto* afterOutfit = qobject_cast<gamewindow::TOutfitQMLInformation*>(after->getOutfit());
    EXPECT_EQ(afterOutfit->getId(), outfit->getAppearanceType().id);
    EXPECT_EQ(afterOutfit->getHeadColor(), appearances::getOutfitColor(look.headColor));
    EXPECT_EQ(afterOutfit->getTorsoColor(), appearances::getOutfitColor(look.torsoColor));
    EXPECT_EQ(afterOutfit->getLegsColor(), appearances::getOutfitColor(look.legsColor));
    EXPECT_EQ(afterOutfit->getDetailColor(), appearances::getOutfitColor(look.detailColor));
    // The second character has no session and must keep the values from the login service.
    const auto* other = selectionRow(QStringLiteral("Tamsin Oakhollow"));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getVocation(), "Knight") << "only the session's character follows it";

    // Leaving the selection while the session runs keeps the account logged in.
    selection->onCancelClicked();
    // Cancelling ends the running authentication process but not the login: the password and
    // session key stay, so that another change of character can use them.
    ASSERT_TRUE(waitUntil([&] { return !authentication->isRunning(); }, 10000));
    EXPECT_TRUE(authentication->isAuthenticated());
    EXPECT_EQ(authentication->getLoginCredentials().m_AccountPassword, accountPassword);
    EXPECT_EQ(authentication->getLoginCredentials().m_SessionKey, "lanternfall-7f3a");
}

// Here the session is gone when the list appears, so the client has to carry the character's last
// state over from the session as it ends.
TEST_F(GameClientLogin, AfterALogoutTheCharacterListShowsTheCharacterAsTheSessionLeftHim)
{
    const auto selection = client->controller<gamewindow::TCharacterSelectionController>();
    ASSERT_NO_FATAL_FAILURE(enterWorldAs(QStringLiteral("Corvin Ashgrove")));
    const auto* before = selectionRow(QStringLiteral("Corvin Ashgrove"));
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(before->getVocation(), "Sorcerer") << "the login service's value, before the session";
    const auto session = client->getCurrentGameSession();
    ASSERT_NE(session, nullptr);
    // The vocation, level and head colour are copied out before the logout, since they are to be
    // compared with the list after the session has ended.
    const QString vocation = ::shared::getVocationDisplayName(
        session->getPlayerData()->isBasicDataFlag6Set(), session->getPlayerData()->getVocation());
    // As with the vocation from the login service above, this makes sure that the two sources
    // differ, because otherwise an outdated row would go unnoticed.
    ASSERT_NE(vocation, "Sorcerer") << "the game server plays him otherwise";
    const QString level = QString::number(session->getPlayerData()->getLevel());
    const auto* outfit = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(
        session->getPlayerCreature().lock()->getOutfitInstance().get());
    ASSERT_NE(outfit, nullptr);
    const QColor head = appearances::getOutfitColor(outfit->getOutfitConfiguration().headColor);

    emit client->publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
    // Three things have to come together: the world has ended the session, the client has let go
    // of it and the selection is showing. Reading the row on any one of them alone could be too
    // early.
    ASSERT_TRUE(waitUntil(
        [&] {
            return worldLog.contains("session ended: logged out") && client->getCurrentGameSession() == nullptr
                && selection->getQmlItem() != nullptr;
        },
        20000))
        << worldLog.join('\n').toStdString();
    const auto* after = selectionRow(QStringLiteral("Corvin Ashgrove"));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getVocation(), vocation);
    EXPECT_EQ(after->getLevel(), level);
    EXPECT_EQ(qobject_cast<gamewindow::TOutfitQMLInformation*>(after->getOutfit())->getHeadColor(), head);
}

// Cancels at the earliest moment the dialog allows. The client must drop the new session and show
// the selection again without ever reaching the game screen.
TEST_F(GameClientLogin, CancellingTheConnectionReturnsToCharacterSelection)
{
    const auto selection = client->controller<gamewindow::TCharacterSelectionController>();
    client->controller<gamewindow::TGameWindowController>()->loginPressed(
        QStringLiteral("quarn@example.org"), accountPassword);
    ASSERT_TRUE(waitUntil([&] { return selection->getCharacterList().size() == 2; }, 20000));
    // The dialog's cancel runs before the session has got anywhere.
    QObject::connect(
        client->controller<authentication::TAuthenticationProcessController>(),
        &authentication::TAuthenticationProcessController::requestCharacterGameserverLogin, client,
        [this] { client->getConnectionMessageDialog()->onDialogEscapeKeyPressed(); }, Qt::QueuedConnection);
    // The handler above is queued, so it runs on a later turn of the event loop, after the direct
    // handlers of the same signal have finished. The cancel therefore meets an open dialog and a
    // login that is already under way.
    selection->selectAndConfirmCharacter(QStringLiteral("Tamsin Oakhollow"));
    ASSERT_TRUE(waitUntil(
        [&] { return selection->getQmlItem() != nullptr && client->getCurrentGameSession() == nullptr; }, 20000));
    // An empty caption shows that the dialog has gone together with the connection and does not
    // stay over the selection.
    EXPECT_TRUE(connectionDialogCaption().isEmpty());
    EXPECT_NE(client->controller<gamewindow::TGameWindowController>()->getGameWindowState(), "INGAME");
}

} // namespace
} // namespace quarn::client::tests
