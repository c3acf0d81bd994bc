#include "SessiondumpReplayFixtures.h"
#include "SessiondumpTestBytes.h"

#include "input/TGameActionSessiondumpSkipTo.h"
#include "input/TGameActionSimple.h"
#include "protobuf/server_chat.pb.h"
#include "protobuf/server_envelope.pb.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QThread>

#include <limits>

using quarn::sessiondump::TSessiondumpPlayer;
using quarn::sessiondumptest::replayDump;
using quarn::sessiondumptest::TReplayDumpFile;
using quarn::sessiondumptest::TReplayRig;

namespace {

const std::vector<std::pair<uint32_t, QString>> ferngateWalk = {
    { 100, "Mossy gate" }, { 200, "Heron bridge" }, { 300, "Lantern row" }, { 400, "Saltmarket" }
};

} // namespace

TEST(TSessiondumpPlayer, DeliversEachMessageWhenItsPacketIsDueAndStopsAtTheEnd)
{
    TReplayDumpFile file(replayDump(ferngateWalk));
    TReplayRig rig(file.url());
    QSignalSpy processed(rig.player.get(), &TSessiondumpPlayer::sessiondumpPacketsProcessed);

    rig.step(1000); // nothing loads before start
    EXPECT_TRUE(rig.names.isEmpty());
    EXPECT_EQ(rig.player->progress(), 0);
    ASSERT_TRUE(rig.startAndLoad());
    EXPECT_EQ(rig.player->sessiondumpMetadata().characterName, "Osric Thalwen");
    // The game clock runs from the recording's time stamp.
    EXPECT_EQ(rig.clock->currentDateTime().toSecsSinceEpoch(), 1700000000);
    EXPECT_TRUE(rig.player->isPlaying());

    rig.step(100); // a packet due exactly now waits for the next step
    EXPECT_TRUE(rig.names.isEmpty());
    EXPECT_EQ(processed.count(), 0);
    rig.step(150);
    EXPECT_EQ(rig.names, QStringList({ "Mossy gate", "Heron bridge" }));
    EXPECT_EQ(rig.player->currentTime(), 250);
    EXPECT_EQ(processed.count(), 1);
    rig.step(0);
    EXPECT_EQ(processed.count(), 1);
    EXPECT_EQ(rig.finishedCount, 0);

    rig.step(1000);
    EXPECT_EQ(rig.names, QStringList({ "Mossy gate", "Heron bridge", "Lantern row", "Saltmarket" }));
    EXPECT_EQ(rig.finishedCount, 1);
    EXPECT_FALSE(rig.player->isPlaying());
    EXPECT_EQ(rig.player->currentPlayspeed(), 0.0);
    EXPECT_TRUE(rig.errors.isEmpty());
}

TEST(TSessiondumpPlayer, FallsBackToTheDataWhenAStepRunsOutOfTime)
{
    TReplayDumpFile file(replayDump(ferngateWalk));
    TReplayRig rig(file.url());
    // Taking the first message costs more than a step may spend.
    QObject::connect(rig.player.get(), &TSessiondumpPlayer::gameserverMessageAvailable,
        [](const quarn::sessiondump::TGameserverMessagePointer& message) {
            if (quarn::sessiondumptest::replayedName(message) == "Mossy gate")
                QThread::msleep(TSessiondumpPlayer::StepBudgetMilliseconds + 50);
        });
    ASSERT_TRUE(rig.startAndLoad());

    rig.step(1000);
    EXPECT_EQ(rig.names, QStringList({ "Mossy gate" }));
    // The progress is pulled back to the data (the packet last looked at), not left at 1000, and
    // the speed reached is 100 ms of recording in more than 250 ms.
    EXPECT_EQ(rig.player->progress(), 100);
    EXPECT_EQ(rig.player->currentTime(), 100);
    EXPECT_GT(rig.player->currentPlayspeed(), 0.0);
    EXPECT_LT(rig.player->currentPlayspeed(), 0.5);

    rig.step(1);
    EXPECT_EQ(rig.names, QStringList({ "Mossy gate" }));
    EXPECT_EQ(rig.player->currentPlayspeed(), 1.0);
    rig.step(100);
    EXPECT_EQ(rig.names, QStringList({ "Mossy gate", "Heron bridge" }));
}

