/*
 * Answers bestiary requests from a fixed description and a little state of its own: the bonus
 * effects, the bonus points, the assignments left and the tracked races. enterWorld() copies that
 * state from the description and has to run before requests are handled. handle() picks a case by
 * opcode, reads the request's fields, lets actOnBonusEffect() or track() change the state where
 * the request asks for it, and then has the const builders turn description and state into message
 * bytes. Kills and unlock states come straight from the description, so no request changes them.
 */
#include "TTestWorldBestiary.h"

#include "support/peers/PeerServerMessages.h"

#include <algorithm>

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t ServerBestiaryTracker = 0xB9;
constexpr uint8_t ServerMonsterCyclopedia = 0xD5;
constexpr uint8_t ServerMonsterCyclopediaMonsters = 0xD6;
constexpr uint8_t ServerMonsterCyclopediaRace = 0xD7;
constexpr uint8_t ServerMonsterCyclopediaBonusEffects = 0xD8;
constexpr uint8_t ServerResourceBalance = 0xEE;
constexpr uint8_t BonusEffectPointsResource = 30;
constexpr uint8_t SearchByClassification = 0;
constexpr uint8_t UnlockBonusEffect = 0;
constexpr uint8_t AssignBonusEffect = 1;
constexpr uint8_t ClearBonusEffect = 2;
// The remaining count that stands for no limit.
constexpr uint8_t NoLimit = 255;
constexpr int MostTrackedRaces = 50;
constexpr uint8_t FullyUnlocked = 4;

} // namespace

// The description is held by reference, so it must outlive this object. The log function is called
// without a check, so it must be set: calling an empty std::function throws.
TTestWorldBestiary::TTestWorldBestiary(const TBestiaryDescription& description, std::function<void(const QString&)> log)
    : m_description(description)
    , m_log(std::move(log))
{
}

QByteArray TTestWorldBestiary::enterWorld()
{
    // These are copies, so what the player unlocks, spends or tracks leaves the description as it
    // was, and entering again undoes it. Before the first call there are no bonus effects or
    // points, and the -1 of m_remainingAssignable means no limit.
    m_bonusEffects = m_description.bonusEffects;
    m_bonusPoints = m_description.bonusPoints;
    m_remainingAssignable = m_description.remainingAssignable;
    m_tracked = m_description.tracked;
    return tracker();
}

bool TTestWorldBestiary::handle(uint8_t opcode, peers::TPeerFieldReader& reader, QByteArray& answer)
{
    // Cleared first, because the early returns below for a request cut short leave the answer as
    // it stands here.
    answer.clear();
    switch (opcode) {
    case ClientOpenBestiary:
        m_log("open bestiary");
        answer = summary() + bonusEffects() + bonusPoints();
        return true;
    case ClientOpenClassification: {
        // The first byte decides the rest of the request: 0 is followed by a classification name,
        // any other value by a two-byte count and that many race ids.
        const auto searchType = static_cast<uint8_t>(reader.unsignedValue(1));
        if (searchType == SearchByClassification) {
            const QString name = reader.string();
            if (!reader.ok())
                return true;
            m_log("open classification " + name);
            answer = races(name, {});
            return true;
        }
        const uint32_t count = reader.unsignedValue(2);
        QList<uint16_t> raceIds;
        QStringList listed;
        // The check of the reader in the condition ends the loop as soon as the data runs out, so
        // a count of 60000 with two ids behind it does not run 60000 times.
        for (uint32_t i = 0; i < count && reader.ok(); ++i) {
            raceIds.append(static_cast<uint16_t>(reader.unsignedValue(2)));
            listed.append(QString::number(raceIds.back()));
        }
        if (!reader.ok())
            return true;
        m_log("search races " + listed.join(' '));
        answer = races(QString(), raceIds);
        return true;
    }
    case ClientOpenRace: {
        const auto raceId = static_cast<uint16_t>(reader.unsignedValue(2));
        if (!reader.ok())
            return true;
        m_log(QString("open race %1").arg(raceId));
        answer = racePage(raceId);
        return true;
    }
    case ClientBonusEffectAction: {
        const auto effectId = static_cast<uint8_t>(reader.unsignedValue(1));
        const auto action = static_cast<uint8_t>(reader.unsignedValue(1));
        // Only an assignment carries a race id. Reading one for the other actions would run past
        // their end, and the request would then count as cut short.
        const auto raceId = static_cast<uint16_t>(action == AssignBonusEffect ? reader.unsignedValue(2) : 0);
        if (!reader.ok())
            return true;
        actOnBonusEffect(effectId, action, raceId);
        // Built after the action, so the answer shows the new state. A refused action gets the
        // same two messages with unchanged values.
        answer = bonusEffects() + bonusPoints();
        return true;
    }
    case ClientTrackRace: {
        const auto raceId = static_cast<uint16_t>(reader.unsignedValue(2));
        const bool tracked = reader.unsignedValue(1) != 0;
        if (!reader.ok())
            return true;
        track(raceId, tracked);
        answer = tracker();
        return true;
    }
    default:
        return false;
    }
}

