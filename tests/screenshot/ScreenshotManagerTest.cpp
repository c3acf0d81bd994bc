// The screenshot manager on an offscreen window: which triggers give a picture, how the pictures
// are named and numbered, and how the backlog joins an event's series.
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionTakeAutomaticScreenshot.h"
#include "input/TGameActionTakeManualScreenshot.h"
#include "screenshot/TScreenshotManager.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "sound/TGameActionSoundTrigger.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "support/TLogMessageCollector.h"
#include "support/TTemporaryInstallation.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quarn {
namespace {
using config::EClientOption;

// 2 March 2024, 14:05:09.123 UTC.
constexpr int64_t screenshotTestClockNanoseconds = 1709388309123LL * 1000000;

// Stands in for the game session by answering only the question of who the player is. The weak
// pointer it hands out is made from its own share, so resetting `player` here makes it empty even
// while the fixture still holds the creature.
class TScreenshotTestSession : public game::IGameSession {
public:
    std::weak_ptr<creatures::TCreature> getPlayerCreature() const override { return player; }
    std::shared_ptr<creatures::TCreature> player;
};

// Drives a real window: a trigger only leaves an event pending, and the handler of the next
// swapped frame asks the manager to grab it. Results come back through `publishGameAction` into
// `published`, so a test triggers, renders frames, waits for the series and then reads the files.
class ScreenshotManagerTest : public ::testing::Test {
protected:
    ScreenshotManagerTest()
    {
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick 2.15
            Rectangle {
                width: 160; height: 100; color: "#102030"
                Item {
                    objectName: "mapWindowPane"; anchors.fill: parent
                    Rectangle { objectName: "mapWindow"; x: 20; y: 10; width: 64; height: 48; color: "#ff8000" }
                }
            })",
            QUrl());
        scene = qobject_cast<QQuickItem*>(component.create());
        window.resize(160, 100);
        // The parent item makes the scene visible in the window, while the QObject parent makes
        // the window its owner. The raw item pointers of the fixture therefore own nothing.
        scene->setParentItem(window.contentItem());
        scene->setParent(&window);
        mapWindowPane = scene->findChild<QQuickItem*>(QStringLiteral("mapWindowPane"));
        mapWindow = scene->findChild<QQuickItem*>(QStringLiteral("mapWindow"));

        for (const EClientOption option : { EClientOption::ScreenshotsAutoScreenshotsEnabled,
                 EClientOption::ScreenshotsLevelUpEnabled, EClientOption::ScreenshotsBossKillEnabled })
            options->setBoolOption(option, true);
        // With the backlog off, a series is a single picture and its file name carries no number.
        // Tests that want a series switch it on themselves.
        options->setBoolOption(EClientOption::ScreenshotsUseBacklog, false);
        options->setBoolOption(EClientOption::ScreenshotsOnlyGameWindow, false);

        manager = std::make_shared<screenshot::TScreenshotManager>(
            options, fileSystem, clock, window.contentItem(), mapWindowPane);
        // `receiver` is the context of both connections, so the handlers run in its thread even
        // when frames are swapped on a render thread. That keeps `published` and `swappedFrames`
        // free of locks.
        QObject::connect(manager.get(), &screenshot::TScreenshotManager::publishGameAction, &receiver,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
        // The game client's part: grab only while the game window shows the game.
        QObject::connect(&window, &QQuickWindow::frameSwapped, &receiver, [this] {
            // Frames are counted before `inGame` is looked at, so `renderFrames` still advances
            // while the game is hidden.
            ++swappedFrames;
            if (inGame)
                manager->takeScreenshotIfEventIsWainting();
        });
        // The session gets its player here but is not given to the manager. A test that expects
        // the character's name in a file must call `setGameSession` first.
        player->setName(QStringLiteral("Ysolde Fernhallow"));
        session->player = player;
        window.show();
        // Waits for a first frame, so that no test triggers a grab on a window that has yet to
        // draw.
        EXPECT_TRUE(testsupport::waitUntil([this] { return window.isExposed() && swappedFrames > 0; }));
    }

    // `published` is declared after `manager` and would be destroyed before it. Releasing the
    // manager here means the handler's target still exists while the manager goes.
    ~ScreenshotManagerTest() override { manager.reset(); }

