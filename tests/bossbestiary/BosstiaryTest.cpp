/*
 * Feeds hand-built protobuf messages through a boss message handler into its two storages and
 * checks the entries, slots, outfits and Qt signals that come out. The builder functions return
 * filled messages whose few parameters let a case vary one value, and TBossBestiaryParts wires a
 * fresh handler to fresh storages. Handler cases run under a fixture that swaps the global boss
 * race table for two known races, so they depend on process-wide state being put back. A
 * parameterised table counts the signals one message emits after an earlier one. The later cases
 * drive the filter, grade table, storage and slot comparison directly, without handler or race
 * table.
 */
#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "input/TGameActionShowMessageDialog.h"
#include "shared/RaceTables.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::bossbestiary::tests {
namespace {

namespace pp = protobuf::protocol;

// The static boss table the names come from; restored after each case.
class BosstiaryFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The copy has to be taken before the assignment at the end of SetUp, because TearDown
        // writes it back; otherwise later tests in the process would see just these two races.
        savedBosses = ::shared::bossRaceTable();
        ::shared::TRaceEntry warden;
        warden.raceId = 12;
        warden.name = "grimsel the warden";
        warden.outfitLookType = 140;
        warden.headColor = 3;
        warden.torsoColor = 40;
        warden.legsColor = 77;
        warden.detailColor = 132;
        // The first add-on is left unset, so a mix-up of the two add-ons shows in the tracked
        // outfit.
        warden.secondAddOn = true;
        ::shared::TRaceEntry idol;
        // 4464 is what remains of 70000 in 16 bits (70000 - 65536), so messages that carry race id
        // 70000 resolve to this entry.
        idol.raceId = 4464;
        idol.name = "mossy idol";
        idol.outfitLookType = 9;
        // Both look types are set, and the object one is larger than 9, which makes this race come
        // out as an object outfit with id 3120.
        idol.objectLookType = 3120;
        ::shared::bossRaceTable() = { warden, idol };
    }
    void TearDown() override { ::shared::bossRaceTable() = savedBosses; }

    std::vector<::shared::TRaceEntry> savedBosses;
};

// Adds the bosses in the order given, without sorting, so a case can hand the storage an unsorted
// list.
pp::GameserverMessageBosstiary bosstiaryMessage(
    std::initializer_list<std::tuple<uint32_t, pp::EBossRarity, uint32_t>> bosses)
{
    pp::GameserverMessageBosstiary message;
    for (const auto& [raceId, rarity, kills] : bosses) {
        pp::BosstiaryEntry* entry = message.add_bosses();
        entry->mutable_boss()->set_race_id(raceId);
        entry->mutable_boss()->set_rarity(rarity);
        entry->set_kill_count(kills);
        // The grade is the same for each boss, even one with 0 kills; no expectation in these
        // tests reads it back.
        entry->set_unlock_grade(pp::BOSS_UNLOCK_GRADE_MASTERY);
    }
    return message;
}

// The kill thresholds stay fixed while the nemesis points vary, so messages built with 100 and 101
// differ in the points alone and must not announce changed kill requirements.
pp::GameserverMessageBosstiaryStaticData staticDataMessage(uint32_t nemesisMasteryPoints = 100)
{
    pp::GameserverMessageBosstiaryStaticData message;
    message.mutable_bane_unlock_kills()->set_kills_for_prowess(5);
    message.mutable_bane_unlock_kills()->set_kills_for_expertise(15);
    message.mutable_bane_unlock_kills()->set_kills_for_mastery(30);
    message.mutable_nemesis_points_granted()->set_points_for_mastery(nemesisMasteryPoints);
    return message;
}

