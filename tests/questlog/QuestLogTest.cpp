/*
 * Follows quest data from server messages through the protocol handler into the shared storage,
 * whose Qt signals tell of changes, and from there to the outgoing messages and the character
 * configuration. The storage holds the quest lines with their steps and, apart from them, the
 * tracked flags. A quest line must be in the log before its steps arrive, otherwise they are
 * dropped. A player's action only sends a request; the tracked list changes when the server
 * answers or a section is loaded.
 */
#include "config/TCharacterConfigurationManager.h"
#include "input/TGameActionChangeTrackedQuestflags.h"
#include "questlog/TQuestLogGameActionHandler.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TQuarnFileSystemHelper.h"
#include "support/TFakeClockService.h"
#include "support/TTemporaryInstallation.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::questlog {
namespace {

namespace pp = protobuf::protocol;

// Keeps the storage's order, so the tests can tell it from the sorted order of the sent lists.
std::vector<uint16_t> trackedIds(const TQuestLogStorage& storage)
{
    std::vector<uint16_t> ids;
    for (const TTrackedQuestFlag& flag : storage.getTrackedQuestFlags())
        ids.push_back(flag.questFlagId);
    return ids;
}

// The step's name travels in the quest line part field, and the description is derived from it:
// "Wade out" gives "Wade out described".
void addInfo(pp::GameserverMessageTrackQuestflags& message, uint32_t id, const char* line, const char* name)
{
    auto* info = message.add_tracked_questflags();
    info->set_questflag_id(id);
    info->set_quest_line_name(line);
    info->set_quest_line_part(name);
    info->set_description(std::string(name) + " described");
}

class QuestLog : public ::testing::Test {
protected:
    std::shared_ptr<TQuestLogStorage> storage = std::make_shared<TQuestLogStorage>();
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    // Declared after storage and clock, because its initialiser uses both.
    TQuestLogProtocolMessageHandler handler { storage, clock };

