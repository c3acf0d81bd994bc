// The NPC trade widget on its real document: what can be bought with the balance, capacity and shopping bags, the
// large-trade warning, the currency's menu entries, the selection with its preselected amount, and a good that
// drops out of the list.
#include "gamewindow/trade/TNPCTradeController.h"

#include "config/TSidebarOptions.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"
#include "support/EventLoopWait.h"
#include "support/TIdTranslator.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"

#include "../sidebar/BattleListTestSupport.h"
#include "TradeTestSupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <QTest>

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::gamewindow;
using namespace quarn::protobuf::protocol;

namespace {

using tradetest::glimmerCoinId;
using tradetest::reedArrowId;
using tradetest::tinHelmId;
using tradetest::TNPCTradeSession;

// Feeds offers to the widget as protocol messages through the real handler and records the buy and
// sell messages that come back out. The balance, the options and the player's goods are set
// directly on the session. The goods list follows on a timer, so the helpers that change offers or
// options let it settle before they return, and tests that change a balance directly must wait for
// the new amount themselves. Maximum amounts are read from the list's source model, while a model
// tester watches the proxy on top of it throughout.
class NPCTradeWidget : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    NPCTradeWidget()
    {
        session->handler->connect(session->handler.get(), &trade::TNPCTradeProtocolMessageHandler::sendBuyObject,
            [this](const GameclientMessageBuyObject& message) { bought.push_back(message); });
        session->handler->connect(session->handler.get(), &trade::TNPCTradeProtocolMessageHandler::sendSellObject,
            [this](const GameclientMessageSellObject& message) { sold.push_back(message); });
        // The balance behind the amounts below: at a price of 10 it pays for 2,500 pieces.
        session->playerData->setBankGold(25'000);
        // The player carries nothing; capacity limits only where a case asks for it.
        config::TNpcTradeSettings settings = session->sidebarOptions->npcTradeOptions();
        settings.ignoreCapacityWhenBuying = true;
        session->sidebarOptions->setNpcTradeOptions(settings);
        widget.setGameSession(session);
    }

    // The shown menu's entry of this translation id, or null.
    static TContextMenuEntryItem* menuEntryOf(const QString& id)
    {
        // The space after the id keeps an id from matching a longer one that begins with it.
        // Entries of other types fail the cast and are skipped.
        for (QObject* object : TContextMenuController::instance()->getEntries())
            if (auto* entry = qobject_cast<TContextMenuEntryItem*>(object);
                entry && entry->getText().startsWith(id + ' '))
                return entry;
        return nullptr;
    }

    // Both goods are always in the message. With no currency type and no name the trade runs in
    // gold; a name without a type makes it a quest flag currency.
    void offer(uint32_t arrowPrice, uint32_t helmPrice, uint32_t currency = 0, const std::string& questFlag = {})
    {
        GameserverMessageNPCOffer message;
        message.set_npc_name("Orla Fenwick");
        const auto add = [&](uint16_t id, uint32_t price) {
            auto* good = message.add_offers();
            good->mutable_object()->set_type_id(id);
            good->set_name(id == reedArrowId ? "reed arrow" : "tin helm");
            good->set_buy_price(price);
            // Integer division: a price of 10 sells for 5, a price of 1 for 0. A price of 0 gives
            // 0 both ways, which the last test uses to drop a good from the trade.
            good->set_sell_price(price / 2);
            good->set_weight(100);
        };
        add(reedArrowId, arrowPrice);
        add(tinHelmId, helmPrice);
        message.set_currency_object_type(currency);
        message.set_currency_name(questFlag);
        session->handler->handleNPCOfferMessage(message);
        settle();
    }

    // The settings are copied, changed and written back whole, so options that the callback leaves
    // alone keep their values.
    void changeOptions(const std::function<void(config::TNpcTradeSettings&)>& change)
    {
        config::TNpcTradeSettings settings = session->sidebarOptions->npcTradeOptions();
        change(settings);
        session->sidebarOptions->setNpcTradeOptions(settings);
        settle();
    }