// Covers the three slot states in one message: a first slot with a boss, an unlocked second slot
// without one, and a locked boosted slot. The reset price is the one value a caller can vary,
// which gives a minimal difference between two messages.
pp::GameserverMessageBossSlots bossSlotsMessage(uint32_t resetPrice = 2500000)
{
    pp::GameserverMessageBossSlots message;
    message.set_current_boss_points(1500);
    message.set_maximum_boss_points(3000);
    message.set_current_loot_bonus(25);
    message.set_next_loot_bonus(30);
    pp::BossSlotData* first = message.mutable_first_slot();
    first->set_unlocked(true);
    first->mutable_boss()->set_race_id(12);
    first->mutable_boss()->set_rarity(pp::BOSS_RARITY_NEMESIS);
    first->set_kill_count(31);
    first->set_loot_bonus(250);
    first->set_kill_bonus(25);
    first->set_unlock_grade(pp::BOSS_UNLOCK_GRADE_EXPERTISE);
    first->set_reset_price(resetPrice);
    message.mutable_second_slot()->set_unlocked(true);
    // Race id 0 in an unlocked slot means that no boss is assigned; the stored slot then has
    // neither name nor details.
    message.mutable_second_slot()->mutable_boss()->set_race_id(0);
    message.mutable_boosted_slot()->set_unlocked(false);
    message.mutable_boosted_slot()->set_unlock_points(1000);
    pp::BosstiaryBossDetail* selectable = message.add_selectable_bosses();
    selectable->set_race_id(70000);
    selectable->set_rarity(pp::BOSS_RARITY_ARCHFOE);
    return message;
}

// An empty list gives a message without tracked bosses, which the tests use to clear the tracker.
pp::GameserverMessageBossTracking trackingMessage(std::initializer_list<std::pair<uint32_t, uint32_t>> bosses)
{
    pp::GameserverMessageBossTracking message;
    for (const auto& [raceId, cooldownEnd] : bosses) {
        pp::BossTrackingEntry* entry = message.add_tracked_bosses();
        entry->set_race_id(raceId);
        entry->set_cooldown_end(cooldownEnd);
    }
    return message;
}

// The text is the same for each dialog type, so whether an action is published depends on the type
// alone. Its markup is there to show that the text arrives unaltered.
pp::GameserverMessageShowMessageDialog messageDialog(pp::EMessageDialogType type)
{
    pp::GameserverMessageShowMessageDialog message;
    message.set_dialog_type(type);
    message.set_text("A podium for <b>Grimsel</b> waits in your depot.");
    return message;
}

class TBossBestiaryParts {
public:
    TBossBestiaryParts()
        : handler(nullptr, tracker, bosstiary)
    {
    }

    // Both storages must stay declared above the handler. Members are initialised in declaration
    // order, whatever the initializer list says, so a handler placed first would be constructed
    // from shared pointers that do not exist yet.
    std::shared_ptr<TBossTrackerStorage> tracker = std::make_shared<TBossTrackerStorage>();
    std::shared_ptr<TBosstiaryStorage> bosstiary = std::make_shared<TBosstiaryStorage>();
    TBossBestiaryProtocolMessageHandler handler;
};

// Which signals one message emits after the messages before it.
struct THandlerCase {
    // Also becomes the test's name once other characters are replaced, so two rows must still
    // differ after that replacement.
    const char* name;
    // Runs before the spies are attached, so it sets up the stored state without adding to the
    // counts.
    std::function<void(TBossBestiaryProtocolMessageHandler&)> before;
    std::function<void(TBossBestiaryProtocolMessageHandler&)> message;
    // From here on, the fields are the exact number of emissions expected from the message under
    // test; 0 means the signal must stay silent.
    int unlockKillRequirementsChanged;
    int bossPointsGrantedChanged;
    int bosstiaryEntriesChanged;
    int bossSlotsMessageData;
    int bossEntriesChanged;
    int highlights;
    int publishedActions;
};

using H = TBossBestiaryProtocolMessageHandler;