    // Sends the steps of one line, named after their ids, so id 6 becomes "Step 6".
    void receiveQuestLine(uint32_t lineId, std::vector<uint32_t> flagIds)
    {
        pp::GameserverMessageQuestLine message;
        message.set_quest_line_id(lineId);
        for (const uint32_t id : flagIds) {
            auto* flag = message.add_quest_flags();
            flag->set_questflag_id(id);
            flag->set_name("Step " + std::to_string(id));
        }
        handler.handleQuestLineMessage(message);
    }
};

TEST_F(QuestLog, TwoLinesOfOneIdAreKeptAndTheFirstGetsItsFlags)
{
    pp::GameserverMessageQuestLog log;
    for (const auto& [id, name] : std::vector<std::pair<uint32_t, const char*>> { { 4, "Marsh" }, { 4, "Fen" } }) {
        auto* line = log.add_quest_lines();
        line->set_quest_line_id(id);
        line->set_name(name);
        line->set_completed(true);
    }
    QSignalSpy lines(storage.get(), &TQuestLogStorage::questLinesChanged);
    QSignalSpy parts(storage.get(), &TQuestLogStorage::questLinePartsChanged);
    handler.handleQuestLogMessage(log);
    // One signal for the whole log, not one per line.
    EXPECT_EQ(lines.count(), 1);
    ASSERT_EQ(storage->getQuestLines().size(), 2U);

    // Flag ids are kept in 16 bits: 65537 - 65536 leaves 1, the id expected below.
    receiveQuestLine(4, { 65537, 2 });
    receiveQuestLine(9, { 3 }); // a line the log does not hold
    ASSERT_EQ(parts.count(), 1);
    const TQuestLine first = storage->getQuestLine(4);
    EXPECT_EQ(first.name, "Marsh");
    EXPECT_TRUE(first.completed);
    ASSERT_EQ(first.parts.size(), 2U);
    EXPECT_EQ(first.parts[0].questFlagId, 1);
    // Read by index, because a lookup of id 4 finds only the first of the two lines.
    EXPECT_TRUE(storage->getQuestLines()[1].parts.empty());
    // Looking up an unknown id gives a default line with id 0.
    EXPECT_EQ(storage->getQuestLine(9).questLineId, 0U);
}

TEST_F(QuestLog, TheCompleteListSetsTheAllowanceAndSingleUpdatesKeepIt)
{
    // An allowance of 256 behaves like 0, which is what its low eight bits hold, so nothing more
    // can be tracked even with an empty list. It comes last so that the state before the single
    // update is "cannot track".
    for (const auto& [allowance, canTrack] : std::vector<std::pair<uint32_t, bool>> { { 3, true }, { 256, false } }) {
        pp::GameserverMessageTrackQuestflags complete;
        complete.set_full_list(true);
        complete.set_tracking_allowance(allowance);
        handler.handleTrackedQuestflagsMessage(complete);
        EXPECT_EQ(storage->canTrackAdditionalQuestFlags(), canTrack) << allowance;
    }
    // The full list mark stays unset. If the allowance of 3 were taken over from such a message,
    // tracking would be possible again.
    pp::GameserverMessageTrackQuestflags single;
    single.set_tracking_allowance(3);
    handler.handleTrackedQuestflagsMessage(single);
    EXPECT_FALSE(storage->canTrackAdditionalQuestFlags());
}

TEST_F(QuestLog, ASingleUpdateKeepsTheLineNameTakesTheTimeAndRenamesTheStepEverywhere)
{
    pp::GameserverMessageQuestLog log;
    for (const uint32_t id : { 1, 2, 3 })
        log.add_quest_lines()->set_quest_line_id(id);
    handler.handleQuestLogMessage(log);
    receiveQuestLine(1, { 5, 6 });
    receiveQuestLine(3, { 5 });

    clock->advanceMilliseconds(700);
    pp::GameserverMessageTrackQuestflags complete;
    complete.set_full_list(true);
    addInfo(complete, 5, "Marsh", "Wade in");
    handler.handleTrackedQuestflagsMessage(complete);
    // A complete list carries no update time, although the clock has already moved by 700.
    EXPECT_EQ(storage->getTrackedQuestFlags()[0].updateTime, 0);

    clock->advanceMilliseconds(300);
    // The spies start after the preparation and so count the single update alone.
    QSignalSpy tracked(storage.get(), &TQuestLogStorage::trackedQuestFlagsChanged);
    QSignalSpy changed(storage.get(), &TQuestLogStorage::configurationChangedFromUserInput);
    QSignalSpy parts(storage.get(), &TQuestLogStorage::questLinePartsChanged);
    pp::GameserverMessageTrackQuestflags single;
    addInfo(single, 5, "Ignored", "Wade out");
    addInfo(single, 8, "Ignored", "New step");
    handler.handleTrackedQuestflagsMessage(single);

    const auto flags = storage->getTrackedQuestFlags();
    ASSERT_EQ(flags.size(), 2U);
    EXPECT_EQ(flags[0].questLineName, "Marsh");
    EXPECT_EQ(flags[0].name, "Wade out");
    // The clock was moved by 700 and then by 300.
    EXPECT_EQ(flags[0].updateTime, 1000);
    EXPECT_EQ(flags[1].questLineName, "") << "an untracked flag is appended without its line";
    // Two entries in one message give two signals of each kind, one per flag.
    EXPECT_EQ(tracked.count(), 2);
    EXPECT_EQ(changed.count(), 2);
    // Flag 8 is in none of the lines and adds no signal here.
    ASSERT_EQ(parts.count(), 2) << "the two lines holding step 5";
    for (const auto& line : { storage->getQuestLine(1), storage->getQuestLine(3) }) {
        EXPECT_EQ(line.parts[0].name, "Wade out");
        EXPECT_EQ(line.parts[0].description, "Wade out described");
    }
    EXPECT_EQ(storage->getQuestLine(1).parts[1].name, "Step 6");
}

TEST_F(QuestLog, ChangingTheTrackedSetSendsItWhole)
{
    pp::GameserverMessageTrackQuestflags complete;
    complete.set_full_list(true);
    // Out of order on purpose: the sent lists must be ascending while the storage keeps 12, 3, 7.
    for (const uint32_t id : { 12, 3, 7 })
        addInfo(complete, id, "Line", "Step");
    handler.handleTrackedQuestflagsMessage(complete);
    TQuestLogGameActionHandler actions(storage);
    std::vector<std::vector<uint32_t>> sent;
    QObject::connect(&actions, &TQuestLogGameActionHandler::sendTrackQuestflags,
        [&sent](const pp::GameclientMessageTrackQuestflags& message) {
            sent.emplace_back(message.questflags().begin(), message.questflags().end());
        });
    struct TCase {
        std::vector<uint16_t> ids;
        int32_t mode;
        std::vector<uint32_t> expected;
    };
    // Mode 1 removes ids and mode 0 adds them; adding the tracked 3 gives no duplicate, and mode 2
    // with it sends the set as it is. Every case starts from 3, 7, 12, since the storage stays
    // unchanged: the 5 added in the second case is gone in the third.
    for (const TCase& c : std::vector<TCase> { { { 7 }, 1, { 3, 12 } }, { { 5 }, 0, { 3, 5, 7, 12 } },
             { { 3 }, 0, { 3, 7, 12 } }, { { 3 }, 2, { 3, 7, 12 } }, { { 3, 7, 12 }, 1, {} } }) {
        actions.handleGameAction(std::make_shared<input::TGameActionChangeTrackedQuestflags>(c.ids, c.mode));
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.expected);
    }
    // Removing the last flags still sends a message, an empty one.
    EXPECT_EQ(sent.size(), 5U);
    EXPECT_EQ(trackedIds(*storage), (std::vector<uint16_t> { 12, 3, 7 })) << "only the server's answer changes it";
}

