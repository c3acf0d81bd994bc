/*
 * Drives daily reward messages and game actions through two handlers that share one storage. The
 * message handler turns server messages into stored state and publishes numbered actions; the
 * action handler decides from the storage and the player data what to request, and its requests
 * leave through the message handler's signals. The fixture records published actions and collect
 * messages in vectors, so their order can be checked. Several inputs are larger than the fields
 * that keep them, which pins down the narrowing to the low bits.
 */
#include "appearances/TAppearanceInstanceFactory.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardGameActionHandler.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "dailyreward/TGameActionCollectPickItemsDailyReward.h"
#include "game/TPlayerData.h"
#include "input/TGameActionShowMessageDialog.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::dailyreward {
namespace {

namespace pp = protobuf::protocol;

constexpr uint16_t lanternId = 6101; // plain
constexpr uint16_t pebbleId = 6102; // cumulative
constexpr uint16_t vialId = 6103; // a liquid container

// Loads a real appearances manager from an asset serialized in memory. The handler needs the type
// flags to tell cumulative objects and liquid containers from plain ones.
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeFactory()
{
    protobuf::appearances::Appearances asset;
    // Returns the new object's flags so the caller can set one in the same statement; the plain
    // type leaves them at their defaults.
    const auto add = [&asset](uint16_t id) {
        auto* appearance = asset.add_object();
        appearance->set_id(id);
        return appearance->mutable_flags();
    };
    add(lanternId);
    add(pebbleId)->set_cumulative(true);
    add(vialId)->set_liquidcontainer(true);
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(asset.SerializeAsString()),
        std::make_shared<sprites::TSpritesheetsMetadataManager>());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(manager);
}

// Sets weight and count alike, though the tests below use only one of them: the count for fixed
// items, the weight for objects to pick from. The unused one is passed as 0.
void addObject(pp::DailyReward* reward, uint16_t typeId, const char* name, uint32_t weight, uint32_t count)
{
    auto* object = reward->add_objects();
    object->mutable_object()->set_type_id(typeId);
    object->set_name(name);
    object->set_weight(weight);
    object->set_count(count);
}

class DailyRewardHandlers : public ::testing::Test {
protected:
    std::vector<int32_t> publishedTypes()
    {
        std::vector<int32_t> types;
        for (const auto& action : published)
            types.push_back(action->getType());
        return types;
    }

    std::shared_ptr<TDailyRewardStorage> storage = std::make_shared<TDailyRewardStorage>();
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> infos
        = std::make_shared<container::TObjectAppearanceInstanceInfoStorage>();
    std::shared_ptr<TDailyRewardProtocolMessageHandler> handler
        = std::make_shared<TDailyRewardProtocolMessageHandler>(storage, makeFactory(), infos);
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    // Depends on the handler, storage and player data above, so it must stay declared after them.
    // Sharing them lets a test change the storage or the player and see the next action answered
    // differently.
    TDailyRewardGameActionHandler actions { handler, storage, playerData };
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::vector<pp::GameclientMessageCollectDailyReward> collects;

    // Both handlers append to the same vector, so published holds their actions in one common
    // order. The connections have to be in place before a test sends anything, as a signal emitted
    // earlier would be lost.
    void SetUp() override
    {
        const auto keep = [this](std::shared_ptr<input::IGameAction> action) { published.push_back(action); };
        QObject::connect(handler.get(), &TDailyRewardProtocolMessageHandler::publishGameAction, keep);
        QObject::connect(&actions, &TDailyRewardGameActionHandler::publishGameAction, keep);
        // Connected to the message handler only: the action handler's collecting passes through it
        // as well.
        QObject::connect(handler.get(), &TDailyRewardProtocolMessageHandler::sendCollectDailyReward,
            [this](const pp::GameclientMessageCollectDailyReward& message) { collects.push_back(message); });
    }
};

