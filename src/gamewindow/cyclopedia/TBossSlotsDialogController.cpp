/*
 * Connects the boss slots tab to the session's bosstiary storage. Opening the tab sends a request;
 * when the storage reports the slots message, the slot objects and both boss lists are refilled
 * and dataChanged makes the view read again. Clicks take the other way, as an edit message through
 * the protocol handler, and leave the slot objects untouched. Totals and gold are not cached here
 * but read from the session on each call.
 */
#include "gamewindow/cyclopedia/TBossSlotsDialogController.h"

#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"

namespace quarn::gamewindow {

TBossSlotsDialogController::TBossSlotsDialogController(QObject* parent)
    : ICyclopediaDialogTab(parent)
{
}

// Null without a session as well as when the session has no storage, so callers need just one
// check.
std::shared_ptr<bossbestiary::TBosstiaryStorage> TBossSlotsDialogController::storage() const
{
    return m_session ? m_session->getBosstiaryStorage() : nullptr;
}

void TBossSlotsDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The old session's objects must be cut off first, or their signals would go on driving this
    // tab after the switch.
    m_connections.disconnectAll();
    m_session = std::move(session);
    const auto bosstiary = storage();
    if (!bosstiary)
        return;
    using bossbestiary::TBosstiaryStorage;
    m_connections.addConnection(connect(bosstiary.get(), &TBosstiaryStorage::bossSlotsMessageData, this,
        &TBossSlotsDialogController::onBossSlotsMessageData));
    m_connections.addConnection(connect(bosstiary.get(), &TBosstiaryStorage::bossPointsGrantedChanged, this,
        &TBossSlotsDialogController::onBossPointsGrantedChanged));
    if (const auto playerData = m_session->getPlayerData())
        m_connections.addConnection(connect(playerData.get(), &game::TPlayerData::playerDataChanged, this,
            &TBossSlotsDialogController::goldBalanceChanged));
    // The signal reports later changes only, so the table already in the storage is fetched once
    // by hand.
    onBossPointsGrantedChanged();
    emit goldBalanceChanged();
}

TCyclopediaDialogContext TBossSlotsDialogController::currentContext() const
{
    return TBossSlotsCyclopediaContext();
}

void TBossSlotsDialogController::showDialogTab()
{
    if (!m_session)
        return;
    // Done before the request, so the lists are already unfiltered when the answer refills them.
    m_firstSlotBossList.resetFilter();
    m_secondSlotBossList.resetFilter();
    if (const auto handler = m_session->getBossBestiaryProtocolMessageHandler())
        handler->sendOpenBossSlotsRequest();
}

void TBossSlotsDialogController::hideDialogTab()
{
}

void TBossSlotsDialogController::restoreContext(TCyclopediaDialogContext)
{
}

// Both lists get the same bosses but filter them separately, so a search for one slot does not
// narrow the other. The tables are handed over along with each slot because the slot objects keep
// their own copies.
void TBossSlotsDialogController::onBossSlotsMessageData()
{
    if (const auto bosstiary = storage()) {
        const bossbestiary::TBossSlotsData& data = bosstiary->getBossSlotsData();
        m_firstSlotBossList.setEntries(data.assignableBosses);
        m_secondSlotBossList.setEntries(data.assignableBosses);
        const auto& requirements = bosstiary->getUnlockKillRequirements();
        const auto& points = bosstiary->getBossPointsGranted();
        m_firstSlot.setSlot(data.firstSlot, requirements, points);
        m_secondSlot.setSlot(data.secondSlot, requirements, points);
        m_boostedSlot.setSlot(data.boostedSlot, requirements, points);
    }
    // Has to come after the slots are filled, since the view reads them in response.
    emit dataChanged();
    emit goldBalanceChanged();
}

// Reaches the tooltips in the two lists; the slot objects take new points with the next slots
// message.
void TBossSlotsDialogController::onBossPointsGrantedChanged()
{
    if (const auto bosstiary = storage()) {
        m_firstSlotBossList.setBossPointsGranted(bosstiary->getBossPointsGranted());
        m_secondSlotBossList.setBossPointsGranted(bosstiary->getBossPointsGranted());
    }
}

void TBossSlotsDialogController::onClearClicked(int SlotNumber)
{
    // Race 0 stands for no boss and empties the slot.
    sendEdit(SlotNumber, 0);
}

void TBossSlotsDialogController::onSelectClicked(int SlotNumber, int SelectedRaceID)
{
    // The request's race field is unsigned: a negative id from the view would turn into a huge race.
    if (!m_session || SelectedRaceID < 0)
        return;
    // The cast is harmless to the value here, as negative ids have already been turned away.
    sendEdit(SlotNumber, static_cast<uint32_t>(SelectedRaceID));
    (SlotNumber == 1 ? m_firstSlotBossList : m_secondSlotBossList).resetFilter();
}

// Shared end of both clicks; without a session or handler the edit is dropped silently.
void TBossSlotsDialogController::sendEdit(int slotNumber, uint32_t raceId)
{
    const auto handler = m_session ? m_session->getBossBestiaryProtocolMessageHandler() : nullptr;
    if (!handler)
        return;
    protobuf::protocol::GameclientMessageEditBossSlot message;
    message.set_slot(slotNumber == 1 ? 1 : 2);
    message.set_race_id(raceId);
    emit handler->sendEditBossSlot(message);
}

// Like the three getters below, reads the storage's current data and gives 0 without a storage.
int TBossSlotsDialogController::maximumBosspoints() const
{
    const auto bosstiary = storage();
    return bosstiary ? bosstiary->getBossSlotsData().maximumBosspoints : 0;
}

int TBossSlotsDialogController::currentBosspoints() const
{
    const auto bosstiary = storage();
    return bosstiary ? bosstiary->getBossSlotsData().currentBosspoints : 0;
}

int TBossSlotsDialogController::currentLootBonus() const
{
    const auto bosstiary = storage();
    return bosstiary ? bosstiary->getBossSlotsData().currentLootBonus : 0;
}

int TBossSlotsDialogController::nextLootBonus() const
{
    const auto bosstiary = storage();
    return bosstiary ? bosstiary->getBossSlotsData().nextLootBonus : 0;
}

// Comes from the player data, not the bosstiary storage, which is why it has a change signal of
// its own.
qlonglong TBossSlotsDialogController::playerGold() const
{
    const auto playerData = m_session ? m_session->getPlayerData() : nullptr;
    return playerData ? playerData->getTotalGold() : 0;
}

} // namespace quarn::gamewindow
