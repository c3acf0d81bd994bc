/*
 * Exercises the protocol handler of the character trade in both directions, and the enum
 * conversions next to it. Requests made on the handler come out as signals carrying protobuf
 * messages, which the fixture records together with how often the storage had announced a change
 * by then. Incoming configuration messages go the other way: their data type goes with the
 * submessage that is filled, and the test reads the result from the shared storage. Order matters
 * in the outgoing case, because the storage must be reset before the request leaves.
 */
#include "protocol/ProtocolEnumConversion.h"
#include "shared/TextFormatters.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TCharacterTradeStorage.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::trade::tests {
namespace {

using namespace protobuf::protocol;

// The members depend on their declaration order: the handler and the spy are both built from the
// storage, so it has to come first. The constructor body runs after all of them exist, which is
// why its lambda may use the spy and the vectors declared further down.
class CharacterTradeHandler : public ::testing::Test {
protected:
    CharacterTradeHandler()
    {
        handler.connect(&handler, &TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction,
            [this](const GameclientMessageCharacterTradeConfigurationAction& message) {
                sent.push_back(message);
                // Taken at the moment of sending, so a test can tell a storage change made before
                // the request from one made after it. The total read at the end could not show
                // that.
                announcedBeforeSending.push_back(announced.count());
            });
    }

    std::shared_ptr<TCharacterTradeStorage> storage = std::make_shared<TCharacterTradeStorage>();
    TCharacterTradeProtocolMessageHandler handler { storage };
    QSignalSpy announced { storage.get(), &TCharacterTradeStorage::infoUpdated };
    std::vector<GameclientMessageCharacterTradeConfigurationAction> sent;
    std::vector<int> announcedBeforeSending;
};

TEST_F(CharacterTradeHandler, RequestingHighlightsEmptiesTheThreeListsBeforeSending)
{
    handler.requestHighlights();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].step(), REQUEST_HIGHLIGHTS);
    EXPECT_EQ(announcedBeforeSending[0], 3);
    ASSERT_EQ(announced.count(), 3);
    // The three announcements must come in the order of the enum values 1, 2 and 3. The loop
    // compares i + 1 because the spy counts from 0.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(announced.at(i).at(0).value<ECharacterTradeDataType>(), static_cast<ECharacterTradeDataType>(i + 1));
    handler.requestBaseData();
    EXPECT_EQ(sent[1].step(), REQUEST_BASE_DATA);
    // A request for base data carries no configuration at all, not even an empty one.
    EXPECT_FALSE(sent[1].has_configuration());
}

