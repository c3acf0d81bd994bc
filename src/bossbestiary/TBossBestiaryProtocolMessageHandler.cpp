/*
 * Turns protobuf messages into the client's boss records and passes them to a storage or on as a
 * signal. The helpers at the top narrow race ids, translate enums and carry unsigned counts into
 * signed fields; the handlers assemble local values with them and hand these over as their last
 * step. Sorting, comparing and announcing are left to the storages. Opening requests travel the
 * other way, as signals that carry a message.
 */
#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"

#include "bossbestiary/TBossTrackerStorage.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "input/TGameActionShowMessageDialog.h"
#include "protocol/ProtocolEnumConversion.h"
#include "shared/RaceTables.h"

#include <algorithm>

namespace quarn::bossbestiary {

namespace pp = protobuf::protocol;

namespace {

constexpr int32_t showBosstiaryMessageDialogAction = 301;

cyclopedia::TMonsterRaceID raceIdOf(uint32_t protocolRaceId)
{
    // Keeps the low 16 bits: 0x10005 becomes 5, and 0x10000 becomes 0, which bossSlot reads as no
    // boss.
    return static_cast<cyclopedia::TMonsterRaceID>(protocolRaceId & 0xFFFFu);
}

// A boss of a rarity the protocol does not declare has no grades to measure its kills against and no icon: the lists
// leave it out and keep the others.
bool hasDeclaredRarity(const pp::BosstiaryBossDetail& boss)
{
    return pp::EBossRarity_IsValid(boss.rarity());
}

// Throws for a rarity without a client counterpart. The list handlers therefore ask
// hasDeclaredRarity first, while bossSlot lets the exception pass to its caller.
EBossRarity rarityOf(const pp::BosstiaryBossDetail& boss)
{
    return static_cast<EBossRarity>(protocol::convertProtocolBossRarity(boss.rarity()));
}

// The casts here and in rarityOf need the conversion to yield the numbers of the client enums, for
// a grade 0 to 3. A grade the map does not know throws.
EBossUnlockGrade gradeOf(pp::EBossUnlockGrade grade)
{
    return static_cast<EBossUnlockGrade>(
        protocol::convertProtocolValue(protocol::EProtocolEnumMap::BossSlotField6, grade));
}

// The protocol's counts are unsigned and the records' are int32_t. Values up to 2147483647 pass
// unchanged; 4294967295 reads as -1.
int32_t signedValue(uint32_t value)
{
    return static_cast<int32_t>(value);
}

// The values fill the struct by position, so they must stay in the order prowess, expertise,
// mastery; a swap would still compile. The same holds for pointGrades.
TBosstiaryGrades killGrades(const pp::BosstiaryUnlockKills& kills)
{
    return { signedValue(kills.kills_for_prowess()), signedValue(kills.kills_for_expertise()),
        signedValue(kills.kills_for_mastery()) };
}

TBosstiaryGrades pointGrades(const pp::BosstiaryBossPointsGranted& points)
{
    return { signedValue(points.points_for_prowess()), signedValue(points.points_for_expertise()),
        signedValue(points.points_for_mastery()) };
}

// Fills only the fields that fit the slot's state and leaves the rest at their defaults. Equality
// compares every field, so values left over in a locked or empty slot's record cannot make two
// slots differ.
TBossSlot bossSlot(const pp::BossSlotData& record)
{
    TBossSlot slot;
    slot.unlocked = record.unlocked();
    if (!slot.unlocked) {
        slot.unlockBosspoints = signedValue(record.unlock_points());
        return slot;
    }
    slot.raceId = raceIdOf(record.boss().race_id());
    // An unlocked slot without a boss ends here with no name and no details. Its rarity and grade
    // are never converted, so they cannot throw.
    if (slot.raceId == 0)
        return slot;
    slot.name = bossName(slot.raceId);
    // A slot holding a boss of an undeclared rarity cannot be shown either empty or with another rarity's grades:
    // the slots are refused, and the ones shown stay.
    slot.details = TBossSlotDetails { rarityOf(record.boss()), signedValue(record.kill_count()),
        signedValue(record.loot_bonus()), signedValue(record.kill_bonus()), gradeOf(record.unlock_grade()),
        signedValue(record.reset_price()), record.boosted() };
    return slot;
}

} // namespace

// Both boss storages must be non-null, because the handlers write through them without a check.
// The shared pointers keep them alive as long as this handler.
TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler(
    std::shared_ptr<cyclopedia::TMonsterRaceStorage> monsterRaceStorage,
    std::shared_ptr<TBossTrackerStorage> bossTrackerStorage, std::shared_ptr<TBosstiaryStorage> bosstiaryStorage)
    : m_monsterRaceStorage(std::move(monsterRaceStorage))
    , m_bossTrackerStorage(std::move(bossTrackerStorage))
    , m_bosstiaryStorage(std::move(bosstiaryStorage))
{
    // Qt can carry a custom argument type over a queued connection only once it is registered, so
    // this runs before any signal can be emitted.
    cyclopedia::registerCyclopediaMetaTypes();
}

void TBossBestiaryProtocolMessageHandler::sendOpenBosstiaryRequest()
{
    emit sendOpenBosstiary({});
}

void TBossBestiaryProtocolMessageHandler::sendOpenBossSlotsRequest()
{
    emit sendOpenBossSlots({});
}

// Builds one entry per tracked boss with a fresh outfit object, filled from the static race table.
// Rarity plays no part here, so no boss is left out.
void TBossBestiaryProtocolMessageHandler::handleBossTrackingMessage(const pp::GameserverMessageBossTracking& message)
{
    std::vector<TBossTrackerEntry> entries;
    entries.reserve(message.tracked_bosses_size());
    for (const pp::BossTrackingEntry& tracked : message.tracked_bosses()) {
        const cyclopedia::TMonsterRaceID raceId = raceIdOf(tracked.race_id());
        const ::shared::TRaceEntry race = ::shared::getMonsterRaceInfoB(raceId);
        std::shared_ptr<gamewindow::TOutfitQmlModel> outfit = makeSharedOutfitQmlModel();
        // The race's look is either an outfit or an object, and the larger number picks the one
        // that is set: 130 and 0 give 130, 0 and 3000 give 3000. The object flag set further down
        // tells the model which kind the number is.
        outfit->setOutfitID(std::max(race.outfitLookType, race.objectLookType));
        qmlcomponents::TOutfitColorQmlType* colors = outfit->colors();
        colors->setHeadColorIndex(race.headColor);
        colors->setTorsoColorIndex(race.torsoColor);
        colors->setLegsColorIndex(race.legsColor);
        colors->setDetailColorIndex(race.detailColor);
        outfit->setFirstAddOn(race.firstAddOn);
        outfit->setSecondAddOn(race.secondAddOn);
        outfit->setIsObjectOutfit(race.objectLookType != 0);
        // The cooldown end stays unsigned as received, unlike the counts that go through
        // signedValue.
        entries.push_back({ raceId, bossName(raceId), std::move(outfit), tracked.cooldown_end() });
    }
    m_bossTrackerStorage->setBossEntries(std::move(entries));
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryHighlightMessage(
    const pp::GameserverMessageBosstiaryHighlight& message)
{
    // The race id is passed on without being stored, so a listener that connects later does not
    // learn of it.
    emit requestBosstiaryButtonHighlight(raceIdOf(message.highlight()));
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryStaticDataMessage(
    const pp::GameserverMessageBosstiaryStaticData& message)
{
    // The rows must stand in the order bane, archfoe, nemesis, because lookup picks them by
    // position.
    const TBosstiaryGradeTable requirements { { killGrades(message.bane_unlock_kills()),
        killGrades(message.archfoe_unlock_kills()), killGrades(message.nemesis_unlock_kills()) } };
    const TBosstiaryGradeTable points { { pointGrades(message.bane_points_granted()),
        pointGrades(message.archfoe_points_granted()), pointGrades(message.nemesis_points_granted()) } };
    // Each setter announces on its own, so a directly connected listener of the first signal still
    // reads the old points.
    m_bosstiaryStorage->setUnlockKillRequirements(requirements);
    m_bosstiaryStorage->setBossPointsGranted(points);
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryMessage(const pp::GameserverMessageBosstiary& message)
{
    std::vector<TBosstiaryEntry> entries;
    entries.reserve(message.bosses_size());
    for (const pp::BosstiaryEntry& boss : message.bosses()) {
        // The check has to come before rarityOf: an exception there would lose the whole list
        // instead of one boss.
        if (!hasDeclaredRarity(boss.boss()))
            continue;
        const cyclopedia::TMonsterRaceID raceId = raceIdOf(boss.boss().race_id());
        entries.push_back({ raceId, bossName(raceId), rarityOf(boss.boss()), signedValue(boss.kill_count()) });
    }
    // The message's order does not matter, since the storage sorts the entries.
    m_bosstiaryStorage->setBosstiaryEntries(std::move(entries));
}

void TBossBestiaryProtocolMessageHandler::handleBossSlotsMessage(const pp::GameserverMessageBossSlots& message)
{
    TBossSlotsData data;
    data.currentBosspoints = signedValue(message.current_boss_points());
    data.maximumBosspoints = signedValue(message.maximum_boss_points());
    data.currentLootBonus = signedValue(message.current_loot_bonus());
    data.nextLootBonus = signedValue(message.next_loot_bonus());
    data.firstSlot = bossSlot(message.first_slot());
    data.secondSlot = bossSlot(message.second_slot());
    data.boostedSlot = bossSlot(message.boosted_slot());
    // Taken from the message and not from the filtered list: if the only two selectable bosses
    // have undeclared rarities, this is true while assignableBosses stays empty.
    data.hasAssignableBosses = message.selectable_bosses_size() > 0;
    for (const pp::BosstiaryBossDetail& boss : message.selectable_bosses()) {
        if (!hasDeclaredRarity(boss))
            continue;
        const cyclopedia::TMonsterRaceID raceId = raceIdOf(boss.race_id());
        data.assignableBosses.push_back({ raceId, rarityOf(boss), bossName(raceId) });
    }
    // Reached only when all three slots could be converted. The storage compares the data as a
    // whole and stays silent if nothing differs.
    m_bosstiaryStorage->setBossSlotsData(std::move(data));
}

void TBossBestiaryProtocolMessageHandler::handleShowMessageDialogMessage(
    const pp::GameserverMessageShowMessageDialog& message)
{
    if (message.dialog_type() != pp::MESSAGE_BOSSTIARY_PODIUMRECEIVED)
        return;
    emit publishGameAction(std::make_shared<input::TGameActionShowMessageDialog>(
        showBosstiaryMessageDialogAction, QString::fromStdString(message.text())));
}

} // namespace quarn::bossbestiary
