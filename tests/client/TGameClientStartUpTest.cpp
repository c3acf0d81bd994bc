// The game client's initialisation: the order of its stages, the checked getters, the spritesheet cache size, sound
// probing, the highlight pulse, asset loading up to the main window set-up and the hand-over to the launcher.
#include "TGameClientTestSupport.h"

#include "appearances/TMissileEffectInstance.h"
#include "assets/TAsset.h"
#include "assets/TAssetManager.h"
#include "config/SoundEngineState.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "effects/TNumericalEffect.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "game/TTraderStorage.h"
#include "input/IGameAction.h"
#include "protobuf/records_common.pb.h"
#include "renderer/HighlightPulse.h"
#include "renderer/QmlContextProperties.h"
#include "shared/QuarnInstallationNames.h"
#include "sound/SoundAvailability.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sound/TActiveSoundPlayer.h"
#include "sound/TSoundController.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/TSoundManager.h"
#include "sound/TSoundPlayerManager.h"
#include "sprites/TSpritesheetCache.h"
#include "support/EventLoopWait.h"
#include "support/TLogMessageCollector.h"
#include "syntheticassets/TSyntheticAssetSet.h"
#include "syntheticassets/TSyntheticInstallation.h"

#include <QFile>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace quarn::client::tests {
namespace {

using quarn::testsupport::waitUntil;

// Reads from the engine's root context. A name that was not set gives an invalid QVariant, which
// converts to a null pointer, so null here stands for "not registered" as well as for a property
// holding no QObject.
QObject* startUpContextObject(QQmlEngine& engine, const QString& name)
{
    return engine.rootContext()->contextProperty(name).value<QObject*>();
}

TEST(GameClientStartUp, StagesRunOnceInTheirOrderAndThenInitialisedIsEmitted)
{
    TGameClientTestBench bench;
    TTestGameClient& client = bench.makeClient();
    // The getters run before any stage. Each entry pairs a call with the exact text of its
    // exception, so rewording a message breaks this test.
    const struct {
        std::function<void()> get;
        const char* text;
    } getters[] = {
        { [&] { client.getAssetManager(); }, "m_pAssetManager was not initialized yet" },
        { [&] { client.getAppearancesManager(); }, "m_pAppearancesManager was not initialized yet" },
        { [&] { client.getAppearanceInstanceFactory(); }, "m_pAppearanceInstanceFactory was not initialized yet" },
        { [&] { client.getGameActionRouter(); }, "m_pGameActionRouter was not initialized yet" },
        { [&] { client.getTraderStorage(); }, "m_pTraderStorage was not initialized yet" },
    };
    for (const auto& getter : getters) {
        try {
            getter.get();
            // Reached only when the getter returned normally. ADD_FAILURE does not throw, so the
            // loop goes on and one run reports each getter that lacks its check. An exception of a
            // type not derived from std::logic_error is not caught here and fails the test at
            // once.
            ADD_FAILURE() << "no exception for " << getter.text;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), getter.text);
        }
    }

    // The spy has to exist before initialize(), because the signal is counted right after that
    // call without a turn of the event loop in the test.
    QSignalSpy initialized(&client, &TGameClientBase::initialized);
    client.initialize(0);
    // The comparison covers order and number together: a stage that is skipped, repeated or moved
    // makes the lists differ. A new recorded stage has to be added here at its place.
    EXPECT_EQ(client.stages,
        QStringList({ "data storages", "sound", "client services", "assets", "sprite resolver",
            "appearance instance factory" }));
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_NO_THROW(client.getAssetManager());
    EXPECT_NO_THROW(client.getAppearanceInstanceFactory());
    EXPECT_NO_THROW(client.getGameActionRouter());

    for (const QString& property : { qmlcomponents::textCopyControllerProperty, qmlcomponents::appearanceTypeHelperProperty,
             qmlcomponents::resourceSpritesManagerProperty, qmlcomponents::appearanceInstanceGenericStorageManagerProperty,
             qmlcomponents::minimapManagerProperty })
        EXPECT_NE(startUpContextObject(*bench.engine, property), nullptr) << property.toStdString();
    // The texture provider needs the main window.
    EXPECT_EQ(startUpContextObject(*bench.engine, qmlcomponents::spriteTextureProviderProperty), nullptr);
}