const TBestiaryRaceDescription* TTestWorldBestiary::race(uint16_t raceId) const
{
    // Ids are expected to be unique, as the first match wins. The pointer leads into the
    // description's own list, and nullptr means that the id is not described.
    const auto found = std::find_if(m_description.races.begin(), m_description.races.end(),
        [raceId](const TBestiaryRaceDescription& race) { return race.id == raceId; });
    return found == m_description.races.end() ? nullptr : &*found;
}

TBonusEffectDescription* TTestWorldBestiary::bonusEffect(uint8_t id)
{
    // The pointer leads into m_bonusEffects, so a change through it is a change of state. It must
    // not be kept across enterWorld(), which replaces the list.
    const auto found = std::find_if(m_bonusEffects.begin(), m_bonusEffects.end(),
        [id](const TBonusEffectDescription& effect) { return effect.id == id; });
    return found == m_bonusEffects.end() ? nullptr : &*found;
}

QByteArray TTestWorldBestiary::summary() const
{
    peers::TPeerMessageBytes message(ServerMonsterCyclopedia);
    message.u16(static_cast<uint32_t>(m_description.classifications.size()));
    for (const QString& classification : m_description.classifications) {
        const auto total = std::count_if(m_description.races.begin(), m_description.races.end(),
            [&](const TBestiaryRaceDescription& race) { return race.classification == classification; });
        // A race counts as known from unlock state 1 on: three races of one classification with
        // the states 0, 1 and 4 are sent as 3 in total and 2 known.
        const auto known = std::count_if(
            m_description.races.begin(), m_description.races.end(), [&](const TBestiaryRaceDescription& race) {
                return race.classification == classification && race.unlockState != 0;
            });
        message.string(classification).u16(static_cast<uint32_t>(total)).u16(static_cast<uint32_t>(known));
    }
    return message;
}

QByteArray TTestWorldBestiary::races(const QString& classification, const QList<uint16_t>& raceIds) const
{
    QList<const TBestiaryRaceDescription*> listed;
    // An empty id list selects by classification. Otherwise the classification only serves as the
    // heading, and ids without a description are dropped, so the count sent can be lower than the
    // count asked for.
    if (raceIds.isEmpty()) {
        for (const TBestiaryRaceDescription& entry : m_description.races)
            if (entry.classification == classification)
                listed.append(&entry);
    } else {
        // A search lists the races the world knows, in the order asked.
        for (const uint16_t raceId : raceIds)
            if (const TBestiaryRaceDescription* entry = race(raceId))
                listed.append(entry);
    }
    peers::TPeerMessageBytes message(ServerMonsterCyclopediaMonsters);
    message.string(classification).u16(static_cast<uint32_t>(listed.size()));
    for (const TBestiaryRaceDescription* entry : listed) {
        message.u16(entry->id).u8(entry->unlockState);
        // The occurrence byte is present only for a known race; the unlock state sent before it
        // tells the reader whether to expect it.
        if (entry->unlockState != 0)
            message.u8(entry->occurrence);
    }
    return message;
}