TEST_F(DailyRewardHandlers, TheWallOpensWithTheStreakItsStateAllows)
{
    struct TCase {
        pp::EDailyRewardStreak state;
        EDailyRewardStreakState stored;
        uint32_t expiry;
        uint16_t jokers;
    };
    // The message carries an expiry of 90000 and 4 jokers in every case, but the state decides
    // what is stored. Running keeps both, expired keeps the jokers, and the other two store 0. The
    // storage is reused between cases, so the last one also shows that the running case's values
    // are overwritten and not left behind.
    for (const TCase& c :
        std::vector<TCase> { { pp::DAILY_REWARD_STREAK_FROZEN, EDailyRewardStreakState::Frozen, 0, 0 },
            { pp::DAILY_REWARD_STREAK_EXPIRED, EDailyRewardStreakState::Expired, 0, 4 },
            { pp::DAILY_REWARD_STREAK_RUNNING, EDailyRewardStreakState::Running, 90000, 4 },
            { pp::DAILY_REWARD_STREAK_NEVER_COLLECTED, EDailyRewardStreakState::NeverCollected, 0, 0 } }) {
        SCOPED_TRACE(c.state);
        pp::GameserverMessageOpenRewardWall message;
        message.set_is_using_reward_shrine(true);
        message.set_next_reward_unlock_time(5000);
        // Only the low 8 bits are kept: 258 - 256 = 2. The streak length below keeps 16 bits, so
        // 65538 - 65536 is also 2.
        message.set_next_reward_position(258);
        message.set_collectability(pp::DAILY_REWARD_PARTIAL_COLLECTABLE);
        message.set_collectability_text("<b>Not yet</b>");
        message.set_streak_state(c.state);
        message.set_streak_expiry_time(90000);
        message.set_jokers_needed(4);
        message.set_reward_streak_length(65538);
        handler->handleOpenRewardWallMessage(message);
        EXPECT_EQ(storage->getDailyRewardStreakState(), c.stored);
        EXPECT_EQ(storage->getRewardStreakExpiryTime(), c.expiry);
        EXPECT_EQ(storage->getJokersNeededForCollecting(), c.jokers);
        EXPECT_EQ(storage->getNextDailyRewardPosition(), 2);
        EXPECT_EQ(storage->getRewardStreakLength(), 2);
        EXPECT_TRUE(storage->isUsingRewardShrine());
        EXPECT_EQ(storage->getDailyRewardCollectability(), EDailyRewardCollectability::PartiallyCollectable);
        EXPECT_EQ(storage->getDailyRewardCollectabilityText(), "<b>Not yet</b>");
        ASSERT_FALSE(published.empty());
        // The vector grows with each case, hence the look at the last action only.
        EXPECT_EQ(published.back()->getType(), 237);
    }
}