TEST(GameClientStartUp, MainWindowCompletesTheServicesOnlyWhenThereIsOne)
{
    TGameClientTestBench bench;
    TTestGameClient& client = bench.makeClient();
    client.initialize(0);
    QSignalSpy mainWindowInitialized(&client, &TGameClientBase::mainWindowInitialized);
    // A null window is accepted but must not count as the set-up: no signal is emitted and the
    // texture provider stays unregistered, so a real window can still complete the services later.
    client.setMainWindow(nullptr);
    EXPECT_EQ(mainWindowInitialized.count(), 0);
    EXPECT_EQ(startUpContextObject(*bench.engine, qmlcomponents::spriteTextureProviderProperty), nullptr);

    // Declared after the bench, so it is destroyed before it. The reset to null at the end of the
    // test keeps the client from holding a pointer to a window that is gone.
    QQuickWindow window;
    client.setMainWindow(&window);
    EXPECT_EQ(client.getMainWindow(), &window);
    EXPECT_EQ(mainWindowInitialized.count(), 1);
    EXPECT_NE(startUpContextObject(*bench.engine, qmlcomponents::spriteTextureProviderProperty), nullptr);
    client.setMainWindow(nullptr);
}

TEST(GameClientStartUp, SpritesheetCacheFollowsTheMachinesMemoryAndTheConfiguration)
{
    // Capacity does not grow in proportion to memory. 16 GiB is about 23 times 700 MiB, yet 910 is
    // less than one and a half times 622; going down to 256 MiB, memory falls to about 37 percent
    // but capacity only to 350, about 56 percent.
    const struct {
        const char* name;
        // In bytes: quint64(16) << 30 is 17179869184. The cast comes before the shift because the
        // result does not fit a 32-bit int.
        quint64 memory;
        // Null means that no config.ini is written, so the capacity follows from memory alone. The
        // last case sets 1 on a machine with 16 GiB and gets 2: the configured value replaces the
        // computed 910 and is then raised to the minimum.
        const char* configuredSize;
        uint32_t expected;
    } cases[] = {
        { "16 GiB", quint64(16) << 30, nullptr, 910 },
        { "700 MiB", quint64(700) << 20, nullptr, 622 },
        { "256 MiB", quint64(256) << 20, nullptr, 350 },
        { "configured below the minimum", quint64(16) << 30, "1", 2 },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Made anew for each case, so that the configuration written for one case cannot reach
        // another.
        TGameClientTestBench bench;
        if (testCase.configuredSize)
            bench.installation.writeFile(
                "conf/config.ini", QByteArray("[GRAPHICS]\nspritesheetCacheSize=") + testCase.configuredSize + "\n");
        TTestGameClient& client = bench.makeClient();
        // Has to be set before the data storages are initialised, as the capacity is read straight
        // after that single stage. The other stages are not needed here.
        client.physicalMemory = testCase.memory;
        client.initializeDataStorages();
        EXPECT_EQ(client.getSpritesheetCacheCapacity(), testCase.expected);
    }
}

TEST(GameClientStartUp, TheConfiguredEffectTimesBecomeTheProcessWideValues)
{
    // They stay process-wide after the client: the defaults come back for the tests after this one.
    struct TDefaultsAfterwards {
        // Runs when the test's scope is left, also after a failed check or an exception. The
        // object is declared before the bench and therefore destroyed after it, so nothing the
        // bench tears down can overwrite the restored defaults.
        ~TDefaultsAfterwards()
        {
            appearances::TMissileEffectInstance::setFlyDelay(150);
            effects::TNumericalEffect::setDurations(1000, 100);
        }
    } defaultsAfterwards;
    TGameClientTestBench bench;
    // All three values differ from the defaults of 150, 1000 and 100, so a setting that is not
    // passed on shows up in the checks below.
    bench.installation.writeFile("conf/config.ini",
        "[GRAPHICS]\nmissileFlyDelayMsec=90\nnumericalEffectDisplayDurationMsec=700\n"
        "numericalEffectMergeDurationMsec=40\n");
    TTestGameClient& client = bench.makeClient();
    client.initialize(0);

    EXPECT_EQ(appearances::TMissileEffectInstance::getFlyDelay(), 90);
    const QColor red(Qt::red);
    // Created at 1000 with a configured display time of 700, it ends at 1700: still there at 1650,
    // finished at 1750. With the default of 1000 it would last until 2000 and the second check
    // would fail.
    effects::TNumericalEffect number({ 100, 100, 7 }, 12, red, 1000);
    number.advance(1650);
    EXPECT_FALSE(number.isFinished());
    number.advance(1750);
    EXPECT_TRUE(number.isFinished());
    // Position and colour are equal in both candidates, so only the time decides. With a merge
    // time of 40, a number 39 later merges and one 60 later does not; the default of 100 would
    // accept both. Having finished does not stop the number from merging.
    EXPECT_TRUE(number.canMergeWith(effects::TNumericalEffect({ 100, 100, 7 }, 3, red, 1039)));
    EXPECT_FALSE(number.canMergeWith(effects::TNumericalEffect({ 100, 100, 7 }, 3, red, 1060)));
}