TEST_F(QuestLog, TheRequestCarriesNoFields)
{
    std::vector<pp::GameclientMessageGetQuestLog> sent;
    QObject::connect(&handler, &TQuestLogProtocolMessageHandler::sendGetQuestLog,
        [&sent](const pp::GameclientMessageGetQuestLog& message) { sent.push_back(message); });
    // Two requests in a row give two messages; the second is not held back while the first is
    // unanswered.
    handler.requestQuestLog();
    handler.requestQuestLog();
    ASSERT_EQ(sent.size(), 2U);
    EXPECT_EQ(sent[0].ByteSizeLong(), 0U);
}

TEST(QuestLogSection, LoadsIdsAndWritesThemBack)
{
    TQuestLogStorage storage;
    QSignalSpy tracked(&storage, &TQuestLogStorage::trackedQuestFlagsChanged);
    // An entry that is not a number is kept as id 0, so the list does not get shorter. Loading
    // sends no signal.
    storage.loadSection({ { "trackedQuests", QJsonArray { 5, "x", 9 } } });
    EXPECT_EQ(trackedIds(storage), (std::vector<uint16_t> { 5, 0, 9 }));
    EXPECT_EQ(tracked.count(), 0);
    // A section without the key clears the ids loaded before, and saving then writes an empty
    // array instead of leaving the key out.
    storage.loadSection({});
    EXPECT_TRUE(storage.getTrackedQuestFlags().empty());
    EXPECT_EQ(storage.saveSection(), (QJsonObject { { "trackedQuests", QJsonArray {} } }));
}

TEST(QuestLogSection, TrackedQuestsSurviveANewLogin)
{
    testsupport::TTemporaryInstallation installation;
    auto storage = std::make_shared<TQuestLogStorage>();
    // Each call makes a new manager over the same directory and storage, as a new login would.
    const auto makeManager = [&] {
        auto fileSystem = std::make_shared<shared::TQuarnFileSystemHelper>(
            QDir(installation.basePath()), std::make_shared<::shared::TFileSystemHelper>());
        return std::make_unique<config::TCharacterConfigurationManager>(fileSystem, nullptr, nullptr, storage, nullptr,
            nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    auto manager = makeManager();
    manager->loadCharacterConfiguration(41);
    TTrackedQuestFlag flag;
    flag.questFlagId = 17;
    flag.name = "Climb";
    storage->setTrackedQuestFlags({ flag });
    // Nothing here saves explicitly, so the ids must be on disk once the manager is gone.
    manager.reset();

    // Empties the shared storage; otherwise the 17 found below could be the one still in memory.
    storage->loadSection({});
    manager = makeManager();
    manager->loadCharacterConfiguration(41);
    EXPECT_EQ(trackedIds(*storage), (std::vector<uint16_t> { 17 }));
    EXPECT_TRUE(storage->getTrackedQuestFlags()[0].name.isEmpty()) << "only ids are kept";
}

} // namespace
} // namespace quarn::questlog