// The seven numbers that end each row follow the field order: kill requirements, points, entries,
// slots, tracked bosses, highlights, actions. The rows show that the storages differ: bosstiary
// entries are announced even when unchanged, static data and slots only when a value differs, and
// tracked bosses unless the list was empty and stays empty.
const THandlerCase handlerCases[] = {
    { "an identical bosstiary message still announces once",
        [](H& h) {
            h.handleBosstiaryMessage(bosstiaryMessage({ { 12, pp::BOSS_RARITY_BANE, 3 } }));
        },
        [](H& h) {
            h.handleBosstiaryMessage(bosstiaryMessage({ { 12, pp::BOSS_RARITY_BANE, 3 } }));
        },
        0, 0, 1, 0, 0, 0, 0 },
    { "identical static data announces nothing", [](H& h) { h.handleBosstiaryStaticDataMessage(staticDataMessage()); },
        [](H& h) { h.handleBosstiaryStaticDataMessage(staticDataMessage()); }, 0, 0, 0, 0, 0, 0, 0 },
    { "a changed boss-points value announces only the points",
        [](H& h) { h.handleBosstiaryStaticDataMessage(staticDataMessage()); },
        [](H& h) { h.handleBosstiaryStaticDataMessage(staticDataMessage(101)); }, 0, 1, 0, 0, 0, 0, 0 },
    { "equal slots data announces nothing", [](H& h) { h.handleBossSlotsMessage(bossSlotsMessage()); },
        [](H& h) { h.handleBossSlotsMessage(bossSlotsMessage()); }, 0, 0, 0, 0, 0, 0, 0 },
    { "a changed reset price announces the slots", [](H& h) { h.handleBossSlotsMessage(bossSlotsMessage()); },
        [](H& h) { h.handleBossSlotsMessage(bossSlotsMessage(2500001)); }, 0, 0, 0, 1, 0, 0, 0 },
    { "an empty tracking list after an empty one announces nothing",
        [](H& h) { h.handleBossTrackingMessage(trackingMessage({})); },
        [](H& h) { h.handleBossTrackingMessage(trackingMessage({})); }, 0, 0, 0, 0, 0, 0, 0 },
    { "an unchanged tracking list still announces",
        [](H& h) {
            h.handleBossTrackingMessage(trackingMessage({ { 12, 100 } }));
        },
        [](H& h) {
            h.handleBossTrackingMessage(trackingMessage({ { 12, 100 } }));
        },
        0, 0, 0, 0, 1, 0, 0 },
    { "an empty tracking list after a full one announces",
        [](H& h) {
            h.handleBossTrackingMessage(trackingMessage({ { 12, 100 } }));
        },
        [](H& h) { h.handleBossTrackingMessage(trackingMessage({})); }, 0, 0, 0, 0, 1, 0, 0 },
    { "a highlight asks the button", [](H&) {},
        [](H& h) {
            pp::GameserverMessageBosstiaryHighlight highlight;
            // Lies above the 16-bit range on purpose, so the test can check which id the signal
            // carries.
            highlight.set_highlight(70000);
            h.handleBosstiaryHighlightMessage(highlight);
        },
        0, 0, 0, 0, 0, 1, 0 },
    { "a received podium publishes its message box", [](H&) {},
        [](H& h) { h.handleShowMessageDialogMessage(messageDialog(pp::MESSAGE_BOSSTIARY_PODIUMRECEIVED)); }, 0, 0, 0, 0,
        0, 0, 1 },
    { "another message box kind publishes nothing", [](H&) {},
        [](H& h) { h.handleShowMessageDialogMessage(messageDialog(pp::MESSAGE_RETRIEVE_ERROR)); }, 0, 0, 0, 0, 0, 0,
        0 },
};

// The fixture derives from plain Test, so the parameter interface is added as a second base; each
// row then gets its own SetUp and TearDown around the race table.
class BossBestiaryHandlerTable : public BosstiaryFixture, public ::testing::WithParamInterface<THandlerCase> { };

TEST_P(BossBestiaryHandlerTable, EmitsOnlyWhatTheMessageChanged)
{
    const THandlerCase& c = GetParam();
    TBossBestiaryParts parts;
    // Must come before the spies: a spy records from its construction on, and would otherwise
    // count the signals of the preparing message too.
    c.before(parts.handler);
    QSignalSpy unlockKills(parts.bosstiary.get(), &TBosstiaryStorage::unlockKillRequirementsChanged);
    QSignalSpy points(parts.bosstiary.get(), &TBosstiaryStorage::bossPointsGrantedChanged);
    QSignalSpy entries(parts.bosstiary.get(), &TBosstiaryStorage::bosstiaryEntriesChanged);
    QSignalSpy slotChanges(parts.bosstiary.get(), &TBosstiaryStorage::bossSlotsMessageData);
    QSignalSpy tracked(parts.tracker.get(), &TBossTrackerStorage::bossEntriesChanged);
    QSignalSpy highlights(&parts.handler, &H::requestBosstiaryButtonHighlight);
    QSignalSpy actions(&parts.handler, &H::publishGameAction);
    c.message(parts.handler);
    EXPECT_EQ(unlockKills.count(), c.unlockKillRequirementsChanged);
    EXPECT_EQ(points.count(), c.bossPointsGrantedChanged);
    EXPECT_EQ(entries.count(), c.bosstiaryEntriesChanged);
    EXPECT_EQ(slotChanges.count(), c.bossSlotsMessageData);
    EXPECT_EQ(tracked.count(), c.bossEntriesChanged);
    // An assertion rather than an expectation, since the block below reads the first recorded
    // signal and must not run on an empty list.
    ASSERT_EQ(highlights.count(), c.highlights);
    if (c.highlights) {
        // The highlight is sent as 70000 and arrives as 70000 - 65536 = 4464.
        EXPECT_EQ(highlights[0][0].value<cyclopedia::TMonsterRaceID>(), 4464) << "race ids keep their low 16 bits";
    }
    ASSERT_EQ(actions.count(), c.publishedActions);
    if (c.publishedActions) {
        // The signal carries the interface type; the cast gives null for another kind of action,
        // and the assertion below then ends the test before the pointer is used.
        const auto action = std::dynamic_pointer_cast<input::TGameActionShowMessageDialog>(
            actions[0][0].value<std::shared_ptr<input::IGameAction>>());
        ASSERT_TRUE(action);
        EXPECT_EQ(action->getType(), 301);
        EXPECT_EQ(action->getMessage(), "A podium for <b>Grimsel</b> waits in your depot.");
    }
}