TEST(GameClientStartUp, HighlightPulseFollowsTheFrameTime)
{
    TGameClientTestBench bench;
    TTestGameClient& client = bench.makeClient();
    // Before any stage ran: nothing else is advanced.
    client.onUpdateWithTimestamp(::shared::TMilliseconds { 0 });
    // The alpha is read through a free function, not through the client, so the frame update is
    // what has to publish it. It also has to cope with members that no stage has created yet.
    EXPECT_FLOAT_EQ(renderer::highlightPulseAlpha(), 0.4875f);
    client.onUpdateWithTimestamp(::shared::TMilliseconds { 157 });
    // The alpha rises by 0.1125 within 157 ms. The tolerance is wider than in the check before
    // because the expected 0.6 is rounded.
    EXPECT_NEAR(renderer::highlightPulseAlpha(), 0.6f, 0.0001f);
}

TEST(GameClientStartUp, SoundIsAvailableWhenTheDefaultDeviceOpens)
{
    // The flag belongs to the process, not to the client. A test that opened the device earlier
    // may have left it true, and the check after initializeSound() would then fail.
    config::setSoundEngineInitialized(false);
    TGameClientTestBench bench;
    TTestGameClient& client = bench.makeClient();
    client.initializeSound();
    // The stage on the start-up path opens no device.
    EXPECT_FALSE(config::isSoundEngineInitialized());
    EXPECT_FALSE(client.getSoundController());
    EXPECT_FALSE(client.soundPlayers());

    client.startSoundEngine();
    // The device opens asynchronously, so the controller appears some time after the call. ASSERT
    // ends the test on a timeout, before the player slots are reached through a pointer that may
    // be null.
    ASSERT_TRUE(waitUntil([&] { return client.getSoundController() != nullptr; }));
    EXPECT_TRUE(config::isSoundEngineInitialized());
    EXPECT_EQ(client.soundPlayers()->playerSlots().size(), 64u);
    // It starts once.
    const auto controller = client.getSoundController();
    // Both calls have to leave a running engine alone. The events are processed afterwards so that
    // a second start finishing late would have replaced the controller before the comparison.
    client.startSoundEngine();
    client.finishSoundEngineStart();
    QCoreApplication::processEvents();
    EXPECT_EQ(client.getSoundController(), controller);
}

TEST(GameClientStartUp, FinishingTheSoundEngineStartWaitsForTheDevice)
{
    TGameClientTestBench bench;
    TTestGameClient& client = bench.makeClient();
    // This stage alone gives finishSoundEngineStart() nothing to wait for: it has to return
    // without blocking and without creating a controller.
    client.initializeSound();
    // Nothing is under way yet.
    client.finishSoundEngineStart();
    EXPECT_FALSE(client.getSoundController());
    client.startSoundEngine();
    // Without a turn of the event loop, as a session made at once would need it.
    client.finishSoundEngineStart();
    // Checked directly and not through waitUntil, which could hide a controller that only arrives
    // with later events.
    EXPECT_TRUE(client.getSoundController());
}

// Fixture for the tests that need asset files. The client is left to each test body, so that files
// can first be added to or removed from the installation that it will read.
class GameClientAssetStartUp : public ::testing::Test {
protected:
    // GoogleTest creates a new fixture for each test and calls this after the bench is
    // constructed, so each test starts from a complete set of files, whatever another test
    // removed.
    void SetUp() override
    {
        syntheticassets::TSyntheticInstallation::writeTo(bench.installation.basePath());
    }

