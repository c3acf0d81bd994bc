// The model of one chat view: lines following the channel, selection, copying, formats, markers
// and clicks.
#include "gamewindow/chat/TChatChannelController.h"

#include "ChatTestSupport.h"

#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TFixedChatChannelIdentifier.h"
#include "chat/session/TChatChannel.h"
#include "gamewindow/chat/TChatTutorialMarkerRenderInfo.h"
#include "input/MouseControlTables.h"
#include "input/TGameActionCopyTextToClipboard.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "support/EventLoopWait.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace quarn;
using gamewindow::TChatChannelController;
using gamewindow::tests::TChatTestSession;
using gamewindow::tests::TPublishedActions;

namespace {

// Fixed values keep the entries the same on every run.
const QDateTime viewTime(QDate(2026, 3, 14), QTime(12, 5, 9));
const QColor viewColour(240, 240, 240);

// Each test gets its own view, session and options. The view is declared after the objects it is
// constructed from, and the model tester after the view, so on destruction the tester goes first
// and the view before the options and the mapper.
class ChatChannelView : public ::testing::Test {
protected:
    ChatChannelView()
    {
        // A scheme has to be inserted before it can be selected. Tests that need other clicks add
        // a scheme of their own to this same mapper.
        mouseMapper->insertScheme(1, input::mouseControlTables().at(1));
        mouseMapper->selectScheme(1, 0);
        // Connected before the session is set, so actions are recorded from the very start.
        QObject::connect(&view, &TChatChannelController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.actions.push_back(action); });
        view.setGameSession(session);
    }

    // A channel with the given plain lines, oldest first.
    std::shared_ptr<chat::TChatChannel> channelWith(const QStringList& texts, int backlog = 1000)
    {
        // The backlog is the number of lines the channel keeps. A test that wants lines to be
        // dropped passes a small one.
        auto channel = std::make_shared<chat::TChatChannel>(
            backlog, chat::makeSharedChannelIDChatChannelIdentifier(5, QStringLiteral("Trade")));
        for (const QString& text : texts)
            channel->addEntry(chat::makePlainChatEntry(viewTime, viewColour, text));
        return channel;
    }

    // The role delivers the rich-text line, not the bare message, which is why the tests look for
    // a part of it instead of comparing the whole.
    QString text(int row) const { return view.index(row).data(TChatChannelController::ChatTextRole).toString(); }
    // Positions count visible characters and the end is exclusive: "alpha line" selected
    // completely is 0 to 10. Equal values mean that nothing in the row is selected.
    std::pair<int, int> selection(int row) const
    {
        return { view.index(row).data(TChatChannelController::SelectionStartIndexRole).toInt(),
            view.index(row).data(TChatChannelController::SelectionEndIndexRole).toInt() };
    }

    // Lines without time stamp and level, unless a test switches them on.
    static std::shared_ptr<config::TClientOptions> plainLineOptions()
    {
        // With both prefixes off, a plain line is exactly its message, so selection positions can
        // be counted straight from the text given to the channel.
        auto options = std::make_shared<config::TClientOptions>();
        options->setBoolOption(config::EClientOption::ConsoleShowTimestamps, false);
        options->setBoolOption(config::EClientOption::ConsoleShowLevels, false);
        return options;
    }

    std::shared_ptr<config::TClientOptions> options = plainLineOptions();
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseMapper
        = std::make_shared<input::TMouseInputToGameActionMapper>();
    // Session and view hold the same options object, so a switch made in a test reaches both.
    std::shared_ptr<TChatTestSession> session = std::make_shared<TChatTestSession>(options);
    TChatChannelController view { options, mouseMapper, false };
    // Checks the model's signals and indexes during each test and aborts on the first
    // inconsistency, such as a row inserted without notice. A failure here can therefore appear in
    // a test about something else.
    QAbstractItemModelTester tester { &view, QAbstractItemModelTester::FailureReportingMode::Fatal };
    TPublishedActions published;
};

} // namespace

