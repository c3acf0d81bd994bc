// The quest tracker widget: its entries sorted by quest line and flag, the five seconds of highlight after a single
// update, and the tracking changes its menus publish.
#include "gamewindow/questlog/TQuestTrackerWidgetController.h"

#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/questlog/TQuestTrackerInfo.h"
#include "input/TGameActionChangeTrackedQuestflags.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "support/TIdTranslator.h"

#include "../sidebar/BattleListTestSupport.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;

namespace {

namespace pp = protobuf::protocol;

// Adds a quest log storage and a controllable clock to the sidebar session. The handler has no
// getter here: tests call it directly, and its results reach the widget through the shared
// storage.
class TQuestTrackerSession : public sidebartest::TSidebarTestSession {
public:
    explicit TQuestTrackerSession(std::shared_ptr<testsupport::TFakeClockService> clock)
        : clock(std::move(clock))
    {
    }
    std::shared_ptr<questlog::TQuestLogStorage> getQuestLogStorage() const override { return storage; }
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }

    // Clock and storage must be declared before the handler, whose initializer uses both. The
    // widget can get the same clock from the session, so advancing it moves time for both sides.
    std::shared_ptr<testsupport::TFakeClockService> clock;
    std::shared_ptr<questlog::TQuestLogStorage> storage = std::make_shared<questlog::TQuestLogStorage>();
    questlog::TQuestLogProtocolMessageHandler handler { storage, clock };
};

class QuestTrackerWidgetTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    QuestTrackerWidgetTest()
    {
        // 60,000 ms times 1,000,000 is one minute in nanoseconds, too large for 32 bits, hence the
        // int64_t. Starting well past five seconds keeps a complete list from counting as freshly
        // updated.
        clock->setNanoseconds(int64_t { 60000 } * 1000000);
        widget->setGameSession(session);
    }

    // Sends a complete list, not a single change. Each tuple is flag id, quest line name, flag
    // name.
    void track(const std::vector<std::tuple<uint16_t, const char*, const char*>>& flags)
    {
        pp::GameserverMessageTrackQuestflags list;
        list.set_full_list(true);
        for (const auto& [id, line, name] : flags) {
            auto* info = list.add_tracked_questflags();
            info->set_questflag_id(id);
            info->set_quest_line_name(line);
            info->set_quest_line_part(name);
        }
        session->handler.handleTrackedQuestflagsMessage(list);
    }

    // The cast is unchecked and at() needs a valid index, so the tests check the list's size
    // before relying on an entry.
    TQuestTrackerInfo& entry(int index) const
    {
        return *static_cast<TQuestTrackerInfo*>(widget->questTrackerList().at(index));
    }

    // Looks at the latest action and gives null if it is of another kind. The spy must hold at
    // least one action.
    std::shared_ptr<input::TGameActionChangeTrackedQuestflags> change(const QSignalSpy& actions) const
    {
        return std::dynamic_pointer_cast<input::TGameActionChangeTrackedQuestflags>(
            actions.last()[0].value<std::shared_ptr<input::IGameAction>>());
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<TQuestTrackerSession> session = std::make_shared<TQuestTrackerSession>(clock);
    std::unique_ptr<TQuestTrackerWidgetController> widget
        = std::make_unique<TQuestTrackerWidgetController>(window.contentItem(), &engine);
};

TEST_F(QuestTrackerWidgetTest, EntriesAreSortedByLineThenFlag)
{
    ASSERT_NE(widget->widgetQuickItem(), nullptr);
    // The line name decides first: by flag name alone, id 1 with "b" would land between "a" and
    // "z", but Zeta puts it last.
    track({ { 1, "Zeta", "b" }, { 2, "Alpha", "z" }, { 3, "Alpha", "a" } });
    ASSERT_EQ(widget->questTrackerList().size(), 3);
    EXPECT_EQ(entry(0).questflagID(), 3);
    EXPECT_EQ(entry(1).questflagID(), 2);
    EXPECT_EQ(entry(2).questflagID(), 1);
    EXPECT_EQ(entry(0).tooltip(), "Alpha / a");
    EXPECT_FALSE(entry(0).updated()) << "a complete list is old news once the clock is past five seconds";
}