    void setSceneColour(const char* colour) { scene->setProperty("color", QColor(colour)); }

    // Lets the window draw a few frames, enough for a pending grab to be taken and to finish.
    void renderFrames(int count = 3)
    {
        for (int i = 0; i < count; ++i) {
            const int before = swappedFrames;
            // An unchanged scene draws nothing by itself, so each round asks for a frame;
            // otherwise the wait below would run to its limit.
            window.update();
            // The result is dropped on purpose of the count alone: a frame that does not come in
            // time fails no check here, but shows up in the test's later expectations.
            testsupport::waitUntil([&] { return swappedFrames > before; }, 2000);
        }
    }

    // By the file names expected below, kind 7 is written as LevelUp and kind 4 as BossDefeated.
    void trigger(int kind)
    {
        manager->handleGameAction(std::make_shared<input::TGameActionTakeAutomaticScreenshot>(kind));
    }
    void pressHotkey() { manager->handleGameAction(std::make_shared<input::TGameActionTakeManualScreenshot>()); }

    // A series is written when its confirmation and sound have arrived.
    bool waitForSeries(size_t series)
    {
        // `published` is never cleared, so `series` counts from the start of the test: the second
        // series is complete at four actions. A failed write publishes one action without a sound,
        // so it cannot be awaited this way.
        return testsupport::waitUntil([&] { return published.size() >= 2 * series; });
    }

    QStringList screenshotFiles() const
    {
        // Names begin with the time, so sorting by name puts earlier series first and, within one
        // series, picture 1 before picture 6.
        return QDir(installation.path("screenshots")).entryList({ "*.png" }, QDir::Files, QDir::Name);
    }

    QString timePart() const
    {
        // A new clock is used rather than `clock`, so the result stays at the start time after a
        // test advances the clock. Local time follows the machine's zone; in UTC the part reads
        // 2024-03-02_140509123.
        return testsupport::TFakeClockService(screenshotTestClockNanoseconds)
            .currentDateTime()
            .toLocalTime()
            .toString("yyyy-MM-dd_hhmmsszzz");
    }

    // A file that is absent or unreadable gives a null image, which then fails the caller's size
    // or colour check.
    QImage readScreenshot(const QString& name) const { return QImage(installation.path("screenshots/" + name)); }