TEST_F(ChatChannelView, ShowsTheNewestLineAtRowZeroAndFollowsTheBacklog)
{
    // Three lines fill the backlog of three exactly, so the next one has to push a line out.
    auto channel = channelWith({ "one", "two", "three" }, 3);
    // Created before the channel is set, because the first scroll request comes from setting it.
    QSignalSpy scrolls(&view, &TChatChannelController::scrollViewToEnd);
    view.setChatChannel(channel);
    ASSERT_EQ(view.rowCount(), 3);
    EXPECT_EQ(scrolls.count(), 1);
    EXPECT_TRUE(text(0).contains("three"));
    EXPECT_TRUE(text(2).contains("one"));

    // At its limit the channel drops the oldest line from the end and adds the new one at row 0.
    QSignalSpy removed(&view, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&view, &QAbstractItemModel::rowsInserted);
    scrolls.clear();
    channel->addEntry(chat::makePlainChatEntry(viewTime, viewColour, "four"));
    EXPECT_EQ(view.rowCount(), 3);
    ASSERT_EQ(removed.count(), 1);
    // Argument 0 of this signal is the parent and argument 1 the first row. Row 2 is the oldest of
    // three lines.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 2);
    ASSERT_EQ(inserted.count(), 1);
    // The new line goes in at the top of the model, as row 0 is the newest line.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 0);
    // One added line at the limit leads to two requests, as the channel both drops and adds a
    // line.
    EXPECT_EQ(scrolls.count(), 2);
    EXPECT_TRUE(text(0).contains("four"));
    EXPECT_TRUE(text(2).contains("two"));

    // Without auto scroll the list keeps its place.
    view.setAutoScrollToEnd(false);
    scrolls.clear();
    channel->addEntry(chat::makePlainChatEntry(viewTime, viewColour, "five"));
    EXPECT_EQ(scrolls.count(), 0);

    // Clearing the channel has to empty the view that shows it, without the channel being set
    // again.
    channel->clearEntries();
    EXPECT_EQ(view.rowCount(), 0);
    // Setting the same channel once more must not bring back the cleared lines.
    view.setChatChannel(channel);
    EXPECT_EQ(view.rowCount(), 0);
}

TEST_F(ChatChannelView, TellsTheChannelsPropertiesAndRequests)
{
    // The closable value also serves as the expected answer for subscribing to the server log,
    // since the two agree in each of these cases.
    struct TCase {
        std::shared_ptr<chat::TChatChannelIdentifierBase> identifier;
        bool closed;
        bool closable;
        bool local;
    };
    // The last two cases differ only in the closed flag: once closed, the same channel counts as
    // writing to local chat. An open NPC or numbered channel does not.
    const TCase cases[] = {
        { chat::makeSharedLocalChatChannelIdentifier(), false, false, true },
        { chat::makeSharedServerLogChannelIdentifier(), false, false, true },
        { chat::makeSharedLootChannelIdentifier(), false, true, true },
        { chat::makeSharedCharacterTrackingChannelIdentifier(), false, true, true },
        { chat::makeSharedNpcChatChannelIdentifier(), false, true, false },
        { chat::makeSharedChannelIDChatChannelIdentifier(5, "Trade"), false, true, false },
        { chat::makeSharedChannelIDChatChannelIdentifier(5, "Trade"), true, true, true },
    };
    // Asked before any channel is set, so these are the answers of an empty view.
    EXPECT_TRUE(view.writesToLocalChat());
    EXPECT_FALSE(view.canBeClosed());
    for (const TCase& c : cases) {
        auto channel = std::make_shared<chat::TChatChannel>(10, c.identifier);
        // Set before the view receives the channel, so the view has to read the flag and not wait
        // for a change of it.
        channel->setClosed(c.closed);
        view.setChatChannel(channel);
        EXPECT_EQ(view.canBeClosed(), c.closable) << c.identifier->getChannelName().toStdString();
        EXPECT_EQ(view.canSubscribeToServerLog(), c.closable);
        EXPECT_EQ(view.writesToLocalChat(), c.local) << c.identifier->getChannelName().toStdString();
        EXPECT_EQ(view.getChannelName(), c.identifier->getChannelName());
    }
    std::vector<QString> closes;
    std::vector<std::pair<bool, QString>> subscriptions;
    QObject::connect(&view, &TChatChannelController::requestCloseChannel,
        [&closes](std::shared_ptr<chat::TChatChannelIdentifierBase> identifier) {
            closes.push_back(identifier->getChannelName());
        });
    QObject::connect(&view, &TChatChannelController::requestSubscribeToServerLog,
        [&subscriptions](bool subscribe, std::shared_ptr<chat::TChatChannelIdentifierBase> identifier) {
            subscriptions.emplace_back(subscribe, identifier->getChannelName());
        });
    // The view still shows the channel of the last case, the closed "Trade". Its close request is
    // sent all the same.
    view.closeChannel();
    view.setSubscribeToServerLog(true);
    EXPECT_EQ(closes, std::vector<QString> { "Trade" });
    EXPECT_EQ(subscriptions, (std::vector<std::pair<bool, QString>> { { true, "Trade" } }));
    // Without a channel there is no identifier to send, so both requests below have to stay silent
    // and the counts remain at one.
    view.resetChatChannel();
    view.closeChannel();
    view.setSubscribeToServerLog(false);
    EXPECT_EQ(closes.size(), 1u);
    EXPECT_EQ(subscriptions.size(), 1u);
    EXPECT_EQ(view.getChannelName(), QString());
}