    TGameClientTestBench bench;
};

TEST_F(GameClientAssetStartUp, MainWindowIsSetUpOnceWithoutWaitingForAssetsAndCompletionPlaysTheStartSound)
{
    // An installation may lack a file: this one lacks a sub-area's mask.
    const QString mask
        = QStringLiteral("assets/%1").arg(syntheticassets::TSyntheticAssetSet::RemovableMapPictureFileName);
    ASSERT_TRUE(QFile::remove(bench.installation.path(mask)));
    testsupport::TLogMessageCollector critical;
    TTestGameClient& client = bench.makeClient();
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&client, &TGameClient::publishGameAction,
        [&](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    client.initialize(0);
    // The timers are looked up by object name, so renaming them in the client breaks these tests.
    // Timeouts are delivered by the event loop, which is why a spy attached after initialize() can
    // still see the first one.
    auto* mainWindowTimer = client.findChild<QTimer*>("mainWindowTimer");
    auto* sessionPollTimer = client.findChild<QTimer*>("sessionPollTimer");
    ASSERT_NE(mainWindowTimer, nullptr);
    ASSERT_NE(sessionPollTimer, nullptr);
    QSignalSpy mainWindowSetUp(mainWindowTimer, &QTimer::timeout);

    // The start screen comes first; the appearances then start the session polling.
    ASSERT_TRUE(waitUntil([&] { return mainWindowSetUp.count() == 1; }, 20000));
    ASSERT_TRUE(waitUntil([&] { return sessionPollTimer->isActive(); }, 20000));
    EXPECT_EQ(sessionPollTimer->interval(), 50);
    EXPECT_EQ(sessionPollTimer->timerType(), Qt::PreciseTimer);
    // The set-up announces the start screen; completing the assets plays the start sound.
    const auto soundsOfKind = [&](size_t kind) {
        size_t count = 0;
        for (const auto& action : published)
            if (const auto* trigger = dynamic_cast<const sound::TGameActionSoundTrigger*>(action.get()))
                count += trigger->getSoundTriggerData().index() == kind ? 1 : 0;
        return count;
    };
    // The trigger with index 1 is the later of the two. Once it is there, the asset manager must
    // already be COMPLETE and the trigger with index 0 already published, so neither gets a wait
    // of its own.
    ASSERT_TRUE(waitUntil([&] { return soundsOfKind(1) == 1; }, 20000));
    EXPECT_EQ(client.getAssetManager()->getState(), assets::TAssetManager::COMPLETE);
    EXPECT_EQ(soundsOfKind(0), 1u);
    EXPECT_EQ(published.size(), 2u);
    // The appearances' trade data reached the trader storage.
    EXPECT_EQ(client.getTraderStorage()->getObjectTypesBoughtBy(QStringLiteral("Synthetic Trader")).count(2854), 1u);
    // The static data filled the cyclopedia's tables, the map asset its static map data, whose masks come back
    // through the sprite resolver.
    const auto mapData = client.getCyclopediaMapStaticDataStorage();
    EXPECT_EQ(cyclopedia::getStaticHouseData(10001).name, "Market Street 1");
    protobuf::protocol::MapFields guildHallFields;
    // The area's fields are kept as a serialised MapFields message. The local copy keeps the bytes
    // alive while the parser reads them through a raw pointer.
    const QByteArray guildHallBytes = cyclopedia::getHouseMapArea(10002).fieldData;
    ASSERT_TRUE(guildHallFields.ParseFromArray(guildHallBytes.constData(), guildHallBytes.size()));
    EXPECT_EQ(guildHallFields.fields_size(), 36) << "a row of each of three floors";
    ASSERT_TRUE(cyclopedia::findStaticAchievement(2));
    EXPECT_EQ(cyclopedia::getStaticQuestIds(), (std::vector<uint32_t> { 1, 2 }));
    EXPECT_EQ(mapData->getAreaName(1), "Mainland");
    EXPECT_EQ(mapData->getAreaIdOfSubArea(11), 1);
    // Masks arrive after the asset state is COMPLETE, hence the wait. It also gives the next check
    // its meaning: a sub-area whose mask is not loaded yet would answer false for the transparent
    // corner as well.
    EXPECT_TRUE(waitUntil([&] { return mapData->isCoordinateInSubArea(10, { 32022, 31022, 7 }); }, 20000));
    EXPECT_FALSE(mapData->isCoordinateInSubArea(10, { 31990, 30990, 7 })) << "the mask's transparent corner";
    // The lacking mask is named in the log, its sub-area has no shape, and start-up completed.
    const QString missingMask = QString("Map picture '%1' could not be loaded")
                                    .arg(syntheticassets::TSyntheticAssetSet::RemovableMapPictureFileName);
    // Exactly one message may name the mask, so repeated attempts that log again are noticed.
    // Waiting for it also shows that loading was tried and failed before the sub-area's missing
    // shape is checked.
    EXPECT_TRUE(waitUntil([&] { return critical.messages().filter(missingMask).size() == 1; }, 20000));
    EXPECT_EQ(client.getAssetManager()->getState(), assets::TAssetManager::COMPLETE);
    EXPECT_FALSE(mapData->isCoordinateInSubArea(12, { 31806, 30806, 7 }));

    // Another appearances asset does not set the main window up again.
    emit client.getAssetManager()->assetDataAccessible(assets::TAsset(assets::ASSET_TYPE_APPEARANCES, "again"), nullptr);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindowSetUp.count(), 1);
    // A missing mask is only logged. It neither closes the client nor leaves the marker that
    // requests a patch, unlike a corrupted spritesheet.
    EXPECT_EQ(readyToClose.count(), 0);
    EXPECT_FALSE(QFile::exists(bench.installation.path(quarn::shared::forcePatchMarkerFileName)));
}