TEST_F(DailyRewardHandlers, TheWallsContentKeepsKeysAndCountsInStep)
{
    pp::GameserverMessageDailyRewardBasic message;
    message.set_streak_bonus_threshold(3);
    // Sent with the longer streak first and read back with the shorter one first: the storage does
    // not keep the message order.
    for (const auto& [name, length] : std::vector<std::pair<const char*, uint32_t>> { { "Glow", 7 }, { "Ease", 2 } }) {
        auto* bonus = message.add_resting_area_bonuses();
        bonus->set_name(name);
        bonus->set_reward_streak_length(length);
    }
    auto* fixedSet = message.add_reward_sets();
    auto* fixed = fixedSet->mutable_free_reward();
    fixed->set_items_type(pp::DAILY_REWARD_FIXED_ITEMS);
    fixed->set_prey_wildcards(2);
    addObject(fixed, vialId, "Vial", 0, 9);
    addObject(fixed, pebbleId, "Pebble", 0, 258);
    // No items type is set on this half, and the default gives a reward to pick from.
    auto* pick = fixedSet->mutable_premium_reward();
    pick->set_pick_count(3);
    addObject(pick, lanternId, "Lantern", 1250, 0);
    message.add_reward_sets()->mutable_free_reward()->set_pick_count(1); // no premium half
    QSignalSpy history(storage.get(), &TDailyRewardStorage::dailyRewardHistoryChanged);
    handler->handleDailyRewardBasicMessage(message);

    const auto bonuses = storage->getRestingAreaBonuses();
    ASSERT_EQ(bonuses.size(), 2U);
    EXPECT_EQ(bonuses[0].name, "Ease");
    EXPECT_EQ(storage->getMaxFreeRewardStreakLength(), 3);
    const auto rewards = storage->getDailyRewards();
    ASSERT_EQ(rewards.size(), 2U);
    // The concrete class follows from the items type, so the casts here and below check the choice
    // as well as the content.
    const auto fixedReward = std::dynamic_pointer_cast<TDailyRewardFixedItems>(rewards[0].freeReward);
    ASSERT_TRUE(fixedReward);
    ASSERT_EQ(fixedReward->items.size(), 1U) << "the vial is left out";
    // The factory supplies the key's kind from the asset's cumulative flag; the message names only
    // the type id.
    EXPECT_EQ(fixedReward->items[0].key.typeId, pebbleId);
    EXPECT_EQ(fixedReward->items[0].key.kind, TObjectKey::KindCumulative);
    // The count sent was 258, of which the low 8 bits remain.
    EXPECT_EQ(fixedReward->items[0].count, 2);
    EXPECT_EQ(fixedReward->preyWildcards, 2U);
    // Names and weights are not part of the reward. They are filed in the info storage under the
    // object's key, so they are found only if the reward holds the same key that was used for
    // filing.
    EXPECT_EQ(infos->getName(fixedReward->items[0].key), "Pebble");
    const auto pickReward = std::dynamic_pointer_cast<TDailyRewardPickItems>(rewards[0].premiumReward);
    ASSERT_TRUE(pickReward);
    EXPECT_EQ(pickReward->pickCount, 3);
    EXPECT_EQ(infos->getValue(pickReward->objects.at(0)), 1250);
    // A missing premium half still yields an object with nothing to pick, so readers of a reward
    // set get no null pointer here.
    const auto missingPremium = std::dynamic_pointer_cast<TDailyRewardPickItems>(rewards[1].premiumReward);
    ASSERT_TRUE(missingPremium);
    EXPECT_EQ(missingPremium->pickCount, 0);
    EXPECT_TRUE(missingPremium->objects.empty());
    // The wall's content must leave the history alone, since that arrives in a message of its own.
    EXPECT_EQ(history.count(), 0);
}

TEST_F(DailyRewardHandlers, BalancesHistoryAndCollectionState)
{
    pp::GameserverMessageResourceBalance balance;
    balance.set_resource_type(pp::RESOURCE_DAILY_REWARD_JOKERS);
    // The joker amount keeps 16 bits: 70000 - 65536 = 4464.
    balance.set_amount(70000);
    handler->handleResourceBalanceMessage(balance);
    EXPECT_EQ(storage->getDailyRewardJokerAmount(), 4464);
    balance.set_resource_type(pp::RESOURCE_INSTANT_REWARD_ACCESS);
    balance.set_amount(3);
    handler->handleResourceBalanceMessage(balance);
    EXPECT_EQ(storage->getInstantRewardAccessAmount(), 3U);

    pp::GameserverMessageDailyRewardHistory history;
    auto* entry = history.add_entries();
    entry->set_timestamp(100);
    entry->set_kind(pp::DAILY_REWARD_HISTORY_GAINJOKER);
    entry->set_description("A joker");
    // Narrowed in the same way: 65541 - 65536 = 5.
    entry->set_new_reward_streak_length(65541);
    handler->handleDailyRewardHistoryMessage(history);
    ASSERT_EQ(storage->getDailyRewardHistory().size(), 1U);
    EXPECT_EQ(storage->getDailyRewardHistory()[0].kind, EDailyRewardHistoryKind::JokerGained);
    EXPECT_EQ(storage->getDailyRewardHistory()[0].newRewardStreakLength, 5);

    pp::GameserverMessageDailyRewardCollectionState state;
    state.set_ready_to_pick_up(true);
    handler->handleDailyRewardCollectionStateMessage(state);
    EXPECT_TRUE(storage->isDailyRewardReadyToPickUp());
    state.set_ready_to_pick_up(false);
    handler->handleDailyRewardCollectionStateMessage(state);
    handler->handleCloseRewardWallMessage({});
    pp::GameserverMessageShowMessageDialog dialog;
    dialog.set_dialog_type(pp::MESSAGE_DAILY_REWARDS_DISABLED);
    dialog.set_text("Closed today");
    handler->handleShowMessageDialogMessage(dialog);
    // The text is still set from the dialog before, so only the number of published actions can
    // show that this type is ignored.
    dialog.set_dialog_type(pp::MESSAGE_PREY_MESSAGE);
    handler->handleShowMessageDialogMessage(dialog);
    // Eight messages lead to four actions, listed in the order they were published. The last is
    // the dialog action, whose text is checked next.
    EXPECT_EQ(publishedTypes(), (std::vector<int32_t> { 244, 245, 238, 240 }));
    EXPECT_EQ(
        std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(published.back())->getMessage(), "Closed today");
}