// Checks the range of each row after each step. A drag has a fixed anchor and a moving end, and
// either may be the older one.
TEST_F(ChatChannelView, SelectsByDraggingBothWays)
{
    view.setChatChannel(channelWith({ "alpha line", "bravo line", "charlie line", "delta line" }));
    // Row 3 is the oldest line ("alpha line"), row 0 the newest.
    struct TStep {
        const char* description;
        std::function<void()> act;
        // Indexed by row, so the newest line comes first and the list reads in the opposite order
        // to the text on screen.
        std::vector<std::pair<int, int>> ranges;
        bool selected;
    };
    // The steps build on each other and cannot be reordered. From the anchor at row 3, position 5,
    // a drag to row 1, position 2 selects 5 to 10 in row 3, the whole of row 2 and 0 to 2 in row
    // 1. Dragging back to position 1 of row 3 crosses the anchor and gives 1 to 5. A start alone
    // leaves an empty range, which does not count as a selection.
    const TStep steps[] = {
        { "start", [&] { view.startNewSelection(3, 5); }, { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 5, 5 } }, false },
        { "down to row 1", [&] { view.updateSelection(1, 2); }, { { 0, 0 }, { 0, 2 }, { 0, 10 }, { 5, 10 } }, true },
        { "back up to row 3", [&] { view.updateSelection(3, 1); }, { { 0, 0 }, { 0, 0 }, { 0, 0 }, { 1, 5 } }, true },
        { "start at row 0", [&] { view.startNewSelection(0, 6); }, { { 6, 6 }, { 0, 0 }, { 0, 0 }, { 0, 0 } }, false },
        { "up to row 2", [&] { view.updateSelection(2, 3); }, { { 0, 6 }, { 0, 12 }, { 3, 10 }, { 0, 0 } }, true },
        { "down again to row 0 before the anchor", [&] { view.updateSelection(0, 2); },
            { { 2, 6 }, { 0, 0 }, { 0, 0 }, { 0, 0 } }, true },
        { "select all", [&] { view.selectAll(); }, { { 0, 10 }, { 0, 12 }, { 0, 10 }, { 0, 10 } }, true },
        { "passage", [&] { view.selectTextPassage(2, 8, 3); }, { { 0, 0 }, { 0, 0 }, { 3, 8 }, { 0, 0 } }, true },
        { "rows out of range change nothing",
            [&] {
                // Four lines make rows 0 to 3, so 7 and -1 both miss. The passage chosen in the
                // step before has to remain, including for the start of a new selection.
                view.updateSelection(7, 1);
                view.startNewSelection(-1, 0);
            },
            { { 0, 0 }, { 0, 0 }, { 3, 8 }, { 0, 0 } }, true },
    };
    for (const TStep& step : steps) {
        step.act();
        // All four rows are checked, so a range left behind by an earlier step is noticed as well.
        for (int row = 0; row < 4; ++row)
            EXPECT_EQ(selection(row), step.ranges[static_cast<size_t>(row)]) << step.description << ", row " << row;
        EXPECT_EQ(view.hasSelection(), step.selected) << step.description;
    }
}