TEST(TSessiondumpPlayer, PauseMarkerHoldsThePlaybackUntilResumed)
{
    TReplayDumpFile file(replayDump({ { 4000, "Before" }, { 6000, "After" } }));
    TReplayRig rig(file.url());
    ASSERT_TRUE(rig.startAndLoad());
    rig.player->setPauseMarker(5000);
    QSignalSpy changed(rig.player.get(), &TSessiondumpPlayer::sessiondumpProcessingChanged);

    rig.step(7000);
    EXPECT_EQ(rig.player->progress(), 5000);
    EXPECT_EQ(rig.player->currentTime(), 5000);
    EXPECT_FALSE(rig.player->isPlaying());
    EXPECT_EQ(rig.names, QStringList({ "Before" }));
    EXPECT_EQ(changed.count(), 1);
    rig.step(3000);
    rig.step(3000);
    EXPECT_EQ(changed.count(), 3); // every step at the marker says so again
    EXPECT_EQ(rig.player->progress(), 5000);
    EXPECT_EQ(rig.names, QStringList({ "Before" }));

    rig.player->resume();
    EXPECT_EQ(rig.player->pauseMarker(), TSessiondumpPlayer::NoPauseMarker);
    rig.step(1001);
    EXPECT_EQ(rig.names, QStringList({ "Before", "After" }));
}

TEST(TSessiondumpPlayer, ReplayControlGameActions)
{
    TReplayDumpFile file(replayDump(ferngateWalk));
    TReplayRig rig(file.url());
    ASSERT_TRUE(rig.startAndLoad());

    rig.player->handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(212));
    EXPECT_TRUE(rig.player->isPaused());
    rig.step(500);
    EXPECT_TRUE(rig.names.isEmpty());
    rig.player->handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(213));
    EXPECT_TRUE(rig.player->isPlaying());
    rig.player->handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(215)); // not the player's
    EXPECT_TRUE(rig.player->isPlaying());
    // "resume" also drops a pause marker while the progress runs.
    rig.player->setPauseMarker(50);
    rig.player->handleGameAction(std::make_shared<quarn::input::TGameActionSimple>(213));
    EXPECT_EQ(rig.player->pauseMarker(), TSessiondumpPlayer::NoPauseMarker);

    // A skip goes on at the speed before it, but never faster than normal.
    struct Case {
        double speedBefore;
        double speedAfter;
    };
    for (const Case c : { Case { 4.0, 1.0 }, Case { 0.5, 0.5 } }) {
        SCOPED_TRACE(c.speedBefore);
        TReplayRig skipping(file.url());
        ASSERT_TRUE(skipping.startAndLoad());
        skipping.player->setPlayspeed(c.speedBefore);
        skipping.player->handleGameAction(std::make_shared<quarn::input::TGameActionSessiondumpSkipTo>(250));
        EXPECT_TRUE(skipping.player->isSkipping());
        skipping.step(0);
        EXPECT_FALSE(skipping.player->isSkipping());
        EXPECT_EQ(skipping.player->currentPlayspeed(), c.speedAfter);
        EXPECT_EQ(skipping.names, QStringList({ "Mossy gate", "Heron bridge" }));
        EXPECT_EQ(skipping.player->progress(), 250);
    }
}

TEST(TSessiondumpPlayer, SkipsWithoutKeyframes)
{
    TReplayDumpFile file(replayDump(ferngateWalk));
    TReplayRig rig(file.url());
    ASSERT_TRUE(rig.startAndLoad());
    QSignalSpy resets(rig.player.get(), &TSessiondumpPlayer::requestResetOfStorages);

    rig.step(250);
    ASSERT_EQ(rig.names.size(), 2);
    // Backwards: ends at once, the position stays where it was.
    rig.player->skipTo(120, 1.0);
    rig.step(0);
    EXPECT_FALSE(rig.player->isSkipping());
    EXPECT_EQ(rig.player->progress(), 250);
    EXPECT_EQ(rig.names.size(), 2);
    EXPECT_EQ(resets.count(), 0);

    // Beyond the data: completes at once at the target.
    rig.player->skipTo(9000, 2.0);
    rig.step(0);
    EXPECT_FALSE(rig.player->isSkipping());
    EXPECT_EQ(rig.player->currentTime(), 9000);
    EXPECT_EQ(rig.names.size(), 4);
    // The end of the data stops the playback even though the skip asked for speed 2.
    EXPECT_EQ(rig.finishedCount, 1);
}

