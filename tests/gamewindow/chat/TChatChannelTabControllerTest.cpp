// The chat window's tab bar over a real chat storage: current tab, highlights with their flash,
// scroll-button highlights, removing and moving tabs.
#include "gamewindow/chat/TChatChannelTabController.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/session/TChatChannelStorage.h"
#include "chat/session/TClientChatEntryFactory.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::ETabHighlight;
using gamewindow::TChatChannelTabController;

namespace {

const QColor tabLineColour(240, 240, 240);

// The storage is filled before the tabs are bound, so every test starts with five rows: the two
// built-in channels in rows 0 and 1, then A, B and C in rows 2 to 4. Channel id n therefore sits
// in row n + 1 until a test moves or removes a tab.
class ChatChannelTabs : public ::testing::Test {
protected:
    ChatChannelTabs()
    {
        // Local chat and server log come with the storage; A, B and C are server channels.
        const QDateTime now = clock->currentDateTime();
        storage->openChannelWithID(1, "A", false, {}, {}, now);
        storage->openChannelWithID(2, "B", false, {}, {}, now);
        storage->openChannelWithID(3, "C", false, {}, {}, now);
        tabs.setChatChannelStorage(storage);
    }

    // The name must match the one the constructor used: id 1 gives 'A' + 0, so "A", and id 3 gives
    // "C".
    std::shared_ptr<chat::TChatChannelIdentifierBase> channel(uint16_t id) const
    {
        return chat::makeSharedChannelIDChatChannelIdentifier(id, QString(QChar('A' + id - 1)));
    }
    void addLine(uint16_t id) { storage->addEntryToChannel(clock->currentDateTime(), tabLineColour, id, "line"); }
    ETabHighlight highlight(int row) const
    {
        return static_cast<ETabHighlight>(tabs.index(row).data(TChatChannelTabController::TabHighlightRole).toInt());
    }
    // Names are read through the model role, as a view would read them, so moves and removals are
    // checked by what the rows report.
    QStringList names() const
    {
        QStringList result;
        for (int row = 0; row < tabs.rowCount(); ++row)
            result << tabs.index(row).data(TChatChannelTabController::ChannelNameRole).toString();
        return result;
    }

    // The declaration order matters: the storage's initialiser uses the clock, and the tester
    // takes the address of the tabs. Destruction runs backwards, so the tester goes before the
    // model it watches.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<chat::TChatChannelStorage> storage
        = std::make_shared<chat::TChatChannelStorage>(100, std::make_shared<chat::TClientChatEntryFactory>(clock));
    TChatChannelTabController tabs;
    // In Fatal mode a model signal that contradicts the rows aborts the run at once, so each test
    // also checks the insert, remove and move notifications.
    QAbstractItemModelTester tester { &tabs, QAbstractItemModelTester::FailureReportingMode::Fatal };
};

} // namespace

TEST_F(ChatChannelTabs, FollowTheStorageWithTheFirstTabCurrent)
{
    ASSERT_EQ(tabs.rowCount(), 5);
    EXPECT_EQ(names().mid(2), (QStringList { "A", "B", "C" }));
    EXPECT_EQ(tabs.getCurrentRowId(), 0);
    EXPECT_EQ(highlight(0), ETabHighlight::Current);
    // Both sides are dereferenced to compare the identifiers themselves; comparing the shared
    // pointers would compare addresses.
    EXPECT_EQ(*tabs.getCurrentIdentifier(), *chat::makeSharedLocalChatChannelIdentifier());

    // A new channel gets a tab at the end; it becomes current only once new tabs may.
    storage->openChannelWithID(4, "D", false, {}, {}, clock->currentDateTime());
    EXPECT_EQ(tabs.rowCount(), 6);
    EXPECT_EQ(tabs.getCurrentRowId(), 0);
    tabs.setNewTabsBecomeCurrent(true);
    int currents = 0;
    // Connected after D was opened, so the count covers E alone. E follows D in row 5 and lands in
    // row 6, and selecting it must be announced exactly once.
    QObject::connect(&tabs, &TChatChannelTabController::currentChatChannelChanged, [&currents] { ++currents; });
    storage->openChannelWithID(5, "E", false, {}, {}, clock->currentDateTime());
    EXPECT_EQ(tabs.getCurrentRowId(), 6);
    EXPECT_EQ(currents, 1);
    EXPECT_EQ(highlight(0), ETabHighlight::Idle);

    // Reopening a closed channel makes its tab current.
    storage->closeChannelWithID(2);
    // Row 3 shows that closing left B's tab in place: a tab removed and added again would stand at
    // the end, in row 6.
    storage->openChannelWithID(2, "B", false, {}, {}, clock->currentDateTime());
    EXPECT_EQ(tabs.getCurrentRowId(), 3);

    tabs.releaseChatChannelStorage();
    EXPECT_EQ(tabs.rowCount(), 0);
    EXPECT_EQ(tabs.getCurrentRowId(), -1);
    EXPECT_FALSE(tabs.getCurrentIdentifier());
}