TEST_F(ChatChannelView, CopiesTheSelectionOldestLineFirst)
{
    view.setChatChannel(channelWith({ "alpha line", "bravo line", "charlie line", "delta line" }));
    // Position 6 of "alpha line" is the start of "line", and position 7 of "charlie line" is the
    // end of "charlie". The row between them is copied whole.
    view.startNewSelection(3, 6);
    view.updateSelection(1, 7);
    view.copySelection();
    auto copy = published.last<input::TGameActionCopyTextToClipboard>();
    // The recorder returns null when the newest action is of another type, so this stops the test
    // before the pointer is used.
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getType(), 141);
    EXPECT_EQ(copy->getText(), QString("line\nbravo line\ncharlie"));
    // The full text has a newline after every line including the last, whereas a copied selection
    // has newlines only between its lines.
    EXPECT_EQ(view.getAllText(), QString("alpha line\nbravo line\ncharlie line\ndelta line\n"));
}

TEST_F(ChatChannelView, SelectAllNeedsEntries)
{
    // Three states in turn: no channel, a channel without lines, and one line. Only the last can
    // produce a selection.
    view.selectAll();
    EXPECT_FALSE(view.hasSelection());
    view.setChatChannel(channelWith({}));
    view.selectAll();
    EXPECT_FALSE(view.hasSelection());
    view.setChatChannel(channelWith({ "only" }));
    view.selectAll();
    EXPECT_EQ(selection(0), std::make_pair(0, 4));
    EXPECT_TRUE(view.hasSelection());
}

TEST_F(ChatChannelView, SelectionStaysOnItsLinesAcrossInsertsAndTrims)
{
    // Three lines with a backlog of four leave room for exactly one more, so the first insert
    // below moves rows without dropping one and the second also drops the oldest.
    auto channel = channelWith({ "alpha line", "bravo line", "charlie line" }, 4);
    view.setChatChannel(channel);
    // The anchor is at the start of the oldest line, the very line that is dropped later.
    view.startNewSelection(2, 0);
    view.updateSelection(1, 5);
    // A new line arrives below; the selection still copies alpha and bravo.
    channel->addEntry(chat::makePlainChatEntry(viewTime, viewColour, "delta line"));
    view.copySelection();
    EXPECT_EQ(published.last<input::TGameActionCopyTextToClipboard>()->getText(), QString("alpha line\nbravo"));
    // The insert at row 0 moves alpha from row 2 to 3 and bravo from row 1 to 2. Their ranges have
    // to move with them.
    EXPECT_EQ(selection(3), std::make_pair(0, 10));
    EXPECT_EQ(selection(2), std::make_pair(0, 5));

    // The backlog drops alpha: what remains of the selection stays on bravo and nothing is read past the end.
    channel->addEntry(chat::makePlainChatEntry(viewTime, viewColour, "echo line"));
    // Four rows after a fifth line: alpha has left the model and took its part of the selection
    // with it.
    ASSERT_EQ(view.rowCount(), 4);
    EXPECT_TRUE(view.hasSelection());
    view.copySelection();
    EXPECT_EQ(published.last<input::TGameActionCopyTextToClipboard>()->getText(), QString("bravo"));

    // Dragging on goes on from the anchor's line that still exists.
    view.updateSelection(0, 4);
    // The anchor now stands at the start of bravo, the oldest line left. The drag to row 0,
    // position 4 therefore covers three full lines and "echo".
    view.copySelection();
    EXPECT_EQ(published.last<input::TGameActionCopyTextToClipboard>()->getText(),
        QString("bravo line\ncharlie line\ndelta line\necho"));
}