TEST_F(CharacterTradeHandler, CheckAndConfirmCarryTheRequest)
{
    // The braces hold the minimum bid, the end of the auction, then the items, the store items and
    // the highlight ids. With the three lists empty, the sum of their sizes below must be 0.
    handler.checkConfiguration({ 150, 1'700'000'000, {}, {}, {} });
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].step(), CHECK_CONFIGURATION);
    EXPECT_EQ(announcedBeforeSending[0], 1);
    const CharacterTradeConfigurationRequest& empty = sent[0].configuration();
    EXPECT_EQ(empty.minimum_bid(), 150u);
    EXPECT_EQ(empty.auction_end_timestamp(), 1'700'000'000u);
    EXPECT_EQ(empty.items_size() + empty.store_items_size() + empty.highlight_ids_size(), 0);
    handler.confirmConfiguration({ 200, 5, { { 3210, 2 }, { 3350, 0 } }, { { 3031, 0 } }, { 11, 40 } });
    const CharacterTradeConfigurationRequest& full = sent[1].configuration();
    EXPECT_EQ(sent[1].step(), CONFIRM_CONFIGURATION);
    ASSERT_EQ(full.items_size(), 2);
    EXPECT_EQ(full.items(0).type_id(), 3210u);
    EXPECT_EQ(full.items(0).tier(), 2u);
    EXPECT_EQ(full.store_items(0).type_id(), 3031u);
    EXPECT_EQ(full.highlight_ids(1), 40u);
    // Still the one announcement made before the check was sent: confirming announces nothing of
    // its own.
    EXPECT_EQ(announced.count(), 1);
}

TEST_F(CharacterTradeHandler, MessagesFillTheStorage)
{
    GameserverMessageCharacterTradeConfiguration base;
    base.set_data_type(BASE_DATA);
    auto* data = base.mutable_base_data();
    data->set_name("Ysolde Marrow");
    data->set_level(412);
    data->set_vocation(VOCATION_DRUID);
    data->set_promoted(true);
    data->set_world_type(HARDCORE_PVP);
    data->mutable_outfit()->set_outfit_id(131);
    data->mutable_outfit()->mutable_colors()->set_legs(77);
    // The add-ons are read as bits: 2 has the second bit set and the first clear, so the stored
    // data has the second add-on without the first.
    data->mutable_outfit()->set_addons(2);
    data->set_minimum_auction_end_timestamp(1000);
    data->set_maximum_auction_end_timestamp(2000);
    data->set_lowest_minimum_bid(57);
    auto* condition = data->add_sell_conditions();
    condition->set_text("No house");
    condition->set_fulfilled(true);
    handler.handleCharacterTradeConfigurationMessage(base);
    const TCharacterTradeBaseData& stored = storage->getBaseData();
    EXPECT_EQ(stored.characterName, "Ysolde Marrow");
    EXPECT_EQ(stored.level, 412);
    // The expected text comes from the same formatter, so the test fixes the arguments and not the
    // wording: promoted, with druid as 4. The world type below works alike, with hardcore as 2.
    EXPECT_EQ(stored.vocation, ::shared::getVocationDisplayName(true, 4));
    EXPECT_EQ(stored.worldType, ::shared::getWorldPvpTypeDisplayName(2));
    EXPECT_EQ(stored.outfitId, 131);
    EXPECT_EQ(stored.legs, 77);
    EXPECT_FALSE(stored.firstAddOn);
    EXPECT_TRUE(stored.secondAddOn);
    EXPECT_EQ(stored.maximumAuctionEnd, 2000);
    EXPECT_EQ(stored.minimumMinimumBid, 57);
    ASSERT_EQ(stored.sellConditions.size(), 1u);
    EXPECT_TRUE(stored.sellConditions[0].fulfilled);

    GameserverMessageCharacterTradeConfiguration storeItems;
    storeItems.set_data_type(HIGHLIGHTS_STORE_ITEMS_DATA);
    auto* item = storeItems.mutable_highlights_items_data()->add_items();
    item->set_type_id(3031);
    item->set_amount(2500);
    handler.handleCharacterTradeConfigurationMessage(storeItems);
    EXPECT_EQ(storage->getHighlightStoreItems(), (std::vector<TCharacterTradeItem> { { 3031, 0, 2500 } }));
    // Both item lists use the same kind of submessage, so the data type alone decides which list
    // is filled. The other one must stay empty.
    EXPECT_TRUE(storage->getHighlightItems().empty());

    GameserverMessageCharacterTradeConfiguration textual;
    textual.set_data_type(HIGHLIGHTS_TEXTUAL_DATA);
    auto* category = textual.mutable_highlights_textual_data()->add_categories();
    category->set_category(CHARACTERTRADE_HIGHLIGHT_CATEGORY_QUESTS);
    category->set_category_text("Quests");
    auto* highlight = category->add_highlights();
    highlight->set_highlight_id(40);
    highlight->set_text("The Lantern Road");
    handler.handleCharacterTradeConfigurationMessage(textual);
    // The quests category is stored as the number 6, with its text and its highlights kept beneath
    // it.
    EXPECT_EQ(storage->getTextualHighlights(),
        (std::vector<TCharacterTradeHighlightCategory> { { 6, "Quests", { { 40, "The Lantern Road" } } } }));

    GameserverMessageCharacterTradeConfiguration summary;
    summary.set_data_type(SUMMARY);
    summary.mutable_summary_data()->add_errors("Too many guild ranks.");
    summary.mutable_summary_data()->add_errors("Give up your house first.");
    handler.handleCharacterTradeConfigurationMessage(summary);
    EXPECT_EQ(storage->getSummaryErrors().size(), 2u);
    // The message sets no fee, and an unset protobuf number reads as 0.
    EXPECT_EQ(storage->getAuctionFee(), 0);
}

// The translator drops undeclared values before they reach the handler; the conversion tables behind it refuse
// them all the same.
TEST(CharacterTradeConversions, UndeclaredValuesHaveNoCounterpart)
{
    using protocol::EProtocolEnumMap;
    // Each pair sits on the upper edge of its range: the last declared value converts to itself
    // and the next one throws.
    EXPECT_EQ(protocol::convertProtocolValue(EProtocolEnumMap::CharacterTradeDataKind, 4), 4);
    EXPECT_THROW(protocol::convertProtocolValue(EProtocolEnumMap::CharacterTradeDataKind, 5), std::runtime_error);
    EXPECT_EQ(protocol::convertProtocolValue(EProtocolEnumMap::CharacterTradeHighlightCategory, 13), 13);
    EXPECT_THROW(
        protocol::convertProtocolValue(EProtocolEnumMap::CharacterTradeHighlightCategory, 14), std::runtime_error);
    EXPECT_EQ(protocol::convertProtocolVocation(4), 4);
    EXPECT_THROW(protocol::convertProtocolVocation(5), std::runtime_error);
    EXPECT_EQ(protocol::convertProtocolWorldType(4), 4);
    // World types throw invalid_argument where the other conversions throw runtime_error. Neither
    // derives from the other, so a caller that catches just one of them misses the other.
    EXPECT_THROW(protocol::convertProtocolWorldType(5), std::invalid_argument);
}

} // namespace
} // namespace quarn::trade::tests