// The page grows with the unlock state, and each early return ends the message where that state's
// knowledge ends. State 0 stops after the kills, 1 adds the loot, 2 the combat values, 3 the
// resistances and locations, and higher states the bonus effect. New fields must go into the right
// stage, or readers of the lower states lose their place.
QByteArray TTestWorldBestiary::racePage(uint16_t raceId) const
{
    peers::TPeerMessageBytes message(ServerMonsterCyclopediaRace);
    const TBestiaryRaceDescription* entry = race(raceId);
    if (!entry) {
        // A race the world does not describe is one the player has never met.
        message.u16(raceId).string(QString()).u8(0).u32(0).u16(0).u16(0).u16(0);
        return message;
    }
    message.u16(entry->id).string(entry->classification).u8(entry->unlockState).u32(entry->kills);
    for (const uint16_t kills : entry->stageKills)
        message.u16(kills);
    if (entry->unlockState == 0)
        return message;
    message.u8(entry->difficulty).u8(entry->occurrence).u8(static_cast<uint32_t>(entry->loot.size()));
    for (const TBestiaryLootDescription& loot : entry->loot) {
        message.u16(loot.typeId).u8(loot.rarity).boolean(loot.specialEvent);
        // Loot with type id 0 is sent without name and amount flag, so the player sees that there
        // is something but not what.
        if (loot.typeId != 0)
            message.string(loot.name).u8(loot.several ? 1 : 0);
    }
    if (entry->unlockState == 1)
        return message;
    message.u16(entry->bonusPoints).u8(entry->attack).boolean(entry->spellcaster).u32(entry->hitpoints);
    message.u32(entry->experience).u16(entry->speed).u16(entry->armor).fixedPoint(2, entry->mitigation);
    if (entry->unlockState == 2)
        return message;
    message.u8(static_cast<uint32_t>(entry->resistances.size()));
    for (const auto& [element, percent] : entry->resistances)
        message.u8(element).u16(static_cast<uint16_t>(percent));
    message.u16(static_cast<uint32_t>(entry->locations.size()));
    for (const QString& location : entry->locations)
        message.string(location);
    if (entry->unlockState == 3)
        return message;
    // The assignment is looked up in the current state, not in the description, so the page
    // follows an assign or clear at once. Without one, the second flag tells whether an assignment
    // is possible, which also needs an assignment left.
    const auto assigned = std::find_if(m_bonusEffects.begin(), m_bonusEffects.end(),
        [raceId](const TBonusEffectDescription& effect) { return effect.race == raceId; });
    if (assigned != m_bonusEffects.end())
        message.boolean(true).u8(assigned->id).u32(assigned->clearCost);
    else
        message.boolean(false).boolean(entry->canAssignBonusEffect && m_remainingAssignable != 0);
    return message;
}

QByteArray TTestWorldBestiary::bonusEffects() const
{
    peers::TPeerMessageBytes message(ServerMonsterCyclopediaBonusEffects);
    message.u32(static_cast<uint32_t>(m_bonusPoints)).u8(static_cast<uint32_t>(m_bonusEffects.size()));
    for (const TBonusEffectDescription& effect : m_bonusEffects) {
        message.u8(effect.id).string(effect.name).string(effect.description).u8(effect.type);
        message.u16(effect.unlockCost).boolean(effect.unlocked).boolean(effect.race != 0);
        // Race 0 means unassigned. The flag written just before tells the reader whether the race
        // and its clear cost follow.
        if (effect.race != 0)
            message.u16(effect.race).u32(effect.clearCost);
    }
    // A negative count goes out as 255; 0 stays 0 and means that nothing more can be assigned.
    message.u8(m_remainingAssignable < 0 ? NoLimit : static_cast<uint8_t>(m_remainingAssignable));
    QList<uint16_t> unlocked;
    for (const TBestiaryRaceDescription& entry : m_description.races)
        if (entry.unlockState == FullyUnlocked)
            unlocked.append(entry.id);
    message.u16(static_cast<uint32_t>(unlocked.size()));
    for (const uint16_t raceId : unlocked)
        message.u16(raceId);
    return message;
}