TEST(TSessiondumpPlayer, SkipBackFromAKeyframeReplaysWithClearedStorages)
{
    const QByteArray dump = replayDump(ferngateWalk);
    TReplayDumpFile file(dump);
    TReplayRig rig(file.url());
    ASSERT_TRUE(rig.startAndLoad());
    QSignalSpy resets(rig.player.get(), &TSessiondumpPlayer::requestResetOfStorages);
    const uint32_t firstPacket = static_cast<uint32_t>(quarn::sessiondumptest::dumpHeader({}).size());
    rig.player->addKeyframe(0, firstPacket);

    rig.step(350);
    ASSERT_EQ(rig.names.size(), 3);
    rig.player->skipTo(150, 1.0);
    rig.step(0);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(rig.names, QStringList({ "Mossy gate", "Heron bridge", "Lantern row", "Mossy gate" }));
    EXPECT_EQ(rig.player->progress(), 150);
    rig.step(100);
    EXPECT_EQ(rig.names.last(), "Heron bridge");
}

TEST(TSessiondumpPlayer, DropsEffectsAndTextsWhenTheyWouldOnlyFlickerBy)
{
    using quarn::protobuf::protocol::GameserverMessage;
    using quarn::protobuf::protocol::GameserverMessageMessage;
    const auto makeMessage = [](int type, int mode) {
        auto message = std::make_shared<GameserverMessage>();
        message->set_message_type(static_cast<quarn::protobuf::protocol::EGameserverMessageType>(type));
        if (type == 180)
            message->MutableExtension(GameserverMessageMessage::payload)
                ->set_mode(static_cast<quarn::protobuf::protocol::EChatmessageMode>(mode));
        return message;
    };
    struct Case {
        int type;
        int mode;
        double speed;
        bool skipping;
        bool delivered;
    };
    const Case cases[] = {
        { 131, 0, 16.0, false, true },
        { 131, 0, 16.5, false, false },
        { 131, 0, 1.0, true, false },
        { 180, 1, 16.0, false, true },
        { 180, 1, 32.0, false, false },
        { 180, 1, 1.0, true, false },
        { 180, 42, 1.0, false, false }, // market offers of the recording: never
        { 180, 42, 0.5, false, false },
        { 30, 0, 64.0, true, true }, // anything else: always
    };
    TReplayDumpFile file(replayDump({}));
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " mode " << c.mode << " speed " << c.speed);
        TReplayRig rig(file.url());
        int delivered = 0;
        QObject::connect(rig.player.get(), &TSessiondumpPlayer::gameserverMessageAvailable, [&] { ++delivered; });
        rig.player->setPlayspeed(c.speed);
        if (c.skipping)
            rig.player->skipTo(1000, 1.0);
        rig.player->onGameserverMessageAvailable(makeMessage(c.type, c.mode));
        EXPECT_EQ(delivered, c.delivered ? 1 : 0);
    }
}