TEST_F(GameClientAssetStartUp, TheAudioDeviceOpensAfterTheStartScreenAndTheTitleMusicStillPlays)
{
    config::setSoundEngineInitialized(false);
    TTestGameClient& client = bench.makeClient();
    client.initialize(0);
    EXPECT_FALSE(config::isSoundEngineInitialized());
    QSignalSpy decoded(client.soundManager().get(), &sound::TSoundManager::playableSoundsChanged);
    // Right after the start screen was set up: no device, no controller, and no sound file arrived or decoded.
    struct {
        // The other members start with the very values expected below. Without this flag a
        // snapshot that was never taken would pass the checks.
        bool seen = false;
        bool controller = false;
        assets::TAssetManager::EAssetManagerState assets = assets::TAssetManager::INITIAL;
        int decoded = 0;
    } atSetUp;
    // The state is captured inside the timeout, because more events may have run by the time
    // waitUntil returns. Qt calls slots in the order of their connection, so this one follows
    // those connected during initialize().
    QObject::connect(client.findChild<QTimer*>("mainWindowTimer"), &QTimer::timeout, [&] {
        atSetUp = { true, client.getSoundController() != nullptr, client.getAssetManager()->getState(),
            decoded.count() };
    });
    ASSERT_TRUE(waitUntil([&] { return atSetUp.seen; }, 20000));
    EXPECT_FALSE(atSetUp.controller);
    EXPECT_EQ(atSetUp.assets, assets::TAssetManager::INITIAL);
    EXPECT_EQ(atSetUp.decoded, 0);

    // The test does not call startSoundEngine() itself: the client has to start the device on its
    // own once the start screen is up.
    ASSERT_TRUE(waitUntil([&] { return client.getSoundController() != nullptr; }, 20000));
    EXPECT_TRUE(config::isSoundEngineInitialized());
    // The title screen was announced before the controller existed; its music plays all the same.
    const sound::TActiveSoundPlayer& music = client.getSoundController()->music().player();
    EXPECT_TRUE(waitUntil([&] { return music.currentSoundId() == 7 && music.isPlaying(); }, 20000));
    // The sound files the catalogue keeps decoded are decoded once they arrive.
    EXPECT_TRUE(waitUntil([&] { return decoded.count() > 0; }, 20000));
}