    // Declared first because `fileSystem` is built from its path, and so destroyed last, after
    // everything that uses the directory.
    testsupport::TTemporaryInstallation installation;
    testsupport::TIdTranslator translator;
    std::shared_ptr<shared::TQuarnFileSystemHelper> fileSystem = std::make_shared<shared::TQuarnFileSystemHelper>(
        QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(screenshotTestClockNanoseconds);
    std::shared_ptr<TScreenshotTestSession> session = std::make_shared<TScreenshotTestSession>();
    std::shared_ptr<creatures::TCreature> player = creatures::TCreature::create();
    // Declared before the window, so the window and the scene it owns are destroyed while the
    // engine still exists.
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* scene = nullptr;
    QQuickItem* mapWindowPane = nullptr;
    QQuickItem* mapWindow = nullptr;
    QObject receiver;
    std::shared_ptr<screenshot::TScreenshotManager> manager;
    std::vector<std::shared_ptr<input::IGameAction>> published;
    int swappedFrames = 0;
    bool inGame = true;
};

TEST_F(ScreenshotManagerTest, LevelUpWritesOnePictureNamedAfterCharacterAndEvent)
{
    manager->setGameSession(session);
    // The window is 160 by 100 and the map window 64 by 48, so the picture's size tells which of
    // them was grabbed.
    options->setBoolOption(EClientOption::ScreenshotsOnlyGameWindow, true);
    trigger(7);
    renderFrames();
    ASSERT_TRUE(waitForSeries(1));

    EXPECT_EQ(screenshotFiles(), QStringList { timePart() + "_Ysolde Fernhallow_LevelUp.png" });
    const QImage picture = readScreenshot(screenshotFiles().value(0));
    // Only the map window, at its own size.
    EXPECT_EQ(picture.size(), QSize(64, 48));
    // The centre of the 64 by 48 picture.
    EXPECT_EQ(picture.pixelColor(32, 24), QColor("#ff8000"));
    EXPECT_EQ(picture.text("Software"), "Quarn Client");
    EXPECT_FALSE(picture.text("Creation Time").isEmpty());

    ASSERT_EQ(published.size(), 2u);
    // The type number is asserted first because the static cast below checks nothing itself.
    ASSERT_EQ(published[0]->getType(), 157);
    const auto& confirmation = static_cast<const input::TGameActionAddTextMessage&>(*published[0]);
    // `arg` replaces only the lowest-numbered placeholder, so %1 becomes the directory and %3
    // stays in the expected text as it is.
    EXPECT_EQ(confirmation.getText(),
        QString("screenshot_saved LevelUp %1 %3").arg(QDir::toNativeSeparators(installation.path("screenshots"))));
    ASSERT_EQ(published[1]->getType(), 302);
    const auto& sound = static_cast<const sound::TGameActionSoundTrigger&>(*published[1]);
    ASSERT_TRUE(std::holds_alternative<sound::TNumericSound>(sound.getSoundTriggerData()));
    EXPECT_EQ(std::get<sound::TNumericSound>(sound.getSoundTriggerData()).numericSoundEffectId, 2773);
}

TEST_F(ScreenshotManagerTest, HotkeyWithFullBacklogWritesSixPicturesOldestFirst)
{
    manager->setGameSession(session);
    options->setBoolOption(EClientOption::ScreenshotsUseBacklog, true);
    // Seven backlog pictures of seven colours: the ring keeps the last five.
    const char* backlogColours[] = { "#010101", "#020202", "#030303", "#040404", "#050505", "#060606", "#070707" };
    for (const char* colour : backlogColours) {
        setSceneColour(colour);
        manager->onBacklockUpdateTriggered();
        // Each backlog picture needs frames of its own, since triggers that meet before a frame
        // collapse into one.
        renderFrames();
    }
    setSceneColour("#c0ffee");
    pressHotkey();
    renderFrames();
    ASSERT_TRUE(waitForSeries(1));

    QStringList expected;
    // Five backlog pictures and the event's own make six, numbered from 1.
    for (int i = 1; i <= 6; ++i)
        expected << QString("%1_Ysolde Fernhallow_Hotkey_%2.png").arg(timePart()).arg(i);
    ASSERT_EQ(screenshotFiles(), expected);
    // Of seven colours the first two have dropped out, so file 1 shows index 2 (#030303) and file
    // 5 index 6 (#070707). Pixel (2, 2) lies outside the map window, where the scene's colour
    // shows.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(readScreenshot(expected[i]).pixelColor(2, 2), QColor(backlogColours[i + 2])) << i + 1;
    EXPECT_EQ(readScreenshot(expected[5]).pixelColor(2, 2), QColor("#c0ffee"));

    // The backlog keeps its pictures: the next event again brings five of them.
    clock->advanceMilliseconds(5000);
    pressHotkey();
    renderFrames();
    ASSERT_TRUE(waitForSeries(2));
    // The clock moved on by five seconds, so the second six have names of their own and none
    // replaces one of the first.
    EXPECT_EQ(screenshotFiles().size(), 12);
}

TEST_F(ScreenshotManagerTest, MasterSwitchOffStopsEventsButNotHotkeyOrBacklog)
{
    options->setBoolOption(EClientOption::ScreenshotsAutoScreenshotsEnabled, false);
    for (const int kind : { 1, 4, 7, 13, 50, 51, 52, 53 }) {
        EXPECT_FALSE(manager->isScreenshotEventEnabled(kind)) << kind;
        trigger(kind);
        // False with no frame drawn in between: the trigger was dropped, not kept for later.
        EXPECT_FALSE(manager->takeScreenshotIfEventIsWainting()) << kind;
    }
    for (const int kind : { 0, 14, 100, 101, 999 })
        EXPECT_TRUE(manager->isScreenshotEventEnabled(kind)) << kind;

    manager->setGameSession(session);
    options->setBoolOption(EClientOption::ScreenshotsUseBacklog, true);
    // Lets the backlog take its first picture before the hotkey; that one becomes number 1 and the
    // hotkey's number 2.
    renderFrames();
    pressHotkey();
    renderFrames();
    ASSERT_TRUE(waitForSeries(1));
    EXPECT_EQ(screenshotFiles(),
        QStringList(
            { timePart() + "_Ysolde Fernhallow_Hotkey_1.png", timePart() + "_Ysolde Fernhallow_Hotkey_2.png" }));
}

TEST_F(ScreenshotManagerTest, BacklogSwitchedOnShootsAtOnceThenEverySecondAndSwitchedOffForgetsItsPictures)
{
    manager->setGameSession(session);
    options->setBoolOption(EClientOption::ScreenshotsUseBacklog, true);
    setSceneColour("#111111");
    renderFrames();
    // The timer's next picture, about a second later.
    setSceneColour("#222222");
    QElapsedTimer waited;
    waited.start();
    // The backlog's timer runs in real time, not on the fake clock. 1300 ms takes in the tick at
    // about one second and ends well before the next, which gives two backlog pictures and three
    // files with the hotkey's.
    while (waited.elapsed() < 1300)
        renderFrames(1);
    setSceneColour("#c0ffee");
    pressHotkey();
    renderFrames();
    ASSERT_TRUE(waitForSeries(1));
    QStringList files = screenshotFiles();
    ASSERT_EQ(files.size(), 3);
    EXPECT_EQ(readScreenshot(files[0]).pixelColor(2, 2), QColor("#111111"));
    EXPECT_EQ(readScreenshot(files[1]).pixelColor(2, 2), QColor("#222222"));

    // Off drops the pictures; on again starts with a single fresh one. The options announce
    // their changes from the event loop.
    options->setBoolOption(EClientOption::ScreenshotsUseBacklog, false);
    // Delivers the switch-off by itself, before the option is set again; the manager has to see
    // both changes to drop its pictures and start anew.
    QCoreApplication::processEvents();
    options->setBoolOption(EClientOption::ScreenshotsUseBacklog, true);
    QCoreApplication::processEvents();
    // A grab shows the frame drawn after it was asked for, so a colour set now still reaches the
    // fresh picture.
    setSceneColour("#333333");
    renderFrames();
    clock->advanceMilliseconds(10000);
    pressHotkey();
    renderFrames();
    ASSERT_TRUE(waitForSeries(2));
    files = screenshotFiles();
    // Three files of the first series and two of this one. The clock's ten seconds sort the new
    // ones last, at index 3 and 4.
    ASSERT_EQ(files.size(), 5);
    EXPECT_TRUE(files[3].endsWith("_Hotkey_1.png"));
    EXPECT_EQ(readScreenshot(files[3]).pixelColor(2, 2), QColor("#333333"));
    EXPECT_TRUE(files[4].endsWith("_Hotkey_2.png"));
}

TEST_F(ScreenshotManagerTest, EachEventKindNeedsItsOwnOption)
{
    // Only the boss kill option changes, so kind 7 must stay enabled while kind 4 does not. The
    // answers follow the options at once, without an event loop turn.
    options->setBoolOption(EClientOption::ScreenshotsBossKillEnabled, false);
    EXPECT_TRUE(manager->isScreenshotEventEnabled(7));
    EXPECT_FALSE(manager->isScreenshotEventEnabled(4));
    options->setBoolOption(EClientOption::ScreenshotsLowHitPointsEnabled, true);
    EXPECT_TRUE(manager->isScreenshotEventEnabled(53));
}

TEST_F(ScreenshotManagerTest, TriggersOfOneFrameCollapseIntoTheLastEvent)
{
    trigger(7);
    // No frame is drawn between the two triggers, so the second replaces the first while it is
    // pending. No session is set, hence no character in the name.
    trigger(4);
    renderFrames();
    ASSERT_TRUE(waitForSeries(1));
    EXPECT_EQ(screenshotFiles(), QStringList { timePart() + "_BossDefeated.png" });
}

TEST_F(ScreenshotManagerTest, BacklogNeverDisplacesAnEventButAnEventDisplacesTheBacklog)
{
    manager->setGameSession(session);
    trigger(7);
    manager->onBacklockUpdateTriggered();
    // Neither the backlog call nor kind 100 may take the place of the pending level-up.
    trigger(100);
    renderFrames();
    ASSERT_TRUE(waitForSeries(1));
    EXPECT_EQ(screenshotFiles(), QStringList { timePart() + "_Ysolde Fernhallow_LevelUp.png" });

    clock->advanceMilliseconds(1000);
    manager->onBacklockUpdateTriggered();
    trigger(4);
    renderFrames();
    ASSERT_TRUE(waitForSeries(2));
    // One file per event: the displaced backlog picture left none behind.
    EXPECT_EQ(screenshotFiles().size(), 2);
    EXPECT_TRUE(screenshotFiles().last().endsWith("_Ysolde Fernhallow_BossDefeated.png"));
}

TEST_F(ScreenshotManagerTest, WithoutPlayerCreatureTheNameHasNoCharacterPart)
{
    // No session at all, then a session whose creature is not known yet.
    pressHotkey();
    renderFrames();
    ASSERT_TRUE(waitForSeries(1));
    // Empties only the session's share, so the manager finds a session whose player pointer leads
    // nowhere.
    session->player.reset();
    manager->setGameSession(session);
    // Names carry milliseconds, so one is enough to tell the files apart; `later` adds the same
    // step as 1000000 nanoseconds.
    clock->advanceMilliseconds(1);
    pressHotkey();
    renderFrames();
    ASSERT_TRUE(waitForSeries(2));
    const QString later = testsupport::TFakeClockService(screenshotTestClockNanoseconds + 1000000)
                              .currentDateTime()
                              .toLocalTime()
                              .toString("yyyy-MM-dd_hhmmsszzz");
    EXPECT_EQ(screenshotFiles(), QStringList({ timePart() + "_Hotkey.png", later + "_Hotkey.png" }));
}

TEST_F(ScreenshotManagerTest, PendingTriggerWaitsForTheGameWindowToShowTheGame)
{
    inGame = false;
    pressHotkey();
    renderFrames(4);
    // Nothing is expected to arrive; the short wait gives a wrongly taken picture time to show
    // itself.
    testsupport::waitUntil([&] { return !published.empty(); }, 300);
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(screenshotFiles().isEmpty());

    inGame = true;
    // The hotkey is not pressed again, so the picture can only come from the trigger that was left
    // pending.
    renderFrames();
    ASSERT_TRUE(waitForSeries(1));
    EXPECT_EQ(screenshotFiles(), QStringList { timePart() + "_Hotkey.png" });
}

TEST_F(ScreenshotManagerTest, CharacterNameCannotLeadOutOfTheScreenshotsDirectory)
{
    player->setName(QStringLiteral("../..\\Shadow:Rook"));
    manager->setGameSession(session);
    pressHotkey();
    renderFrames();
    ASSERT_TRUE(waitForSeries(1));
    // The slash, the backslash and the colon each become an underscore while the dots stay, so the
    // name "../..\Shadow:Rook" turns into ".._.._Shadow_Rook" and the file stays in its directory.
    EXPECT_EQ(screenshotFiles(), QStringList { timePart() + "_.._.._Shadow_Rook_Hotkey.png" });
}

TEST_F(ScreenshotManagerTest, WriteFailureIsReportedAsErrorText)
{
    // A file where the directory should be: nothing can be written below it.
    installation.writeFile("screenshots", "not a directory");
    testsupport::TLogMessageCollector criticals;
    pressHotkey();
    renderFrames();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !published.empty(); }));
    // A failure gives the error text alone, with no confirmation and no sound.
    ASSERT_EQ(published.size(), 1u);
    ASSERT_EQ(published[0]->getType(), 157);
    const auto& error = static_cast<const input::TGameActionAddTextMessage&>(*published[0]);
    EXPECT_TRUE(error.getText().startsWith("Error while writing screenshot. ")) << error.getText().toStdString();
    EXPECT_EQ(error.getColour(), QColor(248, 96, 96));
    EXPECT_TRUE(criticals.text().contains("Error while writing screenshot."));

    // The manager goes on working.
    QFile::remove(installation.path("screenshots"));
    pressHotkey();
    renderFrames();
    // The one error text plus the confirmation and sound of the picture that now succeeds.
    ASSERT_TRUE(testsupport::waitUntil([&] { return published.size() == 3; }));
    EXPECT_EQ(screenshotFiles().size(), 1);
}

} // namespace
} // namespace quarn