    // The list is rebuilt on a zero timer, started once the storage has announced the offer.
    static void settle() { testsupport::settleTimers(30); }

    // Reads the source model, so the proxy's filter and order play no part. A result of -1 means
    // the good is not listed, 0 that it is listed but none can be bought.
    int maximumOf(uint16_t typeId) const
    {
        const TTraderInventoryModel& model = widget.traderInventoryProxy().traderInventoryModel();
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.index(row).data(TTraderInventoryModel::AppearanceIdRole).toUInt() == typeId)
                return model.index(row).data(TTraderInventoryModel::MaximumTradeAmountRole).toInt();
        return -1;
    }

    testsupport::TIdTranslator translator;
    std::shared_ptr<TNPCTradeSession> session = std::make_shared<TNPCTradeSession>();
    TNPCTradeController widget { window.contentItem(), &engine, nullptr };
    // Declared after the widget whose proxy it watches, so it is destroyed first.
    QAbstractItemModelTester proxyTester { &widget.traderInventoryProxy(),
        QAbstractItemModelTester::FailureReportingMode::Fatal };
    std::vector<GameclientMessageBuyObject> bought;
    std::vector<GameclientMessageSellObject> sold;
};

TEST_F(NPCTradeWidget, BuyableAmountsFollowBalanceBagsAndStackLimits)
{
    offer(10, 10);
    // 25,000 gold at 10 each. The same sum would pay for 2,500 helms, but those stop at 100 for
    // one purchase.
    EXPECT_EQ(maximumOf(reedArrowId), 2500);
    EXPECT_EQ(maximumOf(tinHelmId), 100);
    changeOptions([](config::TNpcTradeSettings& settings) { settings.purchaseShoppingBagWhenBuying = true; });
    // 2,496 arrows cost 24,960 and leave 40 for the bags; one more arrow would leave only 30,
    // which is not enough.
    EXPECT_EQ(maximumOf(reedArrowId), 2496);
    session->playerData->setBankGold(10'000'000);
    // The balance is set without settling, so the new amount is polled for. The gold would pay for
    // a million arrows, and the limit of 10,000 takes over.
    ASSERT_TRUE(testsupport::waitUntil([&] { return maximumOf(reedArrowId) == 10'000; }));
    EXPECT_EQ(maximumOf(tinHelmId), 100);
    EXPECT_TRUE(widget.currencyIsGold());
    // The offer named no currency type, yet the widget reports the coin's own id.
    EXPECT_EQ(widget.currencyTypeId(), glimmerCoinId);
    EXPECT_EQ(widget.currencyName(), "Glimmer Coin");
}

TEST_F(NPCTradeWidget, LargeTradesWarnFirst)
{
    // At a price of 1 the balance covers every amount tried below, so a refusal cannot come from a
    // lack of gold.
    offer(1, 1);
    widget.traderObjectSelected(reedArrowId, 0);
    EXPECT_EQ(widget.amountPreselected(), 1);
    widget.buyOrSellSelectedGoods(0);
    // One above the limit of 10,000: like 0, it sends nothing.
    widget.buyOrSellSelectedGoods(10'001);
    EXPECT_TRUE(bought.empty());
    widget.buyOrSellSelectedGoods(100);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0].amount(), 100u);
    // 100 went out directly; 101 is the first amount held back for the warning, so the count stays
    // at one.
    widget.buyOrSellSelectedGoods(101);
    EXPECT_EQ(bought.size(), 1u);
    ASSERT_NE(widget.largeTradeWarning().getQmlItem(), nullptr);
    // The id is exactly 30 characters long, so this compares all of it and ignores what follows in
    // the translated text.
    EXPECT_EQ(widget.largeTradeWarning().getQmlItem()->property("checkBoxText").toString().left(30),
        QString("confirmation_do_not_show_again").left(30));
    // Confirming sends the 101 held back above, and the true argument stores the choice, so 150
    // later goes out unasked.
    widget.onLargeTradeConfirmed(true);
    ASSERT_EQ(bought.size(), 2u);
    EXPECT_EQ(bought[1].amount(), 101u);
    EXPECT_TRUE(session->sidebarOptions->npcTradeOptions().allowLargeTradesWithoutWarning);
    widget.buyOrSellSelectedGoods(150);
    EXPECT_EQ(bought.size(), 3u);
}

TEST_F(NPCTradeWidget, AQuestFlagCurrencyBuysWithoutBags)
{
    changeOptions([](config::TNpcTradeSettings& settings) { settings.purchaseShoppingBagWhenBuying = true; });
    offer(10, 10, 0, "pilgrim marks");
    EXPECT_FALSE(widget.currencyIsGold());
    EXPECT_EQ(widget.currencyName(), "pilgrim marks");
    // Listed but not affordable: no quest flag balance has been set, and the 25,000 gold does not
    // count for this currency.
    EXPECT_EQ(maximumOf(tinHelmId), 0);
    session->storage->setQuestFlagCurrencyBalance(30);
    // 30 marks at 10 each give 3 helms, although the bag option is still on.
    ASSERT_TRUE(testsupport::waitUntil([&] { return maximumOf(tinHelmId) == 3; }));
    widget.traderObjectSelected(tinHelmId, 0);
    widget.setAmountPreselected(3);
    // No bag is counted in the price, nor asked for.
    EXPECT_EQ(widget.preselectedPrice(), 30u);
    widget.buyOrSellSelectedGoods(3);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_FALSE(bought[0].buy_in_backpacks());
    widget.contextMenuForObject(tinHelmId, 0);
    EXPECT_EQ(menuEntryOf("npc_trade_buy_backpacks"), nullptr);
    // These two entries prove that a menu was built, so the null above means the bag entry was
    // left out.
    EXPECT_NE(menuEntryOf("npc_trade_ignore_capacity"), nullptr);
    EXPECT_NE(menuEntryOf("context_look"), nullptr);
}

TEST_F(NPCTradeWidget, SellingPreselectsEverythingAndADroppedGoodClearsTheSelection)
{
    offer(10, 40);
    session->storage->setPlayerGoods({ { tinHelmId, 3 }, { reedArrowId, 250 } });
    widget.traderObjectSelected(tinHelmId, 0);
    // Buying starts from one piece, at the buy price of 40, even though three helms are carried.
    EXPECT_EQ(widget.amountPreselected(), 1);
    EXPECT_EQ(widget.preselectedPrice(), 40u);
    widget.switchToSellItems();
    settle();
    // Switching sides drops the selection, so a good has to be selected again before selling.
    EXPECT_EQ(widget.selectedTypeId(), 0);
    EXPECT_FALSE(widget.npcIsBuying());
    widget.traderObjectSelected(reedArrowId, 0);
    // Selling starts from the whole carried amount, here all 250 arrows.
    EXPECT_EQ(widget.amountPreselected(), 250);
    widget.buyOrSellSelectedGoods(20);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_TRUE(sold[0].ignore_equipped());
    // Created only now, so the selections made above are not counted.
    QSignalSpy selection(&widget, &TNPCTradeController::selectedTypeIdChanged);
    // The arrows are no longer traded at all.
    offer(0, 40);
    // A new offer puts the widget back to buying, even after the player had switched to selling.
    EXPECT_TRUE(widget.npcIsBuying());
    EXPECT_EQ(widget.selectedTypeId(), 0);
    EXPECT_EQ(widget.amountPreselected(), 0);
    // At least one signal is required; the exact number is left open.
    EXPECT_GE(selection.count(), 1);
}

} // namespace