TEST_F(DailyRewardHandlers, TheWallIsNotOfferedBeforeTheMainland)
{
    QSignalSpy opened(handler.get(), &TDailyRewardProtocolMessageHandler::sendOpenRewardWall);
    // Action 236 asks to open the wall. While the player's flag is unset it is answered with
    // action 239 and nothing goes to the server.
    actions.handleGameAction(std::make_shared<input::TGameActionSimple>(236));
    EXPECT_EQ(publishedTypes(), (std::vector<int32_t> { 239 }));
    EXPECT_EQ(opened.count(), 0);
    // The flag is read when the action arrives, so the same handler now sends the request and
    // publishes nothing further.
    playerData->setBasicDataFlag4(true);
    actions.handleGameAction(std::make_shared<input::TGameActionSimple>(236));
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(published.size(), 1U);
}

TEST_F(DailyRewardHandlers, CollectingAtAShrineCostsNoAccess)
{
    // Sent once before and once after the storage is told about the shrine, so the two collect
    // messages differ in that field alone.
    actions.handleGameAction(std::make_shared<input::TGameActionSimple>(242));
    storage->setUsingRewardShrine(true);
    actions.handleGameAction(std::make_shared<input::TGameActionSimple>(242));
    ASSERT_EQ(collects.size(), 2U);
    for (const auto& collect : collects) {
        // The field must be present even when its value is false, so presence is checked apart
        // from the value.
        EXPECT_TRUE(collect.has_not_at_reward_shrine());
        EXPECT_EQ(collect.picked_objects_size(), 0);
    }
    EXPECT_TRUE(collects[0].not_at_reward_shrine());
    EXPECT_FALSE(collects[1].not_at_reward_shrine());
}

TEST_F(DailyRewardHandlers, PickedObjectsLeaveInOrderWithTheirCounts)
{
    TObjectKey lantern;
    lantern.typeId = lanternId;
    lantern.count = 7; // only the type id travels
    TObjectKey pebble;
    pebble.typeId = pebbleId;
    actions.handleGameAction(std::make_shared<input::TGameActionCollectPickItemsDailyReward>(
        TDailyRewardItemWithCountList { { lantern, 2 }, { pebble, 1 } }));
    // The number alone is not enough: a simple action carries no list of picked objects, so no
    // message is sent and the count stays at 1.
    actions.handleGameAction(std::make_shared<input::TGameActionSimple>(243)); // not the collecting class
    ASSERT_EQ(collects.size(), 1U);
    ASSERT_EQ(collects[0].picked_objects_size(), 2);
    const auto& first = collects[0].picked_objects(0);
    EXPECT_EQ(first.object().type_id(), lanternId);
    // The count comes from the list entry, 2, and not from the 7 inside the key.
    EXPECT_EQ(first.count(), 2U);
    // Name and weight exist in the message type but stay unset when sent to the server; the type
    // id identifies the object.
    EXPECT_FALSE(first.has_name());
    EXPECT_FALSE(first.has_weight());
    EXPECT_EQ(collects[0].picked_objects(1).object().type_id(), pebbleId);
}

} // namespace
} // namespace quarn::dailyreward
