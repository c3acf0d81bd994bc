/*
 * Translates between protocol messages and the daily reward feature, in both directions. Incoming
 * messages are converted to the storage's types and written there, or turned into game actions and
 * signals; the request methods build client messages and emit them. The reward sets arrive in one
 * message and are rebuilt from scratch, while the wall's current state arrives with each opening.
 * Since the storage emits some change signals during the writes, the order of the setters is
 * visible to directly connected slots.
 */
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "dailyreward/TDailyRewardStorage.h"
#include "input/TGameActionShowMessageDialog.h"

#include <stdexcept>

namespace quarn::dailyreward {

namespace pp = protobuf::protocol;

namespace {

constexpr int32_t rewardWallOpenedActionType = 237;
constexpr int32_t rewardWallClosedActionType = 238;
constexpr int32_t dailyRewardsDisabledActionType = 240;
constexpr int32_t highlightRewardWallButtonActionType = 244;
constexpr int32_t stopHighlightingRewardWallButtonActionType = 245;

// Maps the protocol's number to the state the wall shows. Any number without a case of its own,
// including one the protocol does not declare, becomes Frozen, so this never fails.
EDailyRewardStreakState streakState(int32_t value)
{
    switch (value) {
    case pp::DAILY_REWARD_STREAK_ALREADY_COLLECTED:
        return EDailyRewardStreakState::AlreadyCollected;
    case pp::DAILY_REWARD_STREAK_EXPIRED:
        return EDailyRewardStreakState::Expired;
    case pp::DAILY_REWARD_STREAK_RUNNING:
        return EDailyRewardStreakState::Running;
    case pp::DAILY_REWARD_STREAK_NEVER_COLLECTED:
        return EDailyRewardStreakState::NeverCollected;
    default:
        return EDailyRewardStreakState::Frozen;
    }
}

} // namespace

TDailyRewardProtocolMessageHandler::TDailyRewardProtocolMessageHandler(std::shared_ptr<TDailyRewardStorage> pStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<container::TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage)
    : m_pStorage(std::move(pStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pObjectInfoStorage(std::move(pObjectInfoStorage))
{
}

TDailyRewardProtocolMessageHandler::~TDailyRewardProtocolMessageHandler() = default;

void TDailyRewardProtocolMessageHandler::requestOpenRewardWall()
{
    emit sendOpenRewardWall({});
}

void TDailyRewardProtocolMessageHandler::requestDailyRewardHistory()
{
    emit sendDailyRewardHistory({});
}

void TDailyRewardProtocolMessageHandler::requestCollectDailyReward(bool useInstantRewardAccess)
{
    // Goes through the two-argument overload with an empty list, so a fixed-items request names no
    // picked objects, and an override of that overload takes effect here too.
    requestCollectDailyReward(useInstantRewardAccess, {});
}

void TDailyRewardProtocolMessageHandler::requestCollectDailyReward(
    bool useInstantRewardAccess, const TDailyRewardItemWithCountList& items)
{
    pp::GameclientMessageCollectDailyReward message;
    message.set_not_at_reward_shrine(useInstantRewardAccess);
    for (const TDailyRewardItemWithCount& item : items) {
        auto* object = message.add_picked_objects();
        // Only the type id and the count go to the server; the key's kind is used on the client
        // side alone.
        object->mutable_object()->set_type_id(item.key.typeId);
        object->set_count(item.count);
    }
    emit sendCollectDailyReward(message);
}

void TDailyRewardProtocolMessageHandler::handleRestingAreaStateMessage(pp::GameserverMessageRestingAreaState Message)
{
    // The resting-area state is not stored: whoever needs it must be connected when the message
    // arrives.
    emit restingAreaStateChanged(Message.is_in_resting_area(), Message.is_resting_bonus_active(),
        QString::fromStdString(Message.resting_bonus_text()));
}

void TDailyRewardProtocolMessageHandler::handleOpenRewardWallMessage(pp::GameserverMessageOpenRewardWall Message)
{
    m_pStorage->setNextDailyRewardPosition(static_cast<uint8_t>(Message.next_reward_position()));
    m_pStorage->setNextDailyRewardUnlockTime(Message.next_reward_unlock_time());
    m_pStorage->setUsingRewardShrine(Message.is_using_reward_shrine());
    // A collectability the protocol does not declare offers no collection: the wall opens all the same, and
    // collecting shows the text the server sent with it.
    const int32_t collectability = Message.collectability();
    // The range is checked on the integer before the cast: 2 is kept as NotCollectable, while 3 or
    // -1 is replaced by it.
    const bool declared
        = collectability >= 0 && collectability <= static_cast<int32_t>(EDailyRewardCollectability::NotCollectable);
    m_pStorage->setDailyRewardCollectability(declared ? static_cast<EDailyRewardCollectability>(collectability)
                                                      : EDailyRewardCollectability::NotCollectable,
        QString::fromStdString(Message.collectability_text()));
    const EDailyRewardStreakState state = streakState(Message.streak_state());
    const bool running = state == EDailyRewardStreakState::Running;
    // The expiry time counts only for a running streak, the jokers for a running or expired one;
    // otherwise 0 is stored so that no value of an earlier opening remains. With expiry 1000 and 2
    // jokers, Running stores 1000 and 2, Expired 0 and 2, AlreadyCollected 0 and 0.
    const bool usesJokers = running || state == EDailyRewardStreakState::Expired;
    m_pStorage->setDailyRewardStreakState(state);
    m_pStorage->setRewardStreakExpiryTime(running ? Message.streak_expiry_time() : 0);
    m_pStorage->setJokersNeededForCollecting(usesJokers ? static_cast<uint16_t>(Message.jokers_needed()) : 0);
    m_pStorage->setRewardStreakLength(static_cast<uint16_t>(Message.reward_streak_length()));
    // Published last, so that a receiver reading the storage at once finds the whole message
    // applied.
    publish(rewardWallOpenedActionType);
}

void TDailyRewardProtocolMessageHandler::handleCloseRewardWallMessage(pp::GameserverMessageCloseRewardWall)
{
    publish(rewardWallClosedActionType);
}

void TDailyRewardProtocolMessageHandler::handleResourceBalanceMessage(pp::GameserverMessageResourceBalance Message)
{
    // Balances of other resource types pass through here as well and are ignored.
    if (Message.resource_type() == pp::RESOURCE_INSTANT_REWARD_ACCESS)
        m_pStorage->setInstantRewardAccessAmount(static_cast<uint32_t>(Message.amount()));
    else if (Message.resource_type() == pp::RESOURCE_DAILY_REWARD_JOKERS)
        m_pStorage->setDailyRewardJokerAmount(static_cast<uint16_t>(Message.amount()));
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardBasicMessage(pp::GameserverMessageDailyRewardBasic Message)
{
    // The message replaces the bonuses as a whole; without clearing, a repeated message would add
    // each of them a second time.
    m_pStorage->clearRestingAreaBonuses();
    for (const pp::RestingAreaBonusEntry& bonus : Message.resting_area_bonuses())
        m_pStorage->addRestingAreaBonus(
            static_cast<uint16_t>(bonus.reward_streak_length()), QString::fromStdString(bonus.name()));
    m_pStorage->setMaxFreeRewardStreakLength(static_cast<uint16_t>(Message.streak_bonus_threshold()));
    // Rewards are replaced in the same way. Their order in the message becomes their order in the
    // storage.
    m_pStorage->clearDailyRewards();
    for (const pp::DailyRewardSet& set : Message.reward_sets()) {
        // Each set needs this bracket: start empties the pending pair, the two addReward calls
        // fill one half each, and finish appends the pair. Finish throws if a half is missing,
        // which is why addReward sets its half even when no object is left.
        m_pStorage->startAddReward();
        addReward(false, set.free_reward());
        addReward(true, set.premium_reward());
        m_pStorage->finishAddReward();
    }
}

void TDailyRewardProtocolMessageHandler::addReward(bool isPremium, const pp::DailyReward& reward)
{
    // Every type other than fixed items is treated as a pick reward, including an undeclared one.
    const bool pickItems = reward.items_type() != pp::DAILY_REWARD_FIXED_ITEMS;
    std::vector<TObjectKey> keys;
    // Filled for fixed items only, and then in step with the keys, because the storage throws when
    // the two lists differ in length.
    std::vector<uint8_t> counts;
    for (const pp::DailyRewardObjectInfo& object : reward.objects()) {
        const auto typeId = static_cast<uint16_t>(object.object().type_id());
        const appearances::TAppearanceType& type
            = m_pAppearanceInstanceFactory->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId);
        // A liquid's key would need the liquid, which the reward does not name.
        if (type.liquidPool || type.liquidContainer)
            continue;
        TObjectKey key;
        key.typeId = typeId;
        // The kind is part of the key under which name and value are filed, so a lookup has to
        // build the key with the same kind.
        key.kind = type.cumulative ? TObjectKey::KindCumulative : TObjectKey::KindPlain;
        keys.push_back(key);
        m_pObjectInfoStorage->setName(key, QString::fromStdString(object.name()));
        // A pick reward's objects carry a weight, filed as the object's value; a fixed reward's
        // objects carry a count, which goes into the reward itself.
        if (pickItems)
            m_pObjectInfoStorage->setValue(key, static_cast<int32_t>(object.weight()));
        else
            counts.push_back(static_cast<uint8_t>(object.count()));
    }
    if (pickItems)
        m_pStorage->addPickItemsReward(isPremium, static_cast<uint8_t>(reward.pick_count()), keys);
    else
        m_pStorage->addFixedItemsReward(
            isPremium, reward.prey_wildcards(), static_cast<int32_t>(reward.xp_boost()), keys, counts);
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardHistoryMessage(
    pp::GameserverMessageDailyRewardHistory Message)
{
    std::vector<TDailyRewardHistoryEntry> history;
    for (const pp::DailyRewardHistoryEntry& entry : Message.entries()) {
        const int32_t kind = entry.kind();
        // Checked before the cast. The list is handed over only after the loop, so a kind of 3 in
        // the last entry also discards the entries before it and leaves the stored history as it
        // was.
        if (kind < 0 || kind > static_cast<int32_t>(EDailyRewardHistoryKind::JokerGained))
            throw std::invalid_argument("invalid enum value");
        history.push_back({ entry.timestamp(), static_cast<EDailyRewardHistoryKind>(kind),
            QString::fromStdString(entry.description()), static_cast<uint16_t>(entry.new_reward_streak_length()) });
    }
    m_pStorage->setDailyRewardHistory(history);
}

void TDailyRewardProtocolMessageHandler::handleDailyRewardCollectionStateMessage(
    pp::GameserverMessageDailyRewardCollectionState Message)
{
    const bool ready = Message.ready_to_pick_up();
    // The action goes out with each message, even if the state is the same as before, whereas the
    // storage signals only a change. It is published before the flag is stored, so a directly
    // connected receiver should go by the action's type and not by the storage.
    publish(ready ? highlightRewardWallButtonActionType : stopHighlightingRewardWallButtonActionType);
    m_pStorage->setDailyRewardReadyToPickUp(ready);
}

void TDailyRewardProtocolMessageHandler::handleShowMessageDialogMessage(pp::GameserverMessageShowMessageDialog Message)
{
    // Dialogs of other types are ignored here.
    if (Message.dialog_type() == pp::MESSAGE_DAILY_REWARDS_DISABLED)
        emit publishGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
            dailyRewardsDisabledActionType, QString::fromStdString(Message.text())));
}

void TDailyRewardProtocolMessageHandler::publish(int32_t type)
{
    // Sends an action that consists of its type number alone; the disabled dialog, which needs a
    // text, builds its own action.
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(type));
}

} // namespace quarn::dailyreward
