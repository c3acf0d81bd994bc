// The character trade dialog's controller with the real handler and storage: what each opening asks for and resets,
// the limits of the base data, the pickers and the character overview, the store objects offered as highlights, the
// search, and the confirmations with their escaped server texts.
#include "gamewindow/trade/TCharacterTradeDialogController.h"

#include "gamewindow/trade/TCharacterAuctionConfiguration.h"
#include "gamewindow/trade/TCharacterTradeNotificationsAbstractListModel.h"
#include "gamewindow/trade/TItemHighlightsSortProxyModel.h"
#include "gamewindow/trade/TTextualHighlightsSortProxyModel.h"
#include "input/TGameActionSimple.h"
#include "support/TIdTranslator.h"
#include "trade/TCharacterAuctionRequest.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"

#include "../sidebar/BattleListTestSupport.h"
#include "TradeTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using namespace quarn::protobuf::protocol;

namespace {

using tradetest::emberPlateId;
using tradetest::reedBowId;
using tradetest::TAuctionSession;

// Runs the dialog controller against a session whose handler and storage are real, with only the
// sending end replaced by a recorder. A test opens the dialog through a game action, puts the
// server's answers straight into the storage, and reads the outcome back through the dialog's
// models, its configuration and the auction request. Steps the handler sends are collected in
// order, so a test can check what was asked for as well as what is shown. No test here waits on
// the event loop: each change has to be visible as soon as the call returns.
class CharacterTradeDialog : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    CharacterTradeDialog()
    {
        // Connected before the dialog gets its session, so a request sent while attaching would be
        // recorded too. The exact list in the first test thus also shows that attaching alone asks
        // for nothing.
        session->handler->connect(session->handler.get(),
            &trade::TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
            [this](
                const GameclientMessageCharacterTradeConfigurationAction& message) { sent.push_back(message.step()); });
        dialog.setGameSession(session);
    }

    // The dialog opens on action 286; the first test sends 285 to show that another id asks for
    // nothing.
    void open() { dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(286)); }

    // Besides the limits this always brings two conditions, one flagged true and one false, so
    // unfulfilled conditions remain after every call. The second text carries markup for the
    // escaping check.
    void baseData(int32_t minimumEnd, int32_t maximumEnd, int32_t lowestBid, const QString& name = "Ysolde")
    {
        trade::TCharacterTradeBaseData data;
        data.characterName = name;
        data.minimumAuctionEnd = minimumEnd;
        data.maximumAuctionEnd = maximumEnd;
        data.minimumMinimumBid = lowestBid;
        data.sellConditions = { { "No house", true }, { "<b>No guild</b>", false } };
        session->storage->setBaseData(data);
    }

    // The cast is dereferenced unchecked, so a model of another type would crash the test rather
    // than fail it. The reference is to the dialog's own object: what a test sets here is what the
    // dialog works with.
    TCharacterAuctionConfiguration& configuration() const
    {
        return *qobject_cast<TCharacterAuctionConfiguration*>(dialog.auctionConfiguration());
    }

    template <typename Proxy> Proxy& proxy(QObject* model) const { return *qobject_cast<Proxy*>(model); }

    // Rows are read in the model's own order, so comparing the list checks sorting and filtering
    // along with the texts. Values pass through toString, which is why numeric ids are compared as
    // strings.
    QStringList texts(QObject* model, int role) const
    {
        auto* list = qobject_cast<QAbstractItemModel*>(model);
        QStringList shown;
        for (int row = 0; row < list->rowCount(); ++row)
            shown << list->index(row, 0).data(role).toString();
        return shown;
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<TAuctionSession> session = std::make_shared<TAuctionSession>();
    // Declared after the translator and the session, so both exist before the controller is built
    // and outlive it.
    TCharacterTradeDialogController dialog { &engine, window.contentItem() };
    std::vector<ECharacterTradeConfigurationStep> sent;
};