TEST_F(ChatChannelTabs, ALineFlashesAnOtherTabForOneSecondThenShowsAnUpdate)
{
    // The clock starts before the line is added, so the measured time covers the whole flash. The
    // bound of 950 ms leaves room for a coarse Qt timer, which may fire up to 5 % early.
    QElapsedTimer elapsed;
    elapsed.start();
    addLine(3);
    EXPECT_EQ(highlight(4), ETabHighlight::Flashing);
    ASSERT_TRUE(testsupport::waitUntil([&] { return highlight(4) == ETabHighlight::Update; }, 3000));
    EXPECT_GE(elapsed.elapsed(), 950);

    // Making it current idles the old current tab.
    tabs.onMakeChannelWithRowIdCurrent(4);
    EXPECT_EQ(highlight(0), ETabHighlight::Idle);
    EXPECT_EQ(highlight(4), ETabHighlight::Current);

    // A line for the current tab leaves it current, also after the flash time.
    addLine(3);
    EXPECT_EQ(highlight(4), ETabHighlight::Current);
    elapsed.restart();
    // The result is ignored because passing the time is the whole purpose. Had the line started a
    // flash on the current tab, its end would have turned the highlight into Update by now.
    testsupport::waitUntil([&] { return elapsed.elapsed() > 1100; }, 2000);
    EXPECT_EQ(highlight(4), ETabHighlight::Current);

    // A channel shown in the secondary view does not highlight its tab.
    storage->findChatChannel(channel(2))->setSecondaryChannel(true);
    addLine(2);
    EXPECT_EQ(highlight(3), ETabHighlight::Idle);
}

TEST_F(ChatChannelTabs, ScrollButtonsShowHiddenHighlights)
{
    // The current tab is moved to the last row, out of the range hidden on the left, so that row 2
    // can flash when channel 1 gets a line.
    tabs.onMakeChannelWithRowIdCurrent(4);
    QSignalSpy left(&tabs, &TChatChannelTabController::leftButtonHighlightChanged);
    addLine(1);
    EXPECT_EQ(tabs.getLeftButtonHighlight(), 0u);
    // Three hidden tabs on the left are rows 0 to 2, which takes in the flashing row 2. The button
    // reports 2 while that tab flashes and 3 once it has changed to Update.
    tabs.setNumberOfHiddenTabs(3, 0);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(tabs.getLeftButtonHighlight(), 2u);
    ASSERT_TRUE(testsupport::waitUntil([&] { return highlight(2) == ETabHighlight::Update; }, 3000));
    EXPECT_EQ(tabs.getLeftButtonHighlight(), 3u);
    EXPECT_GE(left.count(), 2);
    addLine(1);
    // Now two hidden tabs flash, the server log in row 1 and A in row 2, and the button still
    // reports 2, as for one.
    storage->addEntryToServerLog(clock->currentDateTime(), tabLineColour, "saved");
    EXPECT_EQ(tabs.getLeftButtonHighlight(), 2u);

    tabs.onMakeChannelWithRowIdCurrent(0);
    // Nine is more than the five rows there are, and the count must still be accepted; row 2 is
    // flashing within that range. With one hidden tab the range shrinks to row 4, which is idle,
    // so the highlight drops to 0.
    tabs.setNumberOfHiddenTabs(0, 9);
    EXPECT_EQ(tabs.getRightButtonHighlight(), 2u);
    tabs.setNumberOfHiddenTabs(0, 1);
    EXPECT_EQ(tabs.getRightButtonHighlight(), 0u);
}