QByteArray TTestWorldBestiary::balanceOf(uint8_t resource) const
{
    return resource == BonusEffectPointsResource ? bonusPoints() : QByteArray();
}

QByteArray TTestWorldBestiary::bonusPoints() const
{
    return peers::TPeerMessageBytes(ServerResourceBalance)
        .u8(BonusEffectPointsResource)
        .u32(static_cast<uint32_t>(m_bonusPoints));
}

QByteArray TTestWorldBestiary::tracker() const
{
    peers::TPeerMessageBytes message(ServerBestiaryTracker);
    message.u8(static_cast<uint32_t>(m_tracked.size()));
    for (const uint16_t raceId : m_tracked) {
        const TBestiaryRaceDescription* entry = race(raceId);
        message.u16(raceId).u32(entry->kills);
        for (const uint16_t kills : entry->stageKills)
            message.u16(kills);
        message.boolean(entry->unlockState == FullyUnlocked);
    }
    return message;
}

void TTestWorldBestiary::actOnBonusEffect(uint8_t effectId, uint8_t action, uint16_t raceId)
{
    TBonusEffectDescription* effect = bonusEffect(effectId);
    const TBestiaryRaceDescription* target = race(raceId);
    // Computed for every action but used only by the assignment, where it keeps a race from
    // holding two effects.
    const bool raceTaken = std::any_of(m_bonusEffects.begin(), m_bonusEffects.end(),
        [raceId](const TBonusEffectDescription& other) { return other.race == raceId; });
    QString done;
    if (!effect) {
        done = "refused";
    } else if (action == UnlockBonusEffect) {
        // The cost is taken only together with the unlock, so a repeated request is not charged
        // twice. With 100 points and a cost of 60, 40 remain.
        if (!effect->unlocked && m_bonusPoints >= effect->unlockCost) {
            effect->unlocked = true;
            m_bonusPoints -= effect->unlockCost;
            done = "unlocked";
        }
    } else if (action == AssignBonusEffect) {
        if (effect->unlocked && effect->race == 0 && target && target->unlockState == FullyUnlocked && !raceTaken
            && m_remainingAssignable != 0) {
            // The clear cost is fixed here and sent from now on: a race worth 150 experience gives
            // 15000.
            effect->race = raceId;
            // Removing a charm costs more the more the race is worth.
            effect->clearCost = 100 * target->experience;
            // Only a positive count goes down, as a negative one means no limit and must stay
            // negative. With a limit of 1, an assignment leaves 0 and the next is refused until a
            // clear brings it back to 1.
            if (m_remainingAssignable > 0)
                --m_remainingAssignable;
            done = QString("assigned to %1").arg(raceId);
        }
    } else if (action == ClearBonusEffect) {
        if (effect->race != 0) {
            effect->race = 0;
            // Clearing resets the race and the cost but leaves the effect unlocked, so it can be
            // assigned again without a new unlock.
            effect->clearCost = 0;
            if (m_remainingAssignable >= 0)
                ++m_remainingAssignable;
            done = "cleared";
        }
    }
    // An empty result means that the effect exists but its rule was not met or the action is
    // unknown; both are logged as refused.
    m_log(QString("bonus effect %1 %2").arg(effectId).arg(done.isEmpty() ? QString("refused") : done));
}

void TTestWorldBestiary::track(uint16_t raceId, bool tracked)
{
    const bool listed = m_tracked.contains(raceId);
    // A race is added once, only if it is described, and only while fewer than 50 are listed. The
    // log line below tells what was asked for, so it says "on" even when the list stays the same.
    if (tracked && !listed && race(raceId) && m_tracked.size() < MostTrackedRaces)
        m_tracked.append(raceId);
    else if (!tracked)
        m_tracked.removeAll(raceId);
    m_log(QString("track race %1 %2").arg(raceId).arg(tracked ? "on" : "off"));
}

} // namespace quarn::testworld