TEST_F(CharacterTradeDialog, EveryOpeningAsksAgainAndStartsAfresh)
{
    QSignalSpy conditions(&dialog, &TCharacterTradeDialogController::hasUnfulfilledConditionsChanged);
    open();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    // Leaves a bid and a highlight behind for the second opening to clear.
    configuration().setMinimumBid(500);
    dialog.addHighlight(4);
    open();
    EXPECT_EQ(sent,
        (std::vector<ECharacterTradeConfigurationStep> {
            REQUEST_BASE_DATA, REQUEST_HIGHLIGHTS, REQUEST_BASE_DATA, REQUEST_HIGHLIGHTS }));
    EXPECT_EQ(configuration().minimumBid(), 0);
    EXPECT_EQ(configuration().selectedHighlightCount(), 0);
    // No base data and no summary have arrived yet, and both flags are already true in that state.
    EXPECT_TRUE(dialog.hasUnfulfilledConditions());
    EXPECT_TRUE(dialog.hasConfirmationError());
    // Counted from before the first opening: two openings, two signals, with none added by the bid
    // or the highlight.
    EXPECT_EQ(conditions.count(), 2);
    dialog.handleGameAction(std::make_shared<input::TGameActionSimple>(285));
    EXPECT_EQ(sent.size(), 4u);
}

TEST_F(CharacterTradeDialog, BaseDataBringsTheEndAndTheBidIntoTheirLimits)
{
    open();
    struct TCase {
        int32_t end;
        int32_t bid;
        int32_t expectedEnd;
        int32_t expectedBid;
    };
    // An end of 0 lies below the minimum of 1000 yet becomes 2000, the maximum, not the nearest
    // limit. An end of 2500 is cut to 2000 and a bid of 50 is raised to 100, while 1500 with 150,
    // and a bid of exactly 100, stay as they are.
    for (const TCase& test :
        { TCase { 0, 50, 2000, 100 }, TCase { 1500, 150, 1500, 150 }, TCase { 2500, 100, 2000, 100 } }) {
        configuration().setAuctionEndTimestamp(test.end);
        configuration().setMinimumBid(test.bid);
        // The values are set first and the limits follow. In the first round no limits were known
        // before, so it is their arrival that moves the values.
        baseData(1000, 2000, 100);
        EXPECT_EQ(configuration().auctionEndTimestamp(), test.expectedEnd) << test.end;
        EXPECT_EQ(configuration().minimumBid(), test.expectedBid) << test.bid;
    }
    EXPECT_TRUE(dialog.hasUnfulfilledConditions());
    // The server's condition texts are escaped for the rich-text list.
    EXPECT_EQ(texts(dialog.conditionsModel(), TCharacterTradeNotificationsAbstractListModel::NotificationRole),
        (QStringList { "No house", "&lt;b&gt;No guild&lt;/b&gt;" }));
}

TEST_F(CharacterTradeDialog, APickedObjectMovesToTheOverview)
{
    open();
    auto& picker = proxy<TItemHighlightsSortProxyModel>(dialog.itemsModel());
    auto& overview = proxy<TItemHighlightsSortProxyModel>(dialog.characterOverviewItemsModel());
    // Checks the picker's signals and indexes on each change from here on and aborts on an
    // inconsistency, so it has to be attached before the storage is filled.
    QAbstractItemModelTester tester(&picker, QAbstractItemModelTester::FailureReportingMode::Fatal);
    session->storage->setHighlightItems({ { reedBowId, 1, 1 }, { emberPlateId, 0, 2 } });
    // The bow was stored first but the plate is shown first: the picker sorts by name.
    EXPECT_EQ(texts(&picker, TItemHighlightsAbstractListModel::NameRole), (QStringList { "ember plate", "reed bow" }));
    // Counts the model behind the proxy, not the rows the proxy lets through.
    EXPECT_EQ(picker.itemsModel().count(), 2);
    dialog.addItem(reedBowId, 1);
    EXPECT_EQ(texts(&picker, TItemHighlightsAbstractListModel::NameRole), QStringList { "ember plate" });
    EXPECT_EQ(texts(&overview, TItemHighlightsAbstractListModel::NameRole), QStringList { "reed bow" });
    EXPECT_EQ(configuration().selectedItemCount(), 1);
    dialog.removeItem(reedBowId, 1);
    EXPECT_EQ(overview.rowCount(), 0);
    EXPECT_EQ(picker.rowCount(), 2);
}

