/*
 * Checks how the server's monster cyclopedia messages become stored races and bonus effects. The
 * first tests call the two storages directly and pin down when they merge, replace and signal. The
 * later ones send protobuf messages through the protocol handler, which turns wire enums into
 * client numbers, takes names and looks from a global race table and writes to the same kinds of
 * storage. Messages build on one another: an effect stored earlier supplies the name when a race's
 * details mention its id.
 */
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"

#include "TTestObjectAppearances.h"
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "shared/RaceTables.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::cyclopedia::tests {
namespace monsters {

namespace pp = protobuf::protocol;

// Races shown as objects, so that the object-only test appearances can picture them.
constexpr uint16_t lookOfMarshCrawler = 7301;
// Registered as an appearance by the fixture, so loot of this type can be pictured.
constexpr uint16_t lootPebble = 7302;
constexpr uint16_t marshCrawler = 40;
constexpr uint16_t duskHound = 12;
// Not entered in the race table, so neither a name nor a look can be found for it.
constexpr uint16_t unknownRace = 999;

// Leaves everything but id and name at its default. The optional blocks stay empty, which the
// tests rely on when they check that a block has gone.
TMonsterRace race(TMonsterRaceID id, QString name = {})
{
    TMonsterRace entry;
    entry.raceID = id;
    entry.name = std::move(name);
    return entry;
}

// By default the effect is locked and unassigned, race 0 standing for no race. The type is set to
// 0 so that a stored effect differs from the type 1 that the storage returns for an unknown id.
TMonsterBonusEffect effect(uint8_t id, uint16_t unlockCost, bool unlocked = false, TMonsterRaceID assigned = 0)
{
    TMonsterBonusEffect entry;
    entry.id = id;
    entry.name = QStringLiteral("charm %1").arg(id);
    entry.unlockCost = unlockCost;
    entry.unlocked = unlocked;
    entry.assignedMonsterRaceID = assigned;
    entry.type = 0;
    return entry;
}

TEST(MonsterRaceStorage, SummaryIsSignalledOnlyWhenItChanges)
{
    TMonsterRaceStorage storage;
    QSignalSpy changed(&storage, &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    storage.setMonsterClassificationSummary({ { "Slime", 4, 1 }, { "Fey", 2, 0 } });
    // Equal content in a new list counts as no change, so the count stays at 1.
    storage.setMonsterClassificationSummary({ { "Slime", 4, 1 }, { "Fey", 2, 0 } });
    EXPECT_EQ(changed.count(), 1);
    // A single differing number is enough: only the known monsters of the first entry go from 1 to
    // 2.
    storage.setMonsterClassificationSummary({ { "Slime", 4, 2 }, { "Fey", 2, 0 } });
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(storage.getMonsterClassificationSummary().at(0).knownMonsters, 2);
}

TEST(MonsterRaceStorage, DetailsReplaceInPlaceDropMissingBlocksAndAppendNewRaces)
{
    TMonsterRaceStorage storage;
    TMonsterRace first = race(3, "Bog Wisp");
    // The first race starts with both loot and characteristics, so that the later update has
    // something to drop.
    first.lootInformation = TMonsterLootInformation { 2, 1, {} };
    first.characteristics = TMonsterCharacteristics {};
    storage.setMonsterClassificationMonsters("Fey", { first, race(5, "Thorn Imp") });
    QSignalSpy details(&storage, &TMonsterRaceStorage::monsterRaceDetailsChanged);

    // Has the id of the first race but no characteristics. The stored entry has to be replaced as
    // a whole, because a merge by block would keep the old characteristics.
    TMonsterRace fewer = race(3, "Bog Wisp");
    fewer.lootInformation = TMonsterLootInformation { 4, 0, {} };
    storage.updateMonsterRaceDetails(fewer);
    // Race 8 is not in the list, so it goes to the end, at index 2 behind races 3 and 5.
    storage.updateMonsterRaceDetails(race(8, "Stray Golem"));

    const auto& races = storage.getMonsterClassificationMonsters();
    ASSERT_EQ(races.size(), 3u);
    EXPECT_EQ(races[0].raceID, 3);
    EXPECT_EQ(races[0].lootInformation->difficulty, 4);
    EXPECT_FALSE(races[0].characteristics) << "a block the details leave out is gone";
    EXPECT_EQ(races[2].raceID, 8);
    EXPECT_EQ(storage.getMonsterClassificationID(), QString("Fey")) << "details of another race keep the id";
    ASSERT_EQ(details.count(), 2);
    // The signal carries the updated race itself, so a listener need not search the list for it.
    EXPECT_EQ(details.at(1).at(0).value<TMonsterRace>().name, QString("Stray Golem"));
}

TEST(MonsterRaceStorage, FullyUnlockedRacesMergeTheLaterEntryWinsAndClearKeepsTheSummary)
{
    TMonsterRaceStorage storage;
    storage.setMonsterClassificationSummary({ { "Slime", 4, 1 } });
    storage.setMonsterClassificationMonsters("Slime", { race(7) });
    // The same race as in the list above, but with an assignment, so the two entries for race 7
    // can be told apart afterwards.
    TMonsterRace assigned = race(7);
    assigned.bonusEffectAssignment = TMonsterBonusEffectAssignment { true, false, {} };
    QSignalSpy unlocked(&storage, &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);
    storage.setFullyUnlockedMonsterRaces({ race(2) });
    // Race 7 comes twice in one call. The entry without an assignment is the later one and wins,
    // while race 2 from the call before is kept.
    storage.setFullyUnlockedMonsterRaces({ assigned, race(7) });
    // Lists are merged into what is stored, so an empty one removes nothing.
    storage.setFullyUnlockedMonsterRaces({});

    EXPECT_EQ(unlocked.count(), 3) << "also an empty list is announced";
    const auto& races = storage.getFullyUnlockedMonsterRaces();
    ASSERT_EQ(races.size(), 2u) << "race 2 stays";
    EXPECT_FALSE(races.at(7).bonusEffectAssignment);
    // Asking for a race that is not stored gives an empty result instead of failing.
    EXPECT_FALSE(storage.getFullyUnlockedMonsterAppearanceInstance(5));

    QSignalSpy any(&storage, &TMonsterRaceStorage::monsterClassificationMonstersChanged);
    // Empties the classification's races and the fully unlocked ones together, without announcing
    // the change to the classification's list.
    storage.clearMonsterRaces();
    EXPECT_TRUE(storage.getFullyUnlockedMonsterRaces().empty());
    EXPECT_TRUE(storage.getMonsterClassificationMonsters().empty());
    EXPECT_EQ(storage.getMonsterClassificationSummary().size(), 1u);
    EXPECT_EQ(any.count(), 0);
}

TEST(MonsterBonusEffectStorage, EffectsMergeByIdAndResetIsSilent)
{
    TMonsterBonusEffectStorage storage;
    QSignalSpy effects(&storage, &TMonsterBonusEffectStorage::bonusEffectsChanged);
    QSignalSpy points(&storage, &TMonsterBonusEffectStorage::bonusPointsChanged);
    QSignalSpy remaining(&storage, &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged);
    // One effect of each kind: 1 is unlocked and free, 2 is unlocked but assigned to race 40, and
    // 3 is locked.
    storage.setBonusEffects({ effect(1, 100, true), effect(2, 200, true, 40), effect(3, 300) });
    storage.setBonusEffects({ effect(2, 250, true, 40) });
    EXPECT_EQ(effects.count(), 2);
    EXPECT_EQ(storage.getBonusEffect(1).unlockCost, 100) << "an effect not listed keeps its values";
    EXPECT_EQ(storage.getBonusEffect(2).unlockCost, 250);
    // An unknown id gives a default effect with type 1 and no name, so a caller has to recognise
    // it by its values.
    const TMonsterBonusEffect unknown = storage.getBonusEffect(9);
    EXPECT_EQ(unknown.type, 1);
    EXPECT_TRUE(unknown.name.isEmpty());
    const auto free = storage.getUnlockedUnassignedBonusEffects();
    ASSERT_EQ(free.size(), 1u) << "locked and assigned effects are left out";
    EXPECT_EQ(free[0].id, 1);

    storage.setBonusPoints(40);
    // Points are compared before signalling, so the second 40 emits nothing.
    storage.setBonusPoints(40);
    storage.setRemainingNumberOfAssignableBonusEffects(3);
    EXPECT_EQ(points.count(), 1);
    storage.resetBonusEffects();
    EXPECT_TRUE(storage.getBonusEffects().empty());
    EXPECT_EQ(storage.getBonusPoints(), 0);
    EXPECT_EQ(storage.getRemainingNumberOfAssignableBonusEffects(), 0) << "0, not unlimited, after a reset";
    // Two signals for effects, one for points and one for the remaining number make 4, all from
    // before the reset.
    EXPECT_EQ(effects.count() + points.count() + remaining.count(), 4) << "the reset emits nothing";
}

// Connects a real handler to real storages, so each test sends a message and then reads the result
// from m_races or m_effects. The race table is global and is replaced for the length of each test.
class MonsterCyclopediaMessages : public ::testing::Test {
protected:
    MonsterCyclopediaMessages()
    {
        // Copied before the table is overwritten below, as the destructor needs it to restore the
        // table.
        savedMonsters = ::shared::monsterRaceTable();
        ::shared::TRaceEntry hound { duskHound, "dusk hound" };
        hound.objectLookType = lookOfMarshCrawler;
        ::shared::TRaceEntry crawler { marshCrawler, "marsh crawler" };
        // Both races share one look, so a single registered appearance gives each of them a
        // picture.
        crawler.objectLookType = lookOfMarshCrawler;
        ::shared::monsterRaceTable() = { hound, crawler };
        appearances->add(lookOfMarshCrawler, "crawler look");
        appearances->add(lootPebble, "pebble");
    }
    // Runs after a failed test too, so the test races do not leak into other suites of the same
    // process.
    ~MonsterCyclopediaMessages() override { ::shared::monsterRaceTable() = savedMonsters; }

    // Fills kills, difficulty, attributes, resistances and locations whatever the grade. A block
    // absent from the stored race was therefore held back because of the grade and not for lack of
    // data. Loot entries and a bonus effect are left for the tests to add.
    static pp::GameserverMessageMonsterCyclopediaRace details(uint16_t raceId, pp::EMonsterUnlock grade)
    {
        pp::GameserverMessageMonsterCyclopediaRace message;
        message.set_race_id(raceId);
        message.set_classification_name("Vermin");
        message.set_unlock_grade(grade);
        message.set_kill_count(31);
        message.set_kills_for_details1(10);
        message.set_kills_for_details2(100);
        message.set_kills_for_full_unlock(500);
        message.set_difficulty(pp::MONSTER_DIFFICULTY_HARD);
        message.set_rarity(pp::MONSTER_RARITY_RARE);
        message.set_attack_range(pp::MONSTER_ATTACK_RANGE_NONE);
        message.set_hitpoints(420);
        message.set_mitigation(12.5);
        auto* resistance = message.add_resistances();
        resistance->set_damage_type(pp::TYPE_ICE);
        resistance->set_damage_percent(-20);
        message.add_locations("Fenmoor Pits");
        return message;
    }

    // Returns the last race in the list, which is the one just sent as long as a test sends a
    // single race id. The list must not be empty, and the reference should be fetched again after
    // each message, because a message replaces the entry.
    const TMonsterRace& stored() { return m_races->getMonsterClassificationMonsters().back(); }

    testsupport::TIdTranslator translator;
    std::vector<::shared::TRaceEntry> savedMonsters;
    std::shared_ptr<TTestObjectAppearances> appearances = std::make_shared<TTestObjectAppearances>();
    std::shared_ptr<TMonsterRaceStorage> m_races = std::make_shared<TMonsterRaceStorage>();
    std::shared_ptr<TMonsterBonusEffectStorage> m_effects = std::make_shared<TMonsterBonusEffectStorage>();
    // Declared after the appearances and both storages because its initialiser shares them. The
    // appearances go in twice, once through the instance factory and once directly. The messages
    // sent in these tests do not need the collaborators passed as null.
    TCyclopediaProtocolMessageHandler handler { std::make_shared<appearances::TAppearanceInstanceFactory>(appearances),
        std::make_shared<testsupport::TFakeClockService>(0), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        nullptr, nullptr, m_races, m_effects, nullptr, nullptr, nullptr, appearances };
};

TEST_F(MonsterCyclopediaMessages, EachUnlockStateGivesExactlyItsBlocks)
{
    // Each row gives a grade and the blocks the stored race must then have. They build up from
    // none for the unknown grade through loot, characteristics and resistances to the assignment.
    const struct {
        pp::EMonsterUnlock grade;
        bool loot, characteristics, resistances, assignment;
        QString name;
    } cases[] = {
        { pp::MONSTER_UNLOCK_UNKOWN, false, false, false, false, qtTrId("monsters_unknown_name") },
        { pp::MONSTER_UNLOCK_ONE_OR_MORE, true, false, false, false, "Marsh Crawler" },
        { pp::MONSTER_UNLOCK_DETAIL_GRADE1, true, true, false, false, "Marsh Crawler" },
        { pp::MONSTER_UNLOCK_DETAIL_GRADE2, true, true, true, false, "Marsh Crawler" },
        { pp::MONSTER_UNLOCK_DETAIL_GRADE3, true, true, true, true, "Marsh Crawler" },
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.grade);
        // The same race is sent for each grade, so every round replaces the entry left by the one
        // before.
        handler.handleMonsterCyclopediaRaceMessage(details(marshCrawler, testCase.grade));
        const TMonsterRace& race = stored();
        EXPECT_EQ(race.unlockState, static_cast<int>(testCase.grade));
        EXPECT_EQ(race.name, testCase.name);
        EXPECT_EQ(race.classification, QString("Vermin"));
        EXPECT_EQ(race.totalKills, 31u);
        // The count for the full unlock is stored as the third step, next to the two counts for
        // details.
        EXPECT_EQ(race.details3Kills, 500);
        // The picture is present even at the unknown grade, where the name is still hidden.
        EXPECT_TRUE(race.appearanceInstance);
        EXPECT_EQ(race.lootInformation.has_value(), testCase.loot);
        EXPECT_EQ(race.characteristics.has_value(), testCase.characteristics);
        EXPECT_EQ(race.resistancesAndLocations.has_value(), testCase.resistances);
        EXPECT_EQ(race.bonusEffectAssignment.has_value(), testCase.assignment);
    }
    ASSERT_EQ(m_races->getMonsterClassificationMonsters().size(), 1u) << "the same race is replaced in place";
    // The last round carried all four blocks, so its race serves to check the converted values:
    // HARD becomes difficulty 4 and RARE becomes occurrence 2.
    const TMonsterRace& full = stored();
    EXPECT_EQ(full.lootInformation->difficulty, 4);
    EXPECT_EQ(full.lootInformation->occurrence, 2);
    EXPECT_EQ(full.characteristics->attackType, 0) << "no attack is client value 0";
    EXPECT_EQ(full.characteristics->hitpoints, 420u);
    EXPECT_DOUBLE_EQ(full.characteristics->mitigation, 12.5);
    ASSERT_EQ(full.resistancesAndLocations->resistances.size(), 1u);
    // Ice is number 4 on the client's side, and the percentage keeps its sign.
    EXPECT_EQ(full.resistancesAndLocations->resistances[0], std::make_pair(4, int16_t { -20 }));
    EXPECT_EQ(full.resistancesAndLocations->locations, std::vector<QString> { "Fenmoor Pits" });
    // The block exists at this grade even though the message named no effect; it then says that
    // none is assigned.
    EXPECT_FALSE(full.bonusEffectAssignment->hasBonusEffect);
}

TEST_F(MonsterCyclopediaMessages, LootEntriesConvertTheirKindsAndOnlyFoundObjectsHaveAPicture)
{
    // This grade would reveal the name of a known race, so the placeholder checked below comes
    // from the failed table lookup alone.
    auto message = details(unknownRace, pp::MONSTER_UNLOCK_ONE_OR_MORE);
    // Has neither an object type nor a drop count, so both read as not given: no picture, and
    // count kind 0. ONE and SEVERAL become 1 and 2.
    auto* secret = message.add_loot();
    secret->set_rarity(pp::LOOT_RARITY_VERY_RARE);
    secret->set_special_event_only(true);
    auto* one = message.add_loot();
    one->set_type_id(lootPebble);
    one->set_name("pebble");
    one->set_drop_count(pp::LOOT_DROP_ONE);
    auto* several = message.add_loot();
    several->set_type_id(lootPebble);
    several->set_drop_count(pp::LOOT_DROP_SEVERAL);
    several->set_rarity(pp::LOOT_RARITY_SEMIRARE);
    handler.handleMonsterCyclopediaRaceMessage(message);

    const TMonsterRace& race = stored();
    EXPECT_EQ(race.name, qtTrId("monsters_unknown_name")) << "a race in no table";
    EXPECT_FALSE(race.appearanceInstance);
    const auto& loot = race.lootInformation->loot;
    ASSERT_EQ(loot.size(), 3u);
    EXPECT_FALSE(loot[0].appearanceInstance) << "object type 0 is not pictured";
    EXPECT_EQ(loot[0].dropCountKind, 0) << "not given";
    // Loot rarities are converted by their own scale: VERY_RARE gives 4 here and SEMIRARE gives 2
    // further down.
    EXPECT_EQ(loot[0].rarity, 4);
    EXPECT_TRUE(loot[0].isSpecialEventOnly);
    EXPECT_TRUE(loot[1].appearanceInstance);
    EXPECT_EQ(loot[1].name, QString("pebble"));
    EXPECT_EQ(loot[1].dropCountKind, 1);
    EXPECT_EQ(loot[2].dropCountKind, 2);
    EXPECT_EQ(loot[2].rarity, 2);
}

TEST_F(MonsterCyclopediaMessages, AnAssignedEffectComesFromTheEffectStorageOrIsTheDefault)
{
    // Must be stored before the message is handled: the message carries only the effect's id, and
    // the name is looked up here.
    m_effects->setBonusEffects({ effect(4, 900, true, marshCrawler) });
    auto message = details(marshCrawler, pp::MONSTER_UNLOCK_DETAIL_GRADE3);
    message.mutable_bonus_effect()->set_id(4);
    handler.handleMonsterCyclopediaRaceMessage(message);
    EXPECT_EQ(stored().bonusEffectAssignment->bonusEffect.name, QString("charm 4"));
    EXPECT_TRUE(stored().bonusEffectAssignment->hasBonusEffect);

    // Effect 6 is not in the storage, so the race gets the storage's default effect but still
    // counts as having one.
    message.mutable_bonus_effect()->set_id(6);
    message.set_can_assign_bonus_effect(true);
    handler.handleMonsterCyclopediaRaceMessage(message);
    const TMonsterBonusEffectAssignment& unknown = *stored().bonusEffectAssignment;
    EXPECT_TRUE(unknown.hasBonusEffect);
    EXPECT_FALSE(unknown.canAssignBonusEffect) << "an assigned effect leaves no room for another";
    EXPECT_EQ(unknown.bonusEffect.type, 1);
    EXPECT_TRUE(unknown.bonusEffect.name.isEmpty());

    // The flag set earlier is still in the message. It takes effect now that no effect is
    // assigned.
    message.clear_bonus_effect();
    handler.handleMonsterCyclopediaRaceMessage(message);
    EXPECT_FALSE(stored().bonusEffectAssignment->hasBonusEffect);
    EXPECT_TRUE(stored().bonusEffectAssignment->canAssignBonusEffect);
}

TEST_F(MonsterCyclopediaMessages, RaceListsAreAlwaysAnnouncedAndRepeatedSummariesNot)
{
    pp::GameserverMessageMonsterCyclopedia summary;
    auto* vermin = summary.add_classifications();
    vermin->set_name("Vermin");
    vermin->set_total_monsters(12);
    vermin->set_known_monsters(3);
    QSignalSpy summaries(m_races.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    handler.handleMonsterCyclopediaMessage(summary);
    // Identical to the first summary, so the storage stays silent.
    handler.handleMonsterCyclopediaMessage(summary);
    EXPECT_EQ(summaries.count(), 1);
    EXPECT_EQ(m_races->getMonsterClassificationSummary().at(0).totalMonsters, 12);

    pp::GameserverMessageMonsterCyclopediaMonsters list;
    list.set_classification_name("Vermin");
    auto* unknown = list.add_races();
    unknown->set_race_id(duskHound);
    // The table knows this race, so the hidden name can only come from the unlock state.
    unknown->set_unlock_state(pp::MONSTER_UNLOCK_UNKOWN);
    unknown->set_rarity(pp::MONSTER_RARITY_VERYRARE);
    auto* known = list.add_races();
    known->set_race_id(marshCrawler);
    known->set_unlock_state(pp::MONSTER_UNLOCK_ONE_OR_MORE);
    known->set_rarity(pp::MONSTER_RARITY_UNCOMMON);
    QSignalSpy lists(m_races.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged);
    handler.handleMonsterCyclopediaMonstersMessage(list);
    // The same list again is announced again, unlike the summary, so a listener gets an answer to
    // each list that arrives.
    handler.handleMonsterCyclopediaMonstersMessage(list);
    ASSERT_EQ(lists.count(), 2);
    // The signal's argument is the classification's name; the races have to be read from the
    // storage.
    EXPECT_EQ(lists.at(1).at(0).toString(), QString("Vermin"));

    const auto& races = m_races->getMonsterClassificationMonsters();
    ASSERT_EQ(races.size(), 2u);
    EXPECT_EQ(races[0].name, qtTrId("monsters_unknown_name")) << "state 0 hides a name the tables know";
    // A rarity was sent for this race too, but in the unknown state it is not passed on.
    EXPECT_FALSE(races[0].lootInformation);
    EXPECT_EQ(races[1].name, QString("Marsh Crawler"));
    // The loot block is made from the rarity alone: UNCOMMON gives occurrence 1, difficulty falls
    // back to 1 and the loot list stays empty.
    EXPECT_EQ(races[1].lootInformation->difficulty, 1) << "the list carries no difficulty";
    EXPECT_EQ(races[1].lootInformation->occurrence, 1);
    EXPECT_TRUE(races[1].lootInformation->loot.empty());
}

TEST_F(MonsterCyclopediaMessages, BonusEffectsFillBothStoragesAndTheirRaces)
{
    pp::GameserverMessageMonsterCyclopediaBonusEffects message;
    message.set_bonus_points(75);
    auto* assigned = message.add_bonus_effects();
    assigned->set_id(2);
    assigned->set_name("Quickstep");
    assigned->set_bonus_type(pp::MONSTER_BONUS_TYPE_PASSIVE);
    assigned->set_unlock_price(300);
    assigned->set_unlocked(true);
    // Naming a race here also brings it into the race storage, although the list of fully unlocked
    // races below does not contain it.
    assigned->mutable_assignment()->set_race_id(marshCrawler);
    assigned->mutable_assignment()->set_unassign_cost(12000);
    // Gets no name, price or unlocked flag, so it stands for an effect the player does not have
    // yet.
    auto* locked = message.add_bonus_effects();
    locked->set_id(5);
    locked->set_bonus_type(pp::MONSTER_BONUS_TYPE_OFFENSIVE);
    message.add_fully_unlocked_race_ids(duskHound);
    QSignalSpy remaining(m_effects.get(), &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged);
    handler.handleMonsterCyclopediaBonusEffectsMessage(message);

    EXPECT_EQ(m_effects->getBonusPoints(), 75);
    EXPECT_EQ(m_effects->getRemainingNumberOfAssignableBonusEffects(), 255) << "no count means no limit";
    const TMonsterBonusEffect quickstep = m_effects->getBonusEffect(2);
    // Wire types are converted: PASSIVE becomes 2 and OFFENSIVE, checked below, becomes 0.
    EXPECT_EQ(quickstep.type, 2);
    EXPECT_EQ(quickstep.assignedMonsterRaceID, marshCrawler);
    EXPECT_EQ(quickstep.clearCost, 12000u);
    EXPECT_EQ(m_effects->getBonusEffect(5).type, 0);
    const auto& unlocked = m_races->getFullyUnlockedMonsterRaces();
    // One race comes from the assigned effect and one from the list of fully unlocked ids.
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_TRUE(unlocked.at(marshCrawler).bonusEffectAssignment->hasBonusEffect);
    // These entries carry no name, although the race table has one for this race.
    EXPECT_TRUE(unlocked.at(marshCrawler).name.isEmpty());
    EXPECT_FALSE(unlocked.at(duskHound).bonusEffectAssignment);
    EXPECT_TRUE(m_races->getFullyUnlockedMonsterAppearanceInstance(duskHound));

    // An explicit 0 differs from a field left out: it means that no effect can be assigned any
    // more, while the missing field gave 255.
    message.set_remaining_assignable_effects(0);
    handler.handleMonsterCyclopediaBonusEffectsMessage(message);
    EXPECT_EQ(m_effects->getRemainingNumberOfAssignableBonusEffects(), 0);
    // One signal for the change to 255 and one for the change to 0.
    EXPECT_EQ(remaining.count(), 2);
}

// A message that fails part-way must not leave half of itself behind: the last effect's type has no client value
// (the schema's setter checks nothing in this build), after an assigned effect and a fully unlocked race.
TEST_F(MonsterCyclopediaMessages, AFailingBonusEffectsMessageLeavesBothStoragesUntouched)
{
    pp::GameserverMessageMonsterCyclopediaBonusEffects message;
    message.set_bonus_points(75);
    auto* assigned = message.add_bonus_effects();
    assigned->set_id(2);
    assigned->set_unlocked(true);
    assigned->mutable_assignment()->set_race_id(marshCrawler);
    // Stands behind a valid effect, so a handler that stored effects while converting them would
    // already have written the first one.
    message.add_bonus_effects()->set_bonus_type(static_cast<pp::EMonsterBonusType>(3));
    message.add_fully_unlocked_race_ids(duskHound);
    QSignalSpy races(m_races.get(), &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);
    QSignalSpy effects(m_effects.get(), &TMonsterBonusEffectStorage::bonusEffectsChanged);
    // Written out instead of using EXPECT_THROW because the exception's text is checked as well.
    // Any other exception type leaves the block and fails the test.
    try {
        handler.handleMonsterCyclopediaBonusEffectsMessage(message);
        ADD_FAILURE() << "accepted an effect type without a client value";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "unhandled enum value");
    }
    // Holds only if the whole message is converted before the first write to either storage. The
    // counts also catch a write that was announced and then undone.
    EXPECT_EQ(races.count() + effects.count(), 0);
    EXPECT_TRUE(m_races->getFullyUnlockedMonsterRaces().empty());
    EXPECT_TRUE(m_effects->getBonusEffects().empty());
    EXPECT_EQ(m_effects->getBonusPoints(), 0);
}

TEST_F(MonsterCyclopediaMessages, OnlyTheBonusPointsResourceChangesThePoints)
{
    QSignalSpy points(m_effects.get(), &TMonsterBonusEffectStorage::bonusPointsChanged);
    pp::GameserverMessageResourceBalance balance;
    balance.set_resource_type(pp::RESOURCE_MONSTER_BONUSEFFECT_POINTS);
    // The points are taken from the signed amount, which is the only amount set here.
    balance.set_signed_amount(120);
    handler.handleResourceBalanceMessage(balance);
    handler.handleResourceBalanceMessage(balance);
    EXPECT_EQ(points.count(), 1) << "the stored value again emits nothing";
    // Both amounts are filled with values other than 120, so a handler that ignored the resource
    // type would change the points whichever field it read.
    balance.set_resource_type(pp::RESOURCE_BANK_GOLD_BALANCE);
    balance.set_amount(5);
    balance.set_signed_amount(7);
    handler.handleResourceBalanceMessage(balance);
    EXPECT_EQ(m_effects->getBonusPoints(), 120);

    // New details are passed on by a signal of the handler itself, with the race id as its
    // argument.
    QSignalSpy news(&handler, &TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster);
    pp::GameserverMessageMonsterCyclopediaNewDetails newDetails;
    newDetails.set_race_id(duskHound);
    handler.handleMonsterCyclopediaNewDetailsMessage(newDetails);
    ASSERT_EQ(news.count(), 1);
    EXPECT_EQ(news.at(0).at(0).value<TMonsterRaceID>(), duskHound);
}

} // namespace monsters
} // namespace quarn::cyclopedia::tests