TEST_F(ChatChannelTabs, RemovingAndWrappingKeepACurrentTab)
{
    struct TCase {
        const char* description;
        int current;
        uint16_t removed;
        int expectedRow;
        QString expectedName;
    };
    // With B current in row 3, removing A from row 2 shifts B to row 2. Removing B itself keeps
    // row 3, where C has moved up. Removing C while it is current in the last row leaves no row 4,
    // so the tab before it takes over.
    const TCase cases[] = {
        { "before the current tab", 3, 1, 2, "B" },
        { "the current tab", 3, 2, 3, "C" },
        { "the current last tab", 4, 3, 3, "B" },
        { "after the current tab", 2, 3, 2, "A" },
    };
    for (const TCase& c : cases) {
        // Each case needs all three channels again. The tabs let go of the old storage before the
        // fixture's pointer is replaced.
        tabs.setChatChannelStorage(nullptr);
        storage
            = std::make_shared<chat::TChatChannelStorage>(100, std::make_shared<chat::TClientChatEntryFactory>(clock));
        for (uint16_t id = 1; id <= 3; ++id)
            storage->openChannelWithID(id, QString(QChar('A' + id - 1)), false, {}, {}, clock->currentDateTime());
        tabs.setChatChannelStorage(storage);
        tabs.onMakeChannelWithRowIdCurrent(c.current);
        storage->removeChatChannel(channel(c.removed));
        EXPECT_EQ(tabs.getCurrentRowId(), c.expectedRow) << c.description;
        EXPECT_EQ(tabs.getCurrentIdentifier()->getChannelName(), c.expectedName) << c.description;
        EXPECT_EQ(highlight(c.expectedRow), ETabHighlight::Current) << c.description;
    }

    // The last case leaves four tabs, so next wraps from row 3 to 0 and previous wraps back to 3.
    tabs.onMakeChannelWithRowIdCurrent(tabs.rowCount() - 1);
    tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(tabs.getCurrentRowId(), 0);
    tabs.onMakePreviousChannelCurrent();
    EXPECT_EQ(tabs.getCurrentRowId(), tabs.rowCount() - 1);
    // A row that does not exist clears the current tab, and stepping on from -1 does not pick a
    // new one.
    tabs.onMakeChannelWithRowIdCurrent(17);
    EXPECT_EQ(tabs.getCurrentRowId(), -1);
    tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(tabs.getCurrentRowId(), -1);
}

TEST_F(ChatChannelTabs, MovedTabsBecomeCurrent)
{
    // The second argument is the row where the tab ends up, so A lands in row 4 while B and C each
    // move up one. Qt's own row moves name the row to insert before, which would be 5 here.
    tabs.moveTab(2, 4);
    EXPECT_EQ(names().mid(2), (QStringList { "B", "C", "A" }));
    EXPECT_EQ(tabs.getCurrentRowId(), 4);
    EXPECT_EQ(highlight(0), ETabHighlight::Idle);
    tabs.moveTab(4, 2);
    EXPECT_EQ(names().mid(2), (QStringList { "A", "B", "C" }));
    EXPECT_EQ(tabs.getCurrentRowId(), 2);
    // Counting over all rows catches an old tab that kept its Current highlight after the moves.
    int current = 0;
    for (int row = 0; row < tabs.rowCount(); ++row)
        current += highlight(row) == ETabHighlight::Current ? 1 : 0;
    EXPECT_EQ(current, 1);
    // Moving a tab onto its own row or beyond the last row changes nothing.
    tabs.moveTab(2, 2);
    tabs.moveTab(2, 9);
    EXPECT_EQ(names().mid(2), (QStringList { "A", "B", "C" }));
}

TEST_F(ChatChannelTabs, ReportsClicksOnValidRows)
{
    std::vector<std::tuple<QString, Qt::MouseButton, Qt::KeyboardModifiers>> clicks;
    QObject::connect(&tabs, &TChatChannelTabController::chatChannelTabClicked,
        [&clicks](std::shared_ptr<chat::TChatChannelIdentifierBase> identifier, Qt::MouseButton button,
            Qt::KeyboardModifiers modifiers) { clicks.emplace_back(identifier->getChannelName(), button, modifiers); });
    tabs.onChannelTabClicked(3, Qt::RightButton, Qt::ShiftModifier);
    // With five tabs, row 5 is the first one past the end; like -1 it must not reach the signal.
    tabs.onChannelTabClicked(5, Qt::LeftButton, Qt::NoModifier);
    tabs.onChannelTabClicked(-1, Qt::LeftButton, Qt::NoModifier);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], std::make_tuple(QString("B"), Qt::RightButton, Qt::KeyboardModifiers(Qt::ShiftModifier)));
}