INSTANTIATE_TEST_SUITE_P(Messages, BossBestiaryHandlerTable, ::testing::ValuesIn(handlerCases),
    [](const ::testing::TestParamInfo<THandlerCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter name, so "a
        // highlight asks the button" becomes "a_highlight_asks_the_button". The cast to unsigned
        // char is needed because isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

using BossBestiaryHandler = BosstiaryFixture;

// The bosses are sent as 70000 with 0 kills, 12 with 7 and 99 with 2. Those with kills come first,
// ordered by name, so the nameless 99 precedes "Grimsel The Warden", and the idol without kills
// ends the list. The table's lower-case names come out with each word capitalised.
TEST_F(BossBestiaryHandler, BosstiaryEntriesAreNamedByTheBossTableAndSorted)
{
    TBossBestiaryParts parts;
    parts.handler.handleBosstiaryMessage(bosstiaryMessage({ { 70000, pp::BOSS_RARITY_ARCHFOE, 0 },
        { 12, pp::BOSS_RARITY_NEMESIS, 7 }, { 99, pp::BOSS_RARITY_BANE, 2 } }));
    const std::vector<TBosstiaryEntry>& entries = parts.bosstiary->getBosstiaryEntries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "") << "an unknown race has no name";
    EXPECT_EQ(entries[0].kills, 2);
    EXPECT_EQ(entries[1].name, "Grimsel The Warden");
    EXPECT_EQ(entries[1].rarity, EBossRarity::Nemesis);
    // The id is cut to 16 bits before the name lookup, which is why 70000 finds the table's 4464.
    EXPECT_EQ(entries[2].raceId, 4464);
    EXPECT_EQ(entries[2].name, "Mossy Idol");
    EXPECT_EQ(entries[2].rarity, EBossRarity::Archfoe);
}

TEST_F(BossBestiaryHandler, SlotsAreLockedEmptyOrHoldABossWithItsDetails)
{
    TBossBestiaryParts parts;
    parts.handler.handleBossSlotsMessage(bossSlotsMessage());
    const TBossSlotsData& data = parts.bosstiary->getBossSlotsData();
    EXPECT_EQ(data.currentBosspoints, 1500);
    EXPECT_EQ(data.maximumBosspoints, 3000);
    EXPECT_EQ(data.currentLootBonus, 25);
    EXPECT_EQ(data.nextLootBonus, 30);
    EXPECT_EQ(data.firstSlot.name, "Grimsel The Warden");
    // Details exist only for a slot that holds a boss, so their presence is asserted before they
    // are dereferenced.
    ASSERT_TRUE(data.firstSlot.details);
    // The first six values follow the order in which the builder sets them: rarity, kills, loot
    // bonus, kill bonus, grade and reset price.
    const TBossSlotDetails expected { EBossRarity::Nemesis, 31, 250, 25, EBossUnlockGrade::Expertise, 2500000, false };
    EXPECT_TRUE(*data.firstSlot.details == expected);
    EXPECT_TRUE(data.secondSlot.unlocked);
    EXPECT_TRUE(data.secondSlot == (TBossSlot { true, 0, {}, {}, 0 })) << "an unlocked slot without a boss";
    EXPECT_TRUE(data.boostedSlot == (TBossSlot { false, 0, {}, {}, 1000 })) << "a locked slot knows only its points";
    EXPECT_TRUE(data.hasAssignableBosses);
    ASSERT_EQ(data.assignableBosses.size(), 1u);
    EXPECT_TRUE(data.assignableBosses[0] == (TAssignableBoss { 4464, EBossRarity::Archfoe, "Mossy Idol" }));
}

// A listed boss of a rarity outside the table is left out; a slot's boss of such a rarity, or a grade outside its
// table, throws and leaves the slots as they were.
TEST_F(BossBestiaryHandler, AValueOutsideTheRarityOrGradeTableLeavesItsBossOutOrTheSlotsAsTheyWere)
{
    TBossBestiaryParts parts;
    parts.handler.handleBosstiaryMessage(bosstiaryMessage({ { 12, pp::BOSS_RARITY_BANE, 3 } }));
    parts.handler.handleBossSlotsMessage(bossSlotsMessage());
    // The spies start after both valid messages, so the counts below belong to the altered ones.
    QSignalSpy entries(parts.bosstiary.get(), &TBosstiaryStorage::bosstiaryEntriesChanged);
    QSignalSpy slotChanges(parts.bosstiary.get(), &TBosstiaryStorage::bossSlotsMessageData);

    pp::GameserverMessageBosstiary unknownRarity
        = bosstiaryMessage({ { 99, pp::BOSS_RARITY_BANE, 1 }, { 12, pp::BOSS_RARITY_BANE, 3 } });
    // Index 1 is race 12, so race 99 is the one boss left. The single entry also shows that a new
    // message replaces the stored list instead of adding to it, since race 12 was stored before.
    unknownRarity.mutable_bosses(1)->mutable_boss()->set_rarity(static_cast<pp::EBossRarity>(3));
    parts.handler.handleBosstiaryMessage(unknownRarity);
    EXPECT_EQ(entries.count(), 1);
    ASSERT_EQ(parts.bosstiary->getBosstiaryEntries().size(), 1u);
    EXPECT_EQ(parts.bosstiary->getBosstiaryEntries()[0].raceId, 99);

    // The price of 7 acts as a marker: had any part of a rejected message reached the storage, the
    // reset price read below would no longer be 2500000.
    pp::GameserverMessageBossSlots badGrade = bossSlotsMessage(7);
    badGrade.mutable_first_slot()->set_unlock_grade(static_cast<pp::EBossUnlockGrade>(4));
    EXPECT_THROW(parts.handler.handleBossSlotsMessage(badGrade), std::runtime_error);
    pp::GameserverMessageBossSlots slotOfUnknownRarity = bossSlotsMessage(7);
    slotOfUnknownRarity.mutable_first_slot()->mutable_boss()->set_rarity(static_cast<pp::EBossRarity>(3));
    EXPECT_THROW(parts.handler.handleBossSlotsMessage(slotOfUnknownRarity), std::runtime_error);
    // Conversion fails before anything is stored or announced, so both rejected messages leave no
    // signal behind.
    EXPECT_EQ(slotChanges.count(), 0);
    EXPECT_EQ(parts.bosstiary->getBossSlotsData().firstSlot.details->resetPrice, 2500000);

    // The same odd rarity in the selectable list does not throw. The rest of the message is taken,
    // which accounts for the one announcement.
    pp::GameserverMessageBossSlots selectableOfUnknownRarity = bossSlotsMessage(7);
    selectableOfUnknownRarity.mutable_selectable_bosses(0)->set_rarity(static_cast<pp::EBossRarity>(3));
    parts.handler.handleBossSlotsMessage(selectableOfUnknownRarity);
    EXPECT_EQ(slotChanges.count(), 1);
    EXPECT_TRUE(parts.bosstiary->getBossSlotsData().assignableBosses.empty()) << "the selectable boss is left out";
}

TEST_F(BossBestiaryHandler, TrackedBossesCarryTheirRacesOutfitAndCooldown)
{
    TBossBestiaryParts parts;
    parts.handler.handleBossTrackingMessage(trackingMessage({ { 12, 100 }, { 70000, 0 } }));
    const std::vector<TBossTrackerEntry>& entries = parts.tracker->getBossEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Grimsel The Warden");
    EXPECT_EQ(entries[0].cooldownEnd, 100u);
    // The entry owns the outfit, so this reference is good for as long as the stored entries are
    // not replaced.
    const gamewindow::TOutfitQmlModel& warden = *entries[0].outfit;
    EXPECT_EQ(warden.outfitID(), 140u);
    EXPECT_FALSE(warden.isObjectOutfit());
    EXPECT_FALSE(warden.firstAddOn());
    EXPECT_TRUE(warden.secondAddOn());
    auto* colors = entries[0].outfit->colors();
    EXPECT_EQ(colors->getHeadColorIndex(), 3);
    EXPECT_EQ(colors->getTorsoColorIndex(), 40);
    EXPECT_EQ(colors->getLegsColorIndex(), 77);
    EXPECT_EQ(colors->getDetailColorIndex(), 132);
    EXPECT_EQ(entries[1].raceId, 4464);
    // The idol has look types 9 and 3120; the object one wins and marks the outfit as an object.
    // The warden sets just 140 and stays an ordinary outfit.
    EXPECT_EQ(entries[1].outfit->outfitID(), 3120u) << "the larger of outfit and object look type";
    EXPECT_TRUE(entries[1].outfit->isObjectOutfit());
}

TEST_F(BossBestiaryHandler, CopiedTrackerEntriesShareTheirOutfitWhichIsReleasedOnceAfterTheLastCopy)
{
    TBossBestiaryParts parts;
    parts.handler.handleBossTrackingMessage(trackingMessage({ { 12, 100 } }));
    // Copying the vector copies the entries but not the outfit objects, so storage and copies now
    // hold the same one.
    std::vector<TBossTrackerEntry> copies = parts.tracker->getBossEntries();
    // A QPointer does not own its object and turns null when the object is destroyed, which lets
    // the test watch the outfit's lifetime without prolonging it.
    const QPointer<gamewindow::TOutfitQmlModel> outfit = copies[0].outfit.get();
    parts.handler.handleBossTrackingMessage(trackingMessage({}));
    // No event loop runs in this test, so pending deferred deletions have to be delivered by hand.
    // Doing so here proves that dropping the storage's entry did not schedule the outfit for
    // deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(outfit) << "the copy still holds it";
    EXPECT_EQ(copies[0].outfit->outfitID(), 140u);
    // Drops the last owner. The deletion is deferred, so the pointer is checked after the second
    // delivery of posted events.
    copies.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(outfit) << "released once, by the event loop";
}

TEST_F(BossBestiaryHandler, TheOpenRequestsGoOutEmpty)
{
    TBossBestiaryParts parts;
    QSignalSpy bosstiary(&parts.handler, &H::sendOpenBosstiary);
    QSignalSpy slotChanges(&parts.handler, &H::sendOpenBossSlots);
    // Each request call emits its own signal directly; nothing here processes events before the
    // counts are read.
    parts.handler.sendOpenBosstiaryRequest();
    parts.handler.sendOpenBossSlotsRequest();
    EXPECT_EQ(bosstiary.count(), 1);
    EXPECT_EQ(slotChanges.count(), 1);
}

// Requirements 5, 15, 30 for every rarity; each kill count lies in one band, whose flag alone hides it.
enum EBand { NoKills, FewKills, Prowess, Expertise, Mastery };

// Gives all rarities the same row, so a boss's band depends on its kills alone unless a case
// changes a row.
TBosstiaryGradeTable requirements()
{
    TBosstiaryGradeTable table;
    table.rows.fill({ 5, 15, 30 });
    return table;
}

// Must keep the order of EBand, because the test below compares an index into this array with the
// band's value.
bool TBosstiaryFilter::*const bandFlags[] = { &TBosstiaryFilter::showNoKillBosses,
    &TBosstiaryFilter::showFewKillsBosses, &TBosstiaryFilter::showProwessBosses, &TBosstiaryFilter::showExpertiseBosses,
    &TBosstiaryFilter::showMasteryBosses };

TEST(BosstiaryFilter, EachKillBandIsHiddenByItsOwnFlagOnly)
{
    // Takes both sides of each threshold: 4 is still few kills and 5 is prowess, 14 and 15 part
    // prowess from expertise, 29 and 30 part expertise from mastery.
    const std::pair<int32_t, EBand> kills[] = { { 0, NoKills }, { 1, FewKills }, { 4, FewKills }, { 5, Prowess },
        { 14, Prowess }, { 15, Expertise }, { 29, Expertise }, { 30, Mastery }, { 1000, Mastery } };
    for (const auto& [count, band] : kills) {
        const TBosstiaryEntry entry { 12, "Grimsel", EBossRarity::Archfoe, count };
        // A default filter shows everything, so a rejection further down can be put down to the
        // one flag switched off.
        EXPECT_TRUE(TBosstiaryFilter().accepts(entry, requirements())) << count;
        for (int flag = 0; flag < 5; ++flag) {
            TBosstiaryFilter filter;
            filter.*bandFlags[flag] = false;
            // For 14 kills the band is Prowess, value 2, so the entry is refused when flag 2 is
            // off and accepted for the other four.
            EXPECT_EQ(filter.accepts(entry, requirements()), flag != band) << count << " kills, flag " << flag;
        }
    }
}

TEST(BosstiaryFilter, EachRarityIsHiddenByItsOwnFlagAndJudgedByItsOwnRequirements)
{
    // The order must match the numeric values of EBossRarity, since the loop casts its index to a
    // rarity and compares it with the flag's index.
    bool TBosstiaryFilter::*const rarityFlags[] = { &TBosstiaryFilter::showBaneBosses,
        &TBosstiaryFilter::showArchfoeBosses, &TBosstiaryFilter::showNemesisBosses };
    for (int rarity = 0; rarity < 3; ++rarity) {
        for (int flag = 0; flag < 3; ++flag) {
            TBosstiaryFilter filter;
            filter.*rarityFlags[flag] = false;
            // Three kills lie below the prowess threshold of 5, in a band whose flag stays on, so
            // the rarity flag alone decides.
            const TBosstiaryEntry entry { 12, "Grimsel", static_cast<EBossRarity>(rarity), 3 };
            EXPECT_EQ(filter.accepts(entry, requirements()), flag != rarity) << rarity << " " << flag;
        }
    }
    TBosstiaryGradeTable table = requirements();
    // Row 2 belongs to Nemesis. With its prowess threshold lowered to 2, three kills count as
    // prowess there, while a Bane boss still needs 5 and stays in the hidden few-kills band.
    table.rows[2] = { 2, 15, 30 };
    TBosstiaryFilter noFewKills;
    noFewKills.showFewKillsBosses = false;
    EXPECT_TRUE(noFewKills.accepts({ 12, "Grimsel", EBossRarity::Nemesis, 3 }, table)) << "prowess for a nemesis";
    EXPECT_FALSE(noFewKills.accepts({ 12, "Grimsel", EBossRarity::Bane, 3 }, table));
}

TEST(BosstiaryFilter, ASearchInOtherCaseFindsOnlyBossesWithKills)
{
    TBosstiaryFilter filter;
    // Matches inside "Warden" whatever the case.
    filter.searchString = "ARD";
    EXPECT_TRUE(filter.accepts({ 12, "Grimsel The Warden", EBossRarity::Bane, 3 }, requirements()));
    // The name matches and bosses without kills are not switched off, so it is the active search
    // that leaves this one out.
    EXPECT_FALSE(filter.accepts({ 12, "Grimsel The Warden", EBossRarity::Bane, 0 }, requirements()));
    // Has kills but no matching text, so having kills is not enough by itself.
    EXPECT_FALSE(filter.accepts({ 13, "Mossy Idol", EBossRarity::Bane, 3 }, requirements()));
}

TEST(BosstiaryFilter, FiltersAreEqualOnlyWithTheSameTextAndFlags)
{
    EXPECT_TRUE(TBosstiaryFilter() == TBosstiaryFilter());
    TBosstiaryFilter searching;
    searching.searchString = "idol";
    EXPECT_TRUE(searching != TBosstiaryFilter());
    // Switches off one flag at a time, so a comparison that skipped any of these eight would fail.
    // A flag added to the filter needs a place in this list as well.
    for (bool TBosstiaryFilter::*flag : { &TBosstiaryFilter::showBaneBosses, &TBosstiaryFilter::showArchfoeBosses,
             &TBosstiaryFilter::showNemesisBosses, &TBosstiaryFilter::showNoKillBosses,
             &TBosstiaryFilter::showFewKillsBosses, &TBosstiaryFilter::showProwessBosses,
             &TBosstiaryFilter::showExpertiseBosses, &TBosstiaryFilter::showMasteryBosses }) {
        TBosstiaryFilter other;
        other.*flag = false;
        EXPECT_TRUE(other != TBosstiaryFilter());
    }
}

TEST(BosstiaryStorage, BossesWithKillsComeFirstEachGroupByName)
{
    TBosstiaryStorage storage;
    // Zorn has more kills than Fen yet comes after it: kills decide the group, and the name
    // decides the order within it. Ash follows Zorn for the same reason, having no kills.
    storage.setBosstiaryEntries({ { 1, "Zorn", EBossRarity::Bane, 5 }, { 2, "Ash", EBossRarity::Bane, 0 },
        { 3, "Fen", EBossRarity::Bane, 2 }, { 4, "Bram", EBossRarity::Bane, 0 } });
    QStringList names;
    for (const TBosstiaryEntry& entry : storage.getBosstiaryEntries())
        names << entry.name;
    EXPECT_EQ(names, QStringList({ "Fen", "Zorn", "Ash", "Bram" }));
}

TEST(BosstiaryStorage, OnlyADifferentFilterIsTakenAndAnnouncedAndTheFilteredListFollowsIt)
{
    TBosstiaryStorage storage;
    storage.setUnlockKillRequirements(requirements());
    storage.setBosstiaryEntries({ { 1, "Zorn", EBossRarity::Bane, 5 }, { 2, "Ash", EBossRarity::Nemesis, 0 } });
    // Attached after the setup calls, so their announcements are not counted.
    QSignalSpy changed(&storage, &TBosstiaryStorage::bosstiaryEntriesChanged);
    // Equal to the filter already held, so the call changes nothing and stays silent.
    storage.setBosstiaryFilter(TBosstiaryFilter());
    EXPECT_EQ(changed.count(), 0);
    TBosstiaryFilter noNemesis;
    noNemesis.showNemesisBosses = false;
    storage.setBosstiaryFilter(noNemesis);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(storage.getFilteredBosstiaryEntries().size(), 1u);
    EXPECT_EQ(storage.getFilteredBosstiaryEntries()[0].name, "Zorn");
    // Going back to the default filter brings Ash back into the filtered list, but unlike
    // setBosstiaryFilter it announces nothing: the count stays at 1. Clearing the entries below is
    // silent too, so a listener learns of neither through this signal.
    storage.resetBosstiaryFilter();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(storage.getFilteredBosstiaryEntries().size(), 2u);
    storage.clearBosstiaryEntries();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(storage.getBosstiaryEntries().empty());
}

TEST(BosstiaryGradeTable, ARarityOutsideArchfoeAndNemesisReadsTheBaneRow)
{
    TBosstiaryGradeTable table;
    // All nine numbers differ, so each lookup shows both the row and the column it read: 5 is the
    // Archfoe row's second value, 9 the Nemesis row's third.
    table.rows = { { { 1, 2, 3 }, { 4, 5, 6 }, { 7, 8, 9 } } };
    EXPECT_EQ(table.lookup(EBossRarity::Archfoe).expertise, 5);
    EXPECT_EQ(table.lookup(EBossRarity::Nemesis).mastery, 9);
    // The value 3 matches no row of its own and falls back to row 0, whose prowess value is 1.
    EXPECT_EQ(table.lookup(static_cast<EBossRarity>(3)).prowess, 1);
}

TEST(BossSlot, SlotsDifferInTheirDetailsPresenceAndEveryField)
{
    const TBossSlot empty { true, 0, {}, {}, 0 };
    TBossSlot withBoss { true, 12, "Grimsel", TBossSlotDetails(), 0 };
    EXPECT_TRUE(empty == empty);
    EXPECT_TRUE(empty != withBoss);
    TBossSlot otherPrice = withBoss;
    // The details are copied along with the slot; if both slots shared them, this write would
    // change withBoss too and the two would still compare equal.
    otherPrice.details->resetPrice = 1;
    EXPECT_TRUE(otherPrice != withBoss);
    TBossSlot withoutDetails = withBoss;
    // One slot with details and one without must differ, even though the race, name and points are
    // the same.
    withoutDetails.details.reset();
    EXPECT_TRUE(withoutDetails != withBoss);
    TBossSlot otherPoints = empty;
    otherPoints.unlockBosspoints = 10;
    EXPECT_TRUE(otherPoints != empty);
}

} // namespace
} // namespace quarn::bossbestiary::tests
