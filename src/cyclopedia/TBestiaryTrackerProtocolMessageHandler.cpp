/*
 * Translates between the tracker's protobuf messages and the client's own types, in both
 * directions. A request leaves as a signal carrying a filled message and touches nothing held
 * here. A server list is turned entry by entry into plain values and handed to the storage in a
 * single call, which then tells its listeners.
 */
#include "cyclopedia/TBestiaryTrackerProtocolMessageHandler.h"

#include "cyclopedia/TBestiaryTrackerStorage.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"

namespace quarn::cyclopedia {

namespace pp = protobuf::protocol;

TBestiaryTrackerProtocolMessageHandler::TBestiaryTrackerProtocolMessageHandler(
    std::shared_ptr<TBestiaryTrackerStorage> storage)
    : m_storage(std::move(storage))
{
}

void TBestiaryTrackerProtocolMessageHandler::trackBestiaryRace(TMonsterRaceID raceID, bool track)
{
    pp::GameclientMessageTrackBestiaryRace message;
    message.set_race_id(raceID);
    message.set_tracked(track);
    emit sendTrackBestiaryRace(message);
}

void TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage(
    const pp::GameserverMessageBestiaryTracker& BestiaryTrackerMessage)
{
    // Built aside and handed over at the end, so listeners hear of one finished list and not of
    // each race; a message without races empties the tracker.
    std::vector<TBestiaryTrackerEntry> entries;
    entries.reserve(static_cast<size_t>(BestiaryTrackerMessage.tracked_races_size()));
    for (const pp::BestiaryTrackerEntry& tracked : BestiaryTrackerMessage.tracked_races()) {
        TBestiaryTrackerEntry entry;
        entry.raceID = static_cast<TMonsterRaceID>(tracked.race_id());
        // Only the monster table: a boss is never tracked here, and an unknown race keeps an empty name.
        entry.name = ::shared::capitalizeWords(::shared::getMonsterRaceInfo(entry.raceID).name);
        entry.currentKills = tracked.kill_count();
        // The three thresholds keep just their low 16 bits, while the kill count above stays 32
        // bits wide.
        entry.killsForDetails1 = static_cast<uint16_t>(tracked.kills_for_details1());
        entry.killsForDetails2 = static_cast<uint16_t>(tracked.kills_for_details2());
        entry.killsForDetails3 = static_cast<uint16_t>(tracked.kills_for_details3());
        entry.isFullyUnlocked = tracked.fully_unlocked();
        entries.push_back(std::move(entry));
    }
    m_storage->setTrackedMonsters(std::move(entries));
}

} // namespace quarn::cyclopedia