TEST_F(GameClientAssetStartUp, ForcePatchHandsOverToTheLauncherWithoutLoadingAssets)
{
    // The marker is empty; its presence is enough. It has to be written before initialize(), where
    // the decision to hand over is taken.
    bench.installation.writeFile(quarn::shared::forcePatchMarkerFileName, {});
    bench.installLauncher();
    TTestGameClient& client = bench.makeClient();
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    client.initialize(0);
    // The request to close comes within initialize(), before any turn of the event loop in the
    // test, and the assets remain untouched.
    EXPECT_EQ(readyToClose.count(), 1);
    EXPECT_EQ(client.getAssetManager()->getState(), assets::TAssetManager::INITIAL);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(bench.installation.path("launcher.args")); }));
    // The arguments file may exist before it is completely written, so the test waits for its
    // existence first and then for both entries. The access to the first entry depends on that.
    ASSERT_TRUE(waitUntil([&] { return bench.launcherArguments().size() == 2; }));
    EXPECT_EQ(bench.launcherArguments()[0], "--patch");
}

TEST_F(GameClientAssetStartUp, ForcePatchWithoutALauncherShowsWhyAndStillLoadsTheAssets)
{
    bench.installation.writeFile(quarn::shared::forcePatchMarkerFileName, {});
    TTestGameClient& client = bench.makeClient();
    QSignalSpy errors(&client, &TGameClient::showErrorAsPopupAndCriticalLog);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    client.initialize(0);
    // The error is raised during initialize(). ASSERT protects the access to the first emission's
    // first argument below.
    ASSERT_EQ(errors.count(), 1);
    EXPECT_EQ(errors[0][0].toString(), "launcher_start_failed");
    auto* mainWindowTimer = client.findChild<QTimer*>("mainWindowTimer");
    QSignalSpy mainWindowSetUp(mainWindowTimer, &QTimer::timeout);
    // A failed hand-over must not end the start-up: the start screen still appears and no request
    // to close is made.
    EXPECT_TRUE(waitUntil([&] { return mainWindowSetUp.count() == 1; }, 20000));
    EXPECT_EQ(readyToClose.count(), 0);
}

TEST_F(GameClientAssetStartUp, ForcePatchWithUpToDateFilesGoesOnWithThePendingText)
{
    bench.installation.writeFile(quarn::shared::forcePatchMarkerFileName, {});
    bench.installLauncher();
    TTestGameClient& client = bench.makeClient();
    // Has to be set before initialize(). The launcher is installed as well, so the missing
    // arguments file below shows that the client chose not to start it, not that it could not.
    client.setPackageIsUpToDate(true);
    QSignalSpy readyToClose(&client, &TGameClient::clientReadyToClose);
    client.initialize(0);
    auto* mainWindowTimer = client.findChild<QTimer*>("mainWindowTimer");
    QSignalSpy mainWindowSetUp(mainWindowTimer, &QTimer::timeout);
    EXPECT_TRUE(waitUntil([&] { return mainWindowSetUp.count() == 1; }));
    // This case leaves its text pending for the start screen path instead of closing. The assets
    // are still INITIAL after the main window was set up.
    EXPECT_EQ(client.getPendingErrorText(), "launcher_start_pointless_due_to_files_uptodate");
    EXPECT_EQ(client.getAssetManager()->getState(), assets::TAssetManager::INITIAL);
    EXPECT_EQ(readyToClose.count(), 0);
    EXPECT_FALSE(QFile::exists(bench.installation.path("launcher.args")));
    // Going on does not use up the marker, so the request for a patch is still on disk after this
    // start.
    EXPECT_TRUE(QFile::exists(bench.installation.path(quarn::shared::forcePatchMarkerFileName)));
}

TEST(GameClientStartUp, ACorruptedSpritesheetTellsThePlayerAndMarksTheInstallationForPatching)
{
    TGameClientTestBench bench;
    TTestGameClient& client = bench.makeClient();
    client.initialize(0);
    // Connected after initialize(), since getGameActionRouter() throws before the router exists.
    // The types are collected as the actions are routed, and both must have arrived when the
    // handler returns.
    std::vector<int> routed;
    QObject::connect(client.getGameActionRouter()->getInternalRouter(),
        &game::TInternalGameActionRouter::publishGameActionInternal,
        [&](std::shared_ptr<input::IGameAction> action) { routed.push_back(action->getType()); });
    client.onSpritesheetUncompressFailed(QStringLiteral("sprites-1-1.png"));
    EXPECT_EQ(routed.size(), 2u);
    // This is the same marker that the forced patch tests write by hand, so the next start finds
    // it and takes that path.
    EXPECT_TRUE(QFile::exists(bench.installation.path(quarn::shared::forcePatchMarkerFileName)));
}

} // namespace
} // namespace quarn::client::tests