TEST_F(ChatChannelView, FormatSwitchesReformatAndRemeasureEveryLine)
{
    auto channel = std::make_shared<chat::TChatChannel>(10, chat::makeSharedLocalChatChannelIdentifier());
    channel->addEntry(chat::makeSpeakerWithLevelChatEntry(viewTime, viewColour, "Dask", 81, false, "hello", 3));
    channel->addEntry(chat::makeSpeakerWithLevelChatEntry(viewTime, viewColour, "Mira", 12, false, "hi there", 4));
    view.setChatChannel(channel);
    // Narrow enough that a longer prefix wraps into more lines.
    view.setChatWidth(60);
    // Taken while levels are off, as the measure for the later comparison.
    const QSize before = view.index(0).data(Qt::SizeHintRole).toSize();
    EXPECT_GT(before.width(), 0);
    // A selection has to exist beforehand, or the check that reformatting clears it would prove
    // nothing.
    view.startNewSelection(1, 2);
    view.updateSelection(0, 3);

    // Created after the width is set, so that the change of width is not counted.
    QSignalSpy changes(&view, &QAbstractItemModel::dataChanged);
    // The options announce the change on the next turn of the event loop.
    options->setBoolOption(config::EClientOption::ConsoleShowLevels, true);
    // The switch does not take effect within the call that sets it, so an immediate check would
    // still see the old text.
    ASSERT_TRUE(testsupport::waitUntil([&changes] { return changes.count() > 0; }, 2000));
    // One signal has to cover both rows. Separate signals per row would fail here even though the
    // final text were right.
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changes.at(0).at(1).toModelIndex().row(), 1);
    const auto roles = changes.at(0).at(2).value<QVector<int>>();
    EXPECT_TRUE(roles.contains(TChatChannelController::ChatTextRole));
    // A longer prefix can wrap the line differently, so views must be told to ask for the size
    // again and not just for the text.
    EXPECT_TRUE(roles.contains(Qt::SizeHintRole));
    EXPECT_TRUE(text(0).contains("Mira [12]: "));
    EXPECT_TRUE(text(1).contains("Dask [81]: "));
    EXPECT_GT(view.index(0).data(Qt::SizeHintRole).toSize().height(), before.height());
    // Selection positions include the prefix. With " [81]" added, each character of the message
    // moves by five, so the old range would mark the wrong text.
    EXPECT_FALSE(view.hasSelection());

    // The same switches again change nothing.
    changes.clear();
    // These are the values already in force: no time stamp, no seconds, levels on. A repeat has to
    // skip the costly reformatting and leave the views alone.
    view.onEntryFormatChanged(false, false, true);
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(ChatChannelView, MeasuresInItsOwnFontAndWidth)
{
    view.setChatChannel(channelWith({ "a line that is long enough to wrap when the view is narrow" }));
    // Measures the line a second time in a separate document, with the font the view is expected
    // to start with and no margin. It reads the current text of row 0 whenever it is called.
    const auto expected = [this](int width) {
        QTextDocument document;
        document.setDefaultFont(QFont("Verdana", 8, QFont::Bold));
        document.setDocumentMargin(0);
        document.setTextWidth(width);
        document.setHtml(text(0));
        // Adding 0.5 before the cast rounds to the nearest whole pixel: 25.6 becomes 26, where a
        // bare cast would give 25.
        return QSize(static_cast<int>(document.size().width() + 0.5), static_cast<int>(document.size().height() + 0.5));
    };
    QSignalSpy changes(&view, &QAbstractItemModel::dataChanged);
    view.setChatWidth(600);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(view.index(0).data(Qt::SizeHintRole).toSize(), expected(600));
    // The same width again must not cause another measurement, so the count stays at one.
    view.setChatWidth(600);
    EXPECT_EQ(changes.count(), 1);
    view.setChatWidth(80);
    const QSize narrow = view.index(0).data(Qt::SizeHintRole).toSize();
    EXPECT_EQ(narrow, expected(80));
    // Confirms that the line really wraps at 80; otherwise equal sizes could hide a width that is
    // ignored.
    EXPECT_GT(narrow.height(), expected(600).height());
    view.setChatFont(QFont("Verdana", 16, QFont::Bold));
    // One signal for each real change: width 600, width 80 and the font.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_GT(view.index(0).data(Qt::SizeHintRole).toSize().height(), narrow.height());
}