TEST_F(CharacterTradeDialog, StoreObjectsAreHighlightsAboveTheTextualOnes)
{
    open();
    session->storage->setTextualHighlights({ { 1, "Gold", { { 7, "12,000 coins" } } },
        { 6, "Quests", { { 40, "The lantern road" }, { 41, "The golden mile" } } } });
    session->storage->setHighlightStoreItems({ { emberPlateId, 0, 2500 } });
    auto& picker = proxy<TTextualHighlightsSortProxyModel>(dialog.highlightsModel());
    QAbstractItemModelTester tester(&picker, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const QStringList all = texts(&picker, TTextualHighlightsAbstractListModel::HighlightIdRole);
    // 68566 is above 65535, the largest value of the 16-bit ids in the request, so a store
    // object's id cannot collide with a textual highlight's.
    EXPECT_TRUE(all.contains("68566")) << all.join(",").toStdString();
    // Case is ignored, and the category counts as well as the text: the coins match through
    // "Gold", the mile through "golden".
    picker.setFilterString("gOLd");
    EXPECT_EQ(texts(&picker, TTextualHighlightsAbstractListModel::HighlightRole),
        (QStringList { "12,000 coins", "The golden mile" }));
    dialog.addHighlight(68566);
    // The filter is still set and hides the lantern road, yet it can be selected: selection goes
    // by id, not by what the picker shows.
    dialog.addHighlight(40);
    configuration().setMinimumBid(300);
    // One selection is split in two here: 68566 comes back as a store object's type and tier, 40
    // stays a highlight id.
    const trade::TCharacterAuctionRequest request = dialog.auctionRequest();
    ASSERT_EQ(request.selectedStoreItems.size(), 1u);
    EXPECT_EQ(request.selectedStoreItems[0].typeId, emberPlateId);
    EXPECT_EQ(request.selectedStoreItems[0].tier, 0);
    EXPECT_EQ(request.selectedHighlightIds, std::vector<uint16_t> { 40 });
    EXPECT_EQ(request.minimumBid, 300);
}

TEST_F(CharacterTradeDialog, ConfirmationsFollowTheSummary)
{
    open();
    baseData(1000, 2000, 100, "<i>Ysolde</i>");
    session->storage->setSummary({ "Give up <b>your house</b> first." }, 250);
    const QStringList shown
        = texts(dialog.confirmationsModel(), TCharacterTradeNotificationsAbstractListModel::NotificationRole);
    // One summary text plus six further rows, the server's text first. The assertion also guards
    // the reads of the first two rows below.
    ASSERT_EQ(shown.size(), 7);
    EXPECT_EQ(shown[0], "Give up &lt;b&gt;your house&lt;/b&gt; first.");
    EXPECT_TRUE(shown[1].contains("&lt;i&gt;Ysolde&lt;/i&gt;")) << shown[1].toStdString();
    EXPECT_TRUE(dialog.hasConfirmationError());
    // The fee stays at 250 and only the text is gone, so it was the text that made the error.
    session->storage->setSummary({}, 250);
    EXPECT_FALSE(dialog.hasConfirmationError());
    // Asking for a new check sets the error again at once, so the earlier summary without texts no
    // longer counts.
    dialog.requestCheckConfiguration();
    EXPECT_EQ(sent.back(), CHECK_CONFIGURATION);
    EXPECT_TRUE(dialog.hasConfirmationError());
    // The check emptied the summary: fee 0 empties the list and leaves the error as it was.
    EXPECT_EQ(qobject_cast<QAbstractItemModel*>(dialog.confirmationsModel())->rowCount(), 0);
    EXPECT_TRUE(dialog.hasConfirmationError());
}

} // namespace