TEST(TSessiondumpPlayer, SpeedDurationAndLoadedFraction)
{
    TReplayDumpFile file(replayDump({}));
    TReplayRig rig(file.url());
    QSignalSpy speedChanged(rig.player.get(), &TSessiondumpPlayer::currentPlayspeedChanged);
    QSignalSpy infoChanged(rig.player.get(), &TSessiondumpPlayer::sessiondumpInfoChanged);

    struct SpeedCase {
        double before;
        double after;
    };
    for (const SpeedCase c : { SpeedCase { 0.25, 1.0 }, SpeedCase { 4.0, 8.0 }, SpeedCase { 0.0, 1.0 } }) {
        rig.player->setPlayspeed(c.before);
        rig.player->speedUp();
        EXPECT_EQ(rig.player->currentPlayspeed(), c.after) << c.before;
    }
    const int speedChanges = speedChanged.count();
    for (const double refused : { -1.0, std::numeric_limits<double>::quiet_NaN(),
             std::numeric_limits<double>::infinity(), 1.0 /* unchanged */ })
        rig.player->setPlayspeed(refused);
    EXPECT_EQ(speedChanged.count(), speedChanges);
    EXPECT_EQ(rig.player->currentPlayspeed(), 1.0);

    rig.player->pausePlayspeed();
    EXPECT_EQ(rig.player->currentPlayspeed(), 0.0);
    rig.player->resumePlayspeed();
    EXPECT_EQ(rig.player->currentPlayspeed(), 1.0);

    EXPECT_EQ(rig.player->loadedFraction(), 0.0);
    rig.player->setDuration(8000);
    rig.player->setDuration(8000);
    rig.player->setDuration(3000);
    EXPECT_EQ(rig.player->duration(), 8000);
    EXPECT_EQ(infoChanged.count(), 1);
    rig.player->setLoadedDuration(2000);
    EXPECT_DOUBLE_EQ(rig.player->loadedFraction(), 0.25);
    rig.player->setLoadedDuration(10000); // beyond the known length: the length grows too
    EXPECT_EQ(rig.player->duration(), 10000);
    EXPECT_DOUBLE_EQ(rig.player->loadedFraction(), 1.0);
    EXPECT_EQ(infoChanged.count(), 4);
}

TEST(TSessiondumpPlayer, ADamagedMessageEndsThePlaybackWithAClearError)
{
    using namespace quarn::sessiondumptest;
    // The preprocessing does not decode bodies: only the playback finds the empty one.
    QByteArray dump = dumpHeader(TTestDumpHeader());
    dump += packetRecord(100, { messageRecord('m', replayMarkerMessageBody("Mossy gate")) });
    dump += packetRecord(200, { messageRecord('m', QByteArray()) });
    dump += packetRecord(300, { messageRecord('m', replayMarkerMessageBody("Lantern row")) });
    TReplayDumpFile file(dump);
    TReplayRig rig(file.url());
    ASSERT_TRUE(rig.startAndLoad());

    quarn::testsupport::TLogMessageCollector log;
    rig.step(1000);
    EXPECT_EQ(rig.names, QStringList({ "Mossy gate" }));
    ASSERT_EQ(rig.errors.size(), 1);
    EXPECT_TRUE(rig.errors[0].startsWith("The sessiondump is damaged: ")) << rig.errors[0].toStdString();
    EXPECT_FALSE(rig.player->isPlaying());
    rig.step(1000);
    EXPECT_EQ(rig.errors.size(), 1);
    EXPECT_EQ(rig.names.size(), 1);
}

TEST(TSessiondumpPlayer, AHandlerFailureDropsOnlyItsMessage)
{
    TReplayDumpFile file(replayDump(ferngateWalk));
    TReplayRig rig(file.url());
    QObject::connect(rig.player.get(), &TSessiondumpPlayer::gameserverMessageAvailable,
        [](const quarn::sessiondump::TGameserverMessagePointer& message) {
            if (quarn::sessiondumptest::replayedName(message) == "Heron bridge")
                throw std::runtime_error("the bridge is out");
        });
    ASSERT_TRUE(rig.startAndLoad());
    quarn::testsupport::TLogMessageCollector log;
    rig.step(1000);
    EXPECT_EQ(rig.names.size(), 4);
    EXPECT_TRUE(rig.errors.isEmpty());
    EXPECT_TRUE(log.text().contains("the bridge is out")) << log.text().toStdString();
    EXPECT_EQ(rig.finishedCount, 1);
}

TEST(TSessiondumpPlayer, ANestedStepDoesNothing)
{
    TReplayDumpFile file(replayDump(ferngateWalk));
    TReplayRig rig(file.url());
    int nested = 0;
    QObject::connect(rig.player.get(), &TSessiondumpPlayer::gameserverMessageAvailable, [&] {
        ++nested;
        rig.player->processSessiondump();
    });
    ASSERT_TRUE(rig.startAndLoad());
    rig.step(250);
    EXPECT_EQ(nested, 2);
    EXPECT_EQ(rig.names.size(), 2);
    rig.step(100);
    EXPECT_EQ(rig.names.size(), 3);
}