TEST_F(ChatChannelView, PointsTheTutorialMarkerAtItsKeywordWithOneObject)
{
    auto channel = std::make_shared<chat::TChatChannel>(10, chat::makeSharedNpcChatChannelIdentifier());
    // Becomes row 1 once the second line is added. The marker word is the second keyword in it, so
    // finding the first pair of braces is not enough.
    channel->addEntry(chat::makeSpeakerChatEntry(viewTime, viewColour, "Orla", "Ask me for a {trade} or {news}."));
    channel->addEntry(chat::makeSpeakerChatEntry(viewTime, viewColour, "Orla", "Bye."));
    view.setChatChannel(channel);
    // Before a marker is set, the role gives an invalid value even for a line that contains the
    // keyword.
    EXPECT_FALSE(view.index(1).data(TChatChannelController::TutorialMarkerRole).isValid());

    QSignalSpy changes(&view, &QAbstractItemModel::dataChanged);
    // Set on the channel, not on the view, which has to pick up the change and announce it itself.
    ASSERT_TRUE(channel->setTutorialMarker(9, "news"));
    EXPECT_EQ(changes.count(), 1);
    // The role carries a plain QObject pointer, so the cast also checks that the object has the
    // expected type.
    auto* marker = qobject_cast<gamewindow::TChatTutorialMarkerRenderInfo*>(
        view.index(1).data(TChatChannelController::TutorialMarkerRole).value<QObject*>());
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->getTutorialMarkerID(), 9);
    // "Orla: Ask me for a trade or " comes before the keyword.
    EXPECT_EQ(marker->getStartIndex(), 28);
    EXPECT_EQ(marker->getLength(), 4);
    // As the parent, the view owns the marker object and deletes it, so callers must not.
    EXPECT_EQ(marker->parent(), &view);
    // Asking again hands out the same object; other lines have none.
    EXPECT_EQ(view.index(1).data(TChatChannelController::TutorialMarkerRole).value<QObject*>(), marker);
    EXPECT_FALSE(view.index(0).data(TChatChannelController::TutorialMarkerRole).isValid());
    // Creating a new object on each request would let them pile up under the view, since children
    // live as long as their parent.
    EXPECT_EQ(view.findChildren<gamewindow::TChatTutorialMarkerRenderInfo*>().size(), 1);

    channel->removeTutorialMarker();
    EXPECT_FALSE(view.index(1).data(TChatChannelController::TutorialMarkerRole).isValid());
}

TEST_F(ChatChannelView, ClicksOnALineFollowTheMouseControlTable)
{
    auto channel = std::make_shared<chat::TChatChannel>(10, chat::makeSharedLocalChatChannelIdentifier());
    // The angle brackets show later whether copying takes the plain text or the escaped markup.
    channel->addEntry(chat::makeSpeakerWithLevelChatEntry(viewTime, viewColour, "Dask", 81, false, "hello <you>", 3));
    view.setChatChannel(channel);

    // The classic scheme opens the menu on a right click; without the client's menu nothing shows
    // and nothing is published.
    ASSERT_EQ(input::findMouseControlActions(
                  mouseMapper->getActiveTable(), input::MOUSE_CONTROL_CHAT_TEXT, Qt::RightButton, Qt::NoModifier),
        std::vector<int> { 2 });
    view.onChannelClicked(0, Qt::RightButton, Qt::NoModifier);
    EXPECT_TRUE(published.actions.empty());

    // A scheme whose clicks copy: the line's message and the speaker's name are published as offered.
    mouseMapper->insertScheme(2,
        { { input::MOUSE_CONTROL_CHAT_TEXT, Qt::LeftButton, Qt::NoModifier, { 58 } },
            { input::MOUSE_CONTROL_CHAT_TEXT, Qt::LeftButton, Qt::ControlModifier, { 59 } } });
    // The view was built with this mapper, so it follows the new scheme without being told.
    mouseMapper->selectScheme(2, 0);
    view.onChannelClicked(0, Qt::LeftButton, Qt::NoModifier);
    view.onChannelClicked(0, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(published.types(), (std::vector<int32_t> { 58, 59 }));
    // The copied text has the speaker's prefix and real angle brackets, not the entities used in
    // the displayed line.
    EXPECT_EQ(std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(published.actions[0])->getText(),
        QString("Dask: hello <you>"));
    EXPECT_EQ(published.last<input::TGameActionCopyTextToClipboard>()->getText(), QString("Dask"));

    // A row out of range, a click without a session or a player creature do nothing.
    published.actions.clear();
    // The channel has a single line, so row 1 does not exist. This click comes first, while player
    // and session are still there and the row is the one thing wrong.
    view.onChannelClicked(1, Qt::LeftButton, Qt::NoModifier);
    // The session hands out the creature from this member, so the view now gets an empty pointer
    // for a row that is valid.
    session->player.reset();
    view.onChannelClicked(0, Qt::LeftButton, Qt::NoModifier);
    view.setGameSession(nullptr);
    view.onChannelClicked(0, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(published.actions.empty());
}