TEST_F(QuestTrackerWidgetTest, ASingleUpdateIsHighlightedForFiveSeconds)
{
    track({ { 1, "Zeta", "b" }, { 3, "Alpha", "a" } });
    pp::GameserverMessageTrackQuestflags update;
    // Without the full-list mark this changes one flag. It carries no quest line name, yet the
    // entry is expected to stay at index 1, so the known name Zeta must be kept: an empty one
    // would sort before Alpha.
    auto* info = update.add_tracked_questflags();
    info->set_questflag_id(1);
    info->set_quest_line_part("b again");
    session->handler.handleTrackedQuestflagsMessage(update);
    ASSERT_EQ(widget->questTrackerList().size(), 2);
    EXPECT_TRUE(entry(1).updated());
    EXPECT_FALSE(entry(0).updated());
    // Watches this one entry object, so the widget has to keep it through the updates below
    // instead of building a new one.
    QSignalSpy ended(&entry(1), &TQuestTrackerInfo::updatedChanged);
    // The limit is inclusive: at exactly 5000 ms the highlight is still on, and one millisecond
    // more ends it.
    clock->advanceMilliseconds(5000);
    widget->triggerUpdate();
    EXPECT_TRUE(entry(1).updated());
    clock->advanceMilliseconds(1);
    widget->triggerUpdate();
    // A repeated update at the same time must not signal the end again, so the count stays at 1.
    widget->triggerUpdate();
    EXPECT_FALSE(entry(1).updated());
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(QuestTrackerWidgetTest, TheMenusStopTrackingOneOrAllAndOpenTheQuestLog)
{
    QSignalSpy actions(widget.get(), &TSidebarWidgetControllerBase::publishGameAction);
    widget->requestConfigurationContextMenu();
    TContextMenuEntryItem* removeAll = menuEntry(qtTrId("quest_tracker_remove_all"));
    ASSERT_TRUE(removeAll);
    emit removeAll->triggered();
    ASSERT_EQ(actions.count(), 1);
    // Removing all publishes an action even when there is nothing to remove.
    EXPECT_TRUE(change(actions)->getQuestFlagIds().empty()) << "nothing tracked: an empty set";
    EXPECT_EQ(change(actions)->getMode(), 1);

    track({ { 7, "Marsh", "Wade" } });
    // 65543 is 65536 + 7, so cut to the 16 bits of a flag id it becomes 7, the tracked flag.
    widget->onShowContextMenuForQuestflag(65543);
    TContextMenuEntryItem* remove = menuEntry(qtTrId("quest_tracker_remove_tracked"));
    ASSERT_TRUE(remove);
    emit remove->triggered();
    EXPECT_EQ(change(actions)->getQuestFlagIds(), (std::vector<uint16_t> { 7 }));

    widget->requestConfigurationContextMenu();
    emit menuEntry(qtTrId("quest_tracker_track_new"))->triggered();
    // The same action type that makes the quest log dialog show itself.
    EXPECT_EQ(actions.last()[0].value<std::shared_ptr<input::IGameAction>>()->getType(), 147);
}

TEST_F(QuestTrackerWidgetTest, WithoutASessionNoMenuOpens)
{
    widget->setGameSession(nullptr);
    // The menu controller is shared, so entries left by earlier menus are cleared first; otherwise
    // the zero below would prove nothing.
    TContextMenuController::instance()->clearEntries();
    widget->onShowContextMenuForQuestflag(7);
    widget->requestConfigurationContextMenu();
    EXPECT_EQ(TContextMenuController::instance()->getEntries().size(), 0);
    EXPECT_TRUE(widget->questTrackerList().isEmpty());
}

} // namespace
