// The bestiary's QML records, the bestiary tab and the charms tab on a session with the real race, charm and tracker storages and the
// real cyclopedia handler, whose requests are logged in the order they leave.
#include "gamewindow/cyclopedia/TMonsterDialogController.h"
#include "gamewindow/cyclopedia/TMonsterBonusEffectsDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "cyclopedia/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/TBestiaryTrackerStorage.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/cyclopedia/TQmlLoot.h"
#include "gamewindow/cyclopedia/TQmlMonsterBonusEffect.h"
#include "gamewindow/cyclopedia/TQmlMonsterInfo.h"
#include "gamewindow/cyclopedia/TQmlLootOfRarity.h"
#include "gamewindow/cyclopedia/TQmlMonsterClassificationSummary.h"
#include "gamewindow/cyclopedia/TQmlMonsterRace.h"
#include "gamewindow/cyclopedia/TQmlMonsterSensitivity.h"
#include "shared/ImageProviders.h"
#include "shared/RaceTables.h"
#include "shared/TFileSystemHelper.h"
#include "store/TGameActionOpenStore.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"
#include "CyclopediaTestSupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using namespace cyclopediatest;
using cyclopedia::TMonsterLootItem;
using cyclopedia::TMonsterRace;

// Checks the bestiary and the charms at three levels: QML records built straight from race data,
// the two tab controllers on a session, and the QML pages bound to those controllers. Data comes
// in through the race, charm, tracker and gold storages, and the tabs follow their changes. What
// the tabs send is written to a list of short strings, so one comparison covers number, order and
// content. Translated texts are replaced by their ids with the arguments behind them. The race
// tables and the dialog stack are shared by the whole process, so what a test puts there has to be
// taken out again.
TMonsterLootItem loot(uint16_t typeId, int rarity)
{
    TMonsterLootItem item;
    item.objectTypeID = typeId;
    item.name = QStringLiteral("loot %1").arg(typeId);
    item.rarity = rarity;
    item.dropCountKind = 1;
    return item;
}

// A race of `unlockState` with the blocks that state reveals.
TMonsterRace race(cyclopedia::TMonsterRaceID id, int unlockState)
{
    // The blocks add up: state 3 has loot, characteristics and resistances, but no charm
    // assignment. State 0 has none of them.
    TMonsterRace race;
    race.raceID = id;
    race.name = QStringLiteral("race %1").arg(id);
    race.classification = QStringLiteral("Vermin");
    race.unlockState = unlockState;
    // One known loot of rarity 0 and one with type id 0 of rarity 4, which gives two rarity
    // groups. The leading 3 is the difficulty that the record reports.
    if (unlockState >= 1)
        race.lootInformation = cyclopedia::TMonsterLootInformation { 3, 2, { loot(quillId, 0), loot(0, 4) } };
    // The numbers are picked up by the format checks: 12345 reads "12,345" and the mitigation of
    // 12.5 reads "12.50%".
    if (unlockState >= 2)
        race.characteristics = cyclopedia::TMonsterCharacteristics { 15, 1, true, 12345, 900, 210, 14, 12.5 };
    // Element 1 appears twice, with 150 and then 20, so a test can see which of the two entries is
    // used.
    if (unlockState >= 3)
        race.resistancesAndLocations
            = cyclopedia::TMonsterResistancesAndLocations { { { 1, 150 }, { 7, -50 }, { 1, 20 } }, { "Ashfen", "Mire" } };
    // No charm is assigned yet and another may still be assigned.
    if (unlockState >= 4)
        race.bonusEffectAssignment = cyclopedia::TMonsterBonusEffectAssignment { false, true, {} };
    return race;
}

// Leaves the unlock cost and the assigned race at their defaults; charm() in the charms fixture
// adds those two.
cyclopedia::TMonsterBonusEffect effect(uint8_t id, const QString& name, bool unlocked, uint32_t clearCost)
{
    cyclopedia::TMonsterBonusEffect effect;
    effect.id = id;
    effect.name = name;
    effect.unlocked = unlocked;
    effect.clearCost = clearCost;
    return effect;
}

// Reads the property by its name, so one helper serves records of different classes. A property
// that does not exist gives an empty text, not an error.
QStringList texts(const QList<QObject*>& records, const char* property)
{
    QStringList list;
    for (const QObject* record : records)
        list << record->property(property).toString();
    return list;
}

// The client's dialog stack for the tabs' confirmation boxes, gone again with the fixture.
struct TBestiaryDialogStack {
    // Replaces the stack of the whole process, so only one of these may live at a time.
    TBestiaryDialogStack() { TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr); }
    ~TBestiaryDialogStack() { TDialogStackController::instance().reset(); }
};

class BestiaryRecords : public ::testing::Test {
protected:
    // While it lives, a text comes back as its id followed by its arguments. That is why expected
    // texts look like "monsters_unlock_state 0 3 ".
    testsupport::TIdTranslator translator;
};

// A race without loot data still gives complete answers: difficulty 1 and rarity 0 take the place
// of the absent values, and the texts say that the data is unknown.
TEST_F(BestiaryRecords, AnUnknownRaceShowsNoBlock)
{
    const TQmlMonsterRace record(race(7, 0), {});
    EXPECT_TRUE(record.isUnknown());
    EXPECT_TRUE(record.unlockState().startsWith("monsters_unknown_data"));
    EXPECT_EQ(record.monsterDifficulty(), 1);
    EXPECT_TRUE(record.monsterDifficultyString().startsWith("monsters_difficulty_tooltip monsters_difficulty_trivial"));
    EXPECT_EQ(record.monsterRarity(), 0);
    EXPECT_TRUE(record.monsterRarityString().startsWith("monsters_rarity_tooltip monsters_rarity_common"));
    EXPECT_TRUE(record.monsterLoot().isEmpty());
    // All eight bars are there without any data, just empty, so the view needs no special case.
    ASSERT_EQ(record.monsterSensitivities().size(), 8);
    for (QObject* sensitivity : record.monsterSensitivities())
        EXPECT_EQ(sensitivity->property("fillPercentage").toDouble(), 0.0);
    // The selector gets one entry that explains itself and not an empty list.
    ASSERT_EQ(record.availableBonusEffects().size(), 1);
    EXPECT_TRUE(record.availableBonusEffects().front().startsWith("monsters_unknown_data"));
    EXPECT_TRUE(record.hitpointsString().startsWith("monsters_unknown_data"));
}

TEST_F(BestiaryRecords, TheUnlockStateRevealsItsBlocks)
{
    const TQmlMonsterRace first(race(7, 1), {});
    EXPECT_FALSE(first.hasDetails1()) << "the first stage shows loot but not the details";
    EXPECT_EQ(first.monsterDifficulty(), 3);
    EXPECT_EQ(first.monsterLoot().size(), 2) << "common and very rare";
    // The text shows one stage less than the raw state: state 1 reads as 0 of 3 and state 3 below
    // as 2 of 3.
    EXPECT_EQ(first.unlockState(), "monsters_unlock_state 0 3 ");

    const TQmlMonsterRace third(race(7, 3), {});
    EXPECT_TRUE(third.hasDetails1());
    EXPECT_EQ(third.unlockState(), "monsters_unlock_state 2 3 ");
    EXPECT_EQ(third.hitpointsString(), "12,345");
    EXPECT_EQ(third.mitigationString(), "12.50%");
    EXPECT_EQ(third.monsterLocations(), "Ashfen, Mire");
    EXPECT_TRUE(third.isMeleeAttacker());
    EXPECT_TRUE(third.isSpellcaster());
    // Physical, earth, fire, ...: fire comes third and its first entry counts.
    const auto* fire = static_cast<TQmlMonsterSensitivity*>(third.monsterSensitivities().at(2));
    // Uses 150, the first value race() gives for element 1. The later 20 would fill less than half
    // of the bar.
    EXPECT_DOUBLE_EQ(fire->fillPercentage(), 0.83333);

    // Zero is written without decimals, unlike the 12.50% above.
    TMonsterRace zero = race(7, 2);
    zero.characteristics->mitigation = 0;
    EXPECT_EQ(TQmlMonsterRace(zero, {}).mitigationString(), "0%");
}

// Seventeen items go in, but the lantern has rarity 0 and does not belong to this group. The
// remaining 16 need a second row, so 14 fillers bring the list to 30.
TEST_F(BestiaryRecords, LootFillsWholeRowsOfFifteen)
{
    std::vector<TMonsterLootItem> items(16, loot(quillId, 2));
    items.push_back(loot(lanternId, 0));
    const TQmlLootOfRarity semiRare(2, items);
    EXPECT_EQ(semiRare.lootItems().size(), 30);
    EXPECT_EQ(semiRare.lootRows(), 2);
    // The fillers stand behind the real loot, so the last entry is one of them.
    const auto* filler = static_cast<TQmlLoot*>(semiRare.lootItems().back());
    EXPECT_TRUE(filler->isEmpty());
    EXPECT_TRUE(filler->isSecretOrUnknown());
    EXPECT_TRUE(semiRare.rarityString().startsWith("monsters_object_rarity_semirare"));

    // The edge of the rounding: exactly 15 items fill one row and must not start another.
    const TQmlLootOfRarity common(0, std::vector<TMonsterLootItem>(15, loot(quillId, 0)));
    EXPECT_EQ(common.lootItems().size(), 15);
    EXPECT_EQ(common.lootRows(), 1);
    EXPECT_TRUE(static_cast<TQmlLoot*>(common.lootItems().front())->dropCountString().startsWith("monsters_dropcount_one"));
}

TEST_F(BestiaryRecords, SensitivitiesFillTheBarByThirds)
{
    // The value 0 sits at one third and 100 at two thirds. Between them the bar grows evenly: 40
    // gives 0.33333 + 0.4 * 0.33333 = 0.466662. Above 100 the last third fills up: 150 is half way
    // through it, and 250 stops at the full bar. Negative values, which heal, stay within the
    // first third.
    const struct {
        int16_t value;
        double fill;
        const char* category;
    } cases[] = {
        { 100, 0.66666, "monsters_sensitivity_neutral" },
        { 150, 0.83333, "monsters_sensitivity_weak" },
        { -50, 0.0833325, "monsters_sensitivity_healing" },
        { 250, 1.0, "monsters_sensitivity_weak" },
        { 0, 0.33333, "monsters_sensitivity_immune" },
        { 40, 0.466662, "monsters_sensitivity_strong" },
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.value);
        const TQmlMonsterSensitivity sensitivity(1, row.value, true);
        EXPECT_NEAR(sensitivity.fillPercentage(), row.fill, 1e-9);
        const QString text = sensitivity.readableSensitivity();
        EXPECT_TRUE(text.startsWith("monsters_sensitivity damagetype_fire")) << text.toStdString();
        // The blanks around the value keep 50 from being found inside 150, and they fix the order
        // of value and category.
        EXPECT_TRUE(text.contains(QStringLiteral(" %1 %2 ").arg(row.value).arg(row.category))) << text.toStdString();
    }
}

// Three situations decide what the selector holds: the unlocked charms when none is assigned, one
// explaining entry when there are none, and only the assigned charm once the race has one.
TEST_F(BestiaryRecords, TheCharmSelectorOffersWhatTheRaceAllows)
{
    TMonsterRace open = race(7, 4);
    EXPECT_EQ(TQmlMonsterRace(open, { effect(2, "Ash", true, 0), effect(5, "Bog", true, 0) }).availableBonusEffects(),
        (QStringList { "Ash", "Bog" }));
    const TQmlMonsterRace none(open, {});
    // The selection is switched off because the only entry is a message. canAssignAnotherEffect()
    // stays true: it comes from the race's data and not from the number of charms on offer.
    EXPECT_TRUE(none.availableBonusEffects().front().startsWith("monsters_no_unlocked_effects"));
    EXPECT_FALSE(none.bonusEffectSelectionEnabled());
    EXPECT_TRUE(none.canAssignAnotherEffect());

    // Ash is unlocked but no longer offered, since the assigned charm takes its place. The name
    // keeps its tags here; showing them as plain text is left to the view.
    open.bonusEffectAssignment = cyclopedia::TMonsterBonusEffectAssignment { true, false, effect(9, "<b>Gaze</b>", true, 1500) };
    const TQmlMonsterRace assigned(open, { effect(2, "Ash", true, 0) });
    EXPECT_EQ(assigned.availableBonusEffects(), QStringList { "<b>Gaze</b>" }) << "as received, the view shows it plainly";
    EXPECT_EQ(assigned.bonusEffectIcon(), shared::getMonsterBonusEffectIconUrl(9));
    EXPECT_EQ(assigned.unassignCostString(), "1,500");
    EXPECT_FALSE(assigned.canAssignAnotherEffect());
}

// The picture is found by the classification's name. A name that is not known falls back to
// picture 0, so the view still gets a source.
TEST_F(BestiaryRecords, AClassificationNotInTheTableGetsPictureZero)
{
    EXPECT_EQ(TQmlMonsterClassificationSummary({ "Vermin", 4, 1 }).imageSource(),
        shared::getImagestripUrl("monster-classifications", 20));
    EXPECT_EQ(TQmlMonsterClassificationSummary({ "Fogborn", 4, 1 }).imageSource(),
        shared::getImagestripUrl("monster-classifications", 0));
}

// Tier 3 for the heron quill, none for anything else.
class TTieredPrices : public cyclopedia::TItemPriceStorage {
public:
    using TItemPriceStorage::TItemPriceStorage;
    // Overridden so that the tier, and with it the border of a loot slot, does not depend on
    // prices.
    int getValueTier(uint16_t typeId) override { return typeId == quillId ? 3 : 0; }
};

// Adds what the bestiary tab needs beyond the common session: the tracker, its protocol handler,
// the appearance factory and prices with fixed tiers. The initial values use appearances and
// premium of the base class, which are ready before these members are built.
class TBestiarySession : public TCyclopediaTestSession {
public:
    std::shared_ptr<cyclopedia::TItemPriceStorage> getItemPriceStorage() const override { return tieredPrices; }
    std::shared_ptr<cyclopedia::TBestiaryTrackerStorage> getBestiaryTrackerStorage() const override { return tracker; }
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler>
    getBestiaryTrackerProtocolMessageHandler() const override
    {
        return trackerHandler;
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const override
    {
        return factory;
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory
        = std::make_shared<appearances::TAppearanceInstanceFactory>(appearances);
    std::shared_ptr<TTieredPrices> tieredPrices = std::make_shared<TTieredPrices>(appearances, premium);
    std::shared_ptr<cyclopedia::TBestiaryTrackerStorage> tracker = std::make_shared<cyclopedia::TBestiaryTrackerStorage>();
    // Writes to the tracker and therefore has to be declared after it.
    std::shared_ptr<cyclopedia::TBestiaryTrackerProtocolMessageHandler> trackerHandler
        = std::make_shared<cyclopedia::TBestiaryTrackerProtocolMessageHandler>(tracker);
};

// Runs the tab against the real protocol handlers. Their send signals are the point where a
// message would leave the client, and the tests listen there.
class BestiaryTab : public ::testing::Test {
protected:
    // The log is connected before the tab gets its session, so a request sent while the session is
    // taken over would be recorded too.
    BestiaryTab()
    {
        namespace pp = protobuf::protocol;
        const auto handler = session->cyclopediaHandler.get();
        QObject::connect(handler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopedia,
            [this](const pp::GameclientMessageOpenMonsterCyclopedia&) { requests << "open"; });
        QObject::connect(handler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaMonsters,
            [this](const pp::GameclientMessageOpenMonsterCyclopediaMonsters& message) {
                // One message serves two purposes: the search type decides whether the
                // classification's name or the list of races matters, and only that part is
                // logged.
                QStringList ids;
                for (const uint32_t id : message.race_ids())
                    ids << QString::number(id);
                requests << (message.search_type() == pp::MONSTER_SEARCH_CLASSIFICATION
                        ? "classification " + QString::fromStdString(message.classification_name())
                        : "search " + ids.join(','));
            });
        QObject::connect(handler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaRace,
            [this](const pp::GameclientMessageOpenMonsterCyclopediaRace& message) {
                requests << QStringLiteral("race %1").arg(message.race_id());
            });
        QObject::connect(handler, &cyclopedia::TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction,
            [this](const pp::GameclientMessageMonsterBonusEffectAction& message) {
                // The order is action, charm, race: "charm 1 5 23" assigns charm 5 to race 23.
                requests << QStringLiteral("charm %1 %2 %3")
                                .arg(message.action())
                                .arg(message.bonus_effect_id())
                                .arg(message.race_id());
            });
        // Tracking goes through a handler of its own, so it needs a second signal source. The
        // wanted state is logged as a number: "track 64 0" asks to stop tracking race 64.
        QObject::connect(session->trackerHandler.get(),
            &cyclopedia::TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
            [this](const pp::GameclientMessageTrackBestiaryRace& message) {
                requests << QStringLiteral("track %1 %2").arg(message.race_id()).arg(message.tracked());
            });
        tab.setGameSession(session);
    }

    // Names the entries by their index, so a name tells the page it must be on: "class 19" is at
    // index 19 and, with 15 to a page, on page 2.
    void setClassifications(int count)
    {
        std::vector<cyclopedia::TMonsterClassificationSummary> summary;
        for (int i = 0; i < count; ++i)
            summary.push_back({ QStringLiteral("class %1").arg(i), 10, i % 10 });
        session->races->setMonsterClassificationSummary(summary);
    }

    // The record is replaced with each race update, so the pointer must be asked for anew after
    // one. It is null as long as no race is shown.
    TQmlMonsterRace* shown() const { return static_cast<TQmlMonsterRace*>(tab.singleMonster()); }

    // As the first member it sets up the stack before the tab exists and removes it only after the
    // tab is gone.
    TBestiaryDialogStack dialogStack;
    testsupport::TIdTranslator translator;
    std::shared_ptr<TBestiarySession> session = std::make_shared<TBestiarySession>();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    QQmlEngine engine;
    QQuickItem dialogParent;
    // Takes the options, the engine and the parent item, so these three are declared above it and
    // outlive it.
    TMonsterDialogController tab { options, &engine, &dialogParent };
    QStringList requests;
};

// 31 entries make pages of 15, 15 and 1, so page 3 holds just "class 30".
TEST_F(BestiaryTab, ClassificationsArePagedByFifteenAndTheCurrentOneKeepsItsPage)
{
    tab.showDialogTab();
    EXPECT_EQ(requests, QStringList { "open" });
    setClassifications(31);
    EXPECT_EQ(tab.monsterClassificationTotalPages(), 3);
    EXPECT_EQ(tab.monsterClassificationCurrentPage(), 1);
    tab.requestClassificationPageSwitch(3);
    EXPECT_EQ(texts(tab.monsterClassificationSummary(), "name"), QStringList { "class 30" });

    // Selected while page 3 shows, although the entry is on page 2. Going back must lead to the
    // page of the selected classification and not to the last one looked at.
    tab.requestClassificationSelection("class 19");
    // Takes the part of the answer: the view moves on to the races when the storage announces
    // them.
    emit session->races->monsterClassificationMonstersChanged("class 19");
    EXPECT_EQ(tab.dialogState(), TMonsterDialogController::MonsterRaces);
    tab.requestSwitchBackToClassificationSummary();
    EXPECT_EQ(tab.dialogState(), TMonsterDialogController::MonsterClassification);
    EXPECT_EQ(tab.monsterClassificationCurrentPage(), 2);

    QSignalSpy cells(&tab, &TMonsterDialogController::qmlMonsterClassificationSummaryChanged);
    tab.requestClassificationPageSwitch(2);
    EXPECT_TRUE(tab.monsterClassificationSummary().isEmpty()) << "asking for the shown page empties the view";
    EXPECT_EQ(cells.count(), 1);
}

// A stored page can be out of date. Page 5 becomes 3, the last page for 31 entries, and without
// any entry it becomes 0, not 1.
TEST_F(BestiaryTab, ARestoredPageIsLimitedToThePagesThere)
{
    setClassifications(31);
    TMonsterInfoCyclopediaContext context;
    context.classificationPage = 5;
    tab.restoreContext(context);
    EXPECT_EQ(tab.monsterClassificationCurrentPage(), 3);

    session->races->setMonsterClassificationSummary({});
    tab.restoreContext(context);
    EXPECT_EQ(tab.monsterClassificationCurrentPage(), 0);
    EXPECT_TRUE(tab.monsterClassificationSummary().isEmpty());

    // A context of the charms tab is refused with an exception and not read as page 0.
    EXPECT_THROW(tab.restoreContext(TMonsterBonusEffectCyclopediaContext {}), std::invalid_argument);
}

TEST_F(BestiaryTab, AnUpperCaseSearchSendsEveryMonsterWhoseNameHoldsItInRaceOrder)
{
    const auto entry = [](uint16_t id, const char* name) {
        ::shared::TRaceEntry row;
        row.raceId = id;
        row.name = QString::fromLatin1(name);
        return row;
    };
    ::shared::monsterRaceTable() = { entry(3, "marsh gnat"), entry(8, "Gnathound"), entry(12, "reed toad"),
        entry(40, "old GNARL") };
    ::shared::bossRaceTable() = { entry(50, "gnat queen") };
    // "marsh gnat", "Gnathound" and "old GNARL" hold the text in any letter case, so 3, 8 and 40
    // go out. The gnat queen matches too but stands in the table of bosses, which this search
    // leaves out. Both tables are emptied right after the call, so later tests do not find these
    // entries.
    tab.requestMonsterSearch("GNA");
    ::shared::monsterRaceTable().clear();
    ::shared::bossRaceTable().clear();
    EXPECT_EQ(requests, QStringList { "search 3,8,40" });
    // The context keeps the search text as it was typed, in upper case.
    EXPECT_TRUE(tab.currentContext() == TCyclopediaDialogContext(TMonsterInfoCyclopediaContext { 0, 0, "", "GNA", 0, 0 }));
}

// The view still holds the old record while it hears of the new one. The old one must therefore
// live through the signal; deleted earlier, it would leave the view with a dangling object.
TEST_F(BestiaryTab, ASecondRaceReplacesTheFirstWhichGoesOnlyAfterwards)
{
    session->races->updateMonsterRaceDetails(race(7, 2));
    // A QPointer becomes null when its object is deleted, which makes the moment of deletion
    // visible.
    QPointer<QObject> first = tab.singleMonster();
    ASSERT_TRUE(first);
    bool firstAliveAtAnnouncement = false;
    QObject::connect(&tab, &TMonsterDialogController::qmlSingleMonsterChanged,
        [&] { firstAliveAtAnnouncement = !first.isNull(); });
    session->races->updateMonsterRaceDetails(race(9, 2));
    EXPECT_TRUE(firstAliveAtAnnouncement);
    // Gone as soon as the update returns. No events are processed here, so the deletion is not
    // left to the event loop.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(shown()->raceID(), 9u);
    EXPECT_EQ(tab.dialogState(), TMonsterDialogController::SingleMonster);
}

TEST_F(BestiaryTab, TheGlowingBorderMarksAValuableLootUnderTheObject)
{
    // Chosen before the race arrives, so the option is in force when the loot records are built.
    options->setIntOption(config::EClientOption::ColorizeLootStyle, 1);
    session->races->updateMonsterRaceDetails(race(7, 1));
    const auto* common = static_cast<TQmlLootOfRarity*>(shown()->monsterLoot().front());
    const auto* quill = static_cast<TQmlLoot*>(common->lootItems().front());
    EXPECT_EQ(quill->lootvalueImageSourceUnderItem(), shared::getContainerSlotGlowingBorderUrl(3));
    EXPECT_TRUE(quill->lootvalueImageSourceOverItem().isEmpty());
    // The group has one loot, so position 1 is a filler and must stay without a border.
    EXPECT_TRUE(static_cast<TQmlLoot*>(common->lootItems().at(1))->lootvalueImageSourceUnderItem().isEmpty());
}

TEST_F(BestiaryTab, TrackingFollowsTheServersList)
{
    session->races->updateMonsterRaceDetails(race(64, 4));
    session->tracker->setTrackedMonsters({ { 64, "race 64", 10, 25, 100, 1000, false } });
    EXPECT_TRUE(tab.isMonsterTracked());
    // The race is tracked, so the toggle asks for the opposite, 0. The tab keeps its own state
    // until the tracker storage changes, so it cannot drift from the server's list if the request
    // has no effect.
    tab.requestToggleBestiaryTracking();
    EXPECT_EQ(requests, QStringList { "track 64 0" });
    EXPECT_TRUE(tab.isMonsterTracked()) << "until the server's list arrives";
    QSignalSpy tracked(&tab, &TMonsterDialogController::qmlIsMonsterTrackedChanged);
    session->tracker->setTrackedMonsters({});
    EXPECT_EQ(tracked.count(), 1);
    EXPECT_FALSE(tab.isMonsterTracked());
}

TEST_F(BestiaryTab, AssigningAndRemovingACharmEachSendOneActionThenAskForTheRace)
{
    // Enough for the 700 of Ash but short of the 1,200 of Bog, which matters once Bog is to be
    // removed.
    session->playerData->setBankGold(1000);
    session->bonusEffects->setBonusEffects(
        { effect(2, "Ash", true, 700), effect(5, "Bog", true, 1200), effect(6, "Cold", false, 0) });
    session->races->updateMonsterRaceDetails(race(23, 4));
    // Takes a position among the charms on offer, not a charm id: 0 is Ash (2) and 1 is Bog (5).
    // Cold is locked and not on offer, so position 2 does not exist and the selection stays.
    tab.requestBonusEffectSwitch(1);
    EXPECT_EQ(tab.selectedBonusEffect(), 5);
    tab.requestBonusEffectSwitch(2);
    EXPECT_EQ(tab.selectedBonusEffect(), 5) << "a locked charm is not offered";
    tab.requestAssignBonusEffect();
    ASSERT_TRUE(tab.confirmationBox().getQmlItem());
    EXPECT_TRUE(tab.confirmationBox().getQmlItem()->property("message").toString().startsWith(
        "monsters_confirm_assign_charm Bog"));
    // Emits the box's answer directly, so no click on the QML button is needed. Nothing is sent
    // before this point.
    emit tab.confirmationBox().acceptClicked(false);
    // The race is asked for after the action, so the answer can already contain the new
    // assignment.
    EXPECT_EQ(requests, (QStringList { "charm 1 5 23", "race 23" }));

    TMonsterRace assigned = race(23, 4);
    assigned.bonusEffectAssignment = cyclopedia::TMonsterBonusEffectAssignment { true, false, effect(5, "Bog", true, 1200) };
    session->races->updateMonsterRaceDetails(assigned);
    EXPECT_FALSE(shown()->canAffordCurrentlySelectedEffectUnassignment()) << "1,000 gold for a cost of 1,200";
    // Bank and inventory count together: 1,000 + 200 is exactly the cost of 1,200.
    session->playerData->setInventoryGold(200);
    tab.requestBonusEffectSwitch(0);
    EXPECT_TRUE(shown()->canAffordCurrentlySelectedEffectUnassignment()) << "exactly the cost is enough";
    requests.clear();
    tab.requestUnassignBonusEffect();
    EXPECT_TRUE(tab.confirmationBox().getQmlItem()->property("message").toString().startsWith(
        "monsters_confirm_unassign_charm Bog 1,200"));
    emit tab.confirmationBox().acceptClicked(false);
    // Removing names the charm only, and its race is sent as 0. The race asked for afterwards is
    // the one shown, 23.
    EXPECT_EQ(requests, (QStringList { "charm 2 5 0", "race 23" }));
}

TEST_F(BestiaryTab, HidingTheTabClosesAnOpenConfirmation)
{
    session->bonusEffects->setBonusEffects({ effect(2, "Ash", true, 700) });
    session->races->updateMonsterRaceDetails(race(23, 4));
    tab.requestBonusEffectSwitch(0);
    tab.requestAssignBonusEffect();
    // Makes sure the box was open; otherwise the check after hiding would prove nothing.
    ASSERT_TRUE(tab.confirmationBox().isShown());
    tab.hideDialogTab();
    EXPECT_FALSE(tab.confirmationBox().isShown());
    // The selection is dropped as well: it was charm 2 and is 0 for a hidden tab.
    EXPECT_EQ(tab.selectedBonusEffect(), 0);
}

// Only types with market data have a page to link to, so the signal must come once for two
// requests.
TEST_F(BestiaryTab, ALootSlotLinksToTheItemsTabWithItsMarketType)
{
    std::vector<uint16_t> linked;
    QObject::connect(&tab, &TMonsterDialogController::itemInfoDialogRequested,
        [&](uint16_t typeId) { linked.push_back(typeId); });
    tab.requestSwitchToItemInfo(quillId);
    tab.requestSwitchToItemInfo(4444);
    EXPECT_EQ(linked, std::vector<uint16_t> { quillId }) << "a type without market data links nowhere";
}

TEST_F(BestiaryTab, ThePageShowsEachViewFromTheControllerWithoutQmlWarnings)
{
    // Has to come before the page is loaded, because the document can use these types.
    client::registerQmlComponentTypes();
    QStringList warnings;
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& errors) {
        // Pictures need the client's image providers, which this engine has not; the document's bindings count.
        for (const QQmlError& error : errors)
            if (!error.description().startsWith(QLatin1String("QML Image:")))
                warnings << error.toString();
    });
    // Declared before the page object, so the page is destroyed first and does not outlive the
    // window whose content item it hangs in.
    QQuickWindow window;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MonstersDialog.qml")));
    // Creation is split in two so the parent and the controller are set before the page is
    // completed. Set only afterwards, the controller would be null when the bindings first run,
    // and they would raise the very warnings this test counts.
    std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* page = qobject_cast<QQuickItem*>(object.get());
    page->setParentItem(window.contentItem());
    page->setProperty("controller", QVariant::fromValue<QObject*>(&tab));
    component.completeCreate();

    tab.showDialogTab();
    setClassifications(17);
    // 17 classifications are there, but a page shows 15.
    EXPECT_EQ(dialogtest::findItems(page, QStringLiteral("monstersClassification")).size(), 15);
    session->races->setMonsterClassificationMonsters(QStringLiteral("Vermin"), { race(7, 0), race(9, 3) });
    const QList<QQuickItem*> cells = dialogtest::findItems(page, QStringLiteral("monstersRace"));
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells.back()->property("raceID").toInt(), 9);
    TMonsterRace styled = race(9, 4);
    // Carries tags on purpose of the check below: as rich text the name would lose them and turn
    // italic.
    styled.name = QStringLiteral("<i>race</i> 9");
    session->races->updateMonsterRaceDetails(styled);
    EXPECT_EQ(dialogtest::findItems(page, QStringLiteral("monstersLootSlot")).size(), 30) << "two rarities, a row each";
    EXPECT_EQ(dialogtest::findItems(page, QStringLiteral("monstersSensitivity")).size(), 8);
    QQuickItem* name = dialogtest::findItems(page, QStringLiteral("monstersSingleName")).value(0);
    ASSERT_NE(name, nullptr);
    // 0 is Text.PlainText in Qt Quick. With an automatic format the tags in the name would be
    // interpreted.
    EXPECT_EQ(name->property("textFormat").toInt(), 0) << "the server's name is plain text";
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

// Works like the bestiary fixture but logs only charm actions, so a request of another kind would
// not show up in the list. Actions meant for the rest of the client, such as opening the store,
// are collected separately.
class CharmsTab : public ::testing::Test {
protected:
    CharmsTab()
    {
        namespace pp = protobuf::protocol;
        QObject::connect(session->cyclopediaHandler.get(),
            &cyclopedia::TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction,
            [this](const pp::GameclientMessageMonsterBonusEffectAction& message) {
                requests << QStringLiteral("charm %1 %2 %3")
                                .arg(message.action())
                                .arg(message.bonus_effect_id())
                                .arg(message.race_id());
            });
        QObject::connect(&tab, &TMonsterBonusEffectsDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(std::move(action)); });
        // The premium storage is handed over apart from the session, and the store button's text
        // needs both.
        tab.setGameSession(session);
        tab.setPremiumTimeStorage(session->premium);
    }

    // Race 0 means the charm is not assigned. The unlock cost is paid in bonus points and the
    // clear cost in gold.
    cyclopedia::TMonsterBonusEffect charm(uint8_t id, const QString& name, bool unlocked, uint16_t unlockCost,
        uint32_t clearCost, cyclopedia::TMonsterRaceID race = 0)
    {
        cyclopedia::TMonsterBonusEffect charm = effect(id, name, unlocked, clearCost);
        charm.unlockCost = unlockCost;
        charm.assignedMonsterRaceID = race;
        return charm;
    }

    // Looks the charm up in the current list, null if it is not there. The list is rebuilt when
    // gold or charms change, so a test must call this again after a change and not keep the
    // pointer.
    const TQmlMonsterBonusEffect* shownCharm(const QString& name) const
    {
        for (QObject* record : tab.monsterBonusEffects())
            if (record->property("name").toString() == name)
                return static_cast<const TQmlMonsterBonusEffect*>(record);
        return nullptr;
    }

    // Set up before the tab and taken down after it, as in the bestiary fixture.
    TBestiaryDialogStack dialogStack;
    testsupport::TIdTranslator translator;
    std::shared_ptr<TCyclopediaTestSession> session = std::make_shared<TCyclopediaTestSession>();
    QQmlEngine engine;
    QQuickItem dialogParent;
    TMonsterBonusEffectsDialogController tab { &engine, &dialogParent };
    QStringList requests;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

// Cold and Zeal are unlocked and lead in spite of Zeal's cost of 900. Of the locked ones Bog costs
// least with 50, and Ash and Wisp share a cost of 100, so their names decide.
TEST_F(CharmsTab, UnlockedCharmsComeFirstThenByCostThenByName)
{
    session->bonusEffects->setBonusEffects({ charm(1, "Wisp", false, 100, 0), charm(2, "Ash", false, 100, 0),
        charm(3, "Zeal", true, 900, 0), charm(4, "Bog", false, 50, 0), charm(5, "Cold", true, 10, 0) });
    EXPECT_EQ(texts(tab.monsterBonusEffects(), "name"), (QStringList { "Cold", "Zeal", "Bog", "Ash", "Wisp" }));
}

// The state of a charm decides which cost counts. Ash and Bog are unlocked, so their clear costs
// of 700 and 701 are held against 700 gold. Cold and Dusk are locked, so 150 and 151 are held
// against 150 points.
TEST_F(CharmsTab, ExactlyTheCostIsEnough)
{
    session->playerData->setBankGold(700);
    session->bonusEffects->setBonusPoints(150);
    session->bonusEffects->setBonusEffects({ charm(1, "Ash", true, 0, 700), charm(2, "Bog", true, 0, 701),
        charm(3, "Cold", false, 150, 0), charm(4, "Dusk", false, 151, 0) });
    EXPECT_FALSE(shownCharm("Ash")->notEnoughResource());
    EXPECT_TRUE(shownCharm("Bog")->notEnoughResource());
    EXPECT_FALSE(shownCharm("Cold")->notEnoughResource());
    EXPECT_TRUE(shownCharm("Dusk")->notEnoughResource());

    // Bank and inventory gold together now reach the 701 that Bog costs.
    session->playerData->setInventoryGold(1);
    // Gives the event loop a turn, so that a rebuild put off until then has happened before the
    // list is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownCharm("Bog")->notEnoughResource()) << "new gold rebuilds the list";
}

TEST_F(CharmsTab, TheStoreButtonExplainsTheAssignmentLimit)
{
    // 255 does not mean 255 charms left but no limit: there is nothing to explain, so the button
    // has no tooltip.
    session->bonusEffects->setRemainingNumberOfAssignableBonusEffects(255);
    EXPECT_FALSE(tab.showStoreButtonTooltip());
    EXPECT_TRUE(tab.storeButtonTooltip().isEmpty());
    EXPECT_TRUE(tab.canAssignMoreBonusEffects());
    session->bonusEffects->setRemainingNumberOfAssignableBonusEffects(0);
    EXPECT_FALSE(tab.canAssignMoreBonusEffects());
    EXPECT_TRUE(tab.storeButtonTooltip().startsWith("monster_bonus_effects_no_more_remaining_unassigned_bonus_effects"));
    // The tooltip has two lines, the first about the remaining number and the second about why
    // there is a limit. Only the second depends on premium.
    EXPECT_TRUE(tab.storeButtonTooltip().contains("\nmonster_bonus_effects_no_premium_tooltip"));

    QSignalSpy tooltip(&tab, &TMonsterBonusEffectsDialogController::qmlStoreButtonTooltipChanged);
    session->premium->setPremiumData(true, 0);
    EXPECT_EQ(tooltip.count(), 1);
    session->bonusEffects->setRemainingNumberOfAssignableBonusEffects(2);
    // The translator returns placeholders that got no argument as they are. The first line fills
    // just one, with the 2, and the second line none.
    EXPECT_EQ(tab.storeButtonTooltip(),
        "monster_bonus_effects_remaining_unassigned_bonus_effects 2 %2 %3\n"
        "monster_bonus_effects_no_cyclopedia_improved_charms %1 %2 %3");
    tab.onStoreButtonClicked();
    ASSERT_EQ(published.size(), 1u);
    // Builds the expected parameters and compares them as a whole, so a further field that differs
    // from its default would be noticed as well.
    store::TStoreOpenParameters expected;
    expected.openType = store::EStoreOpenType::OfferDeepLink;
    expected.offerDeepLink = 3;
    EXPECT_TRUE(static_cast<const input::TGameActionOpenStore&>(*published.front()).getOpenParameters() == expected);
}

// The property holds a position in the list, while selectedBonusEffect() gives the charm's id:
// position 1 is charm 9.
TEST_F(CharmsTab, TheSelectionTakesOnlyPositionsOfTheList)
{
    session->bonusEffects->setBonusEffects({ charm(4, "Ash", true, 0, 0), charm(9, "Bog", true, 0, 0) });
    QSignalSpy selected(&tab, &TMonsterBonusEffectsDialogController::qmlSelectedBonusEffectIdChanged);
    tab.setSelectedBonusEffectId(1);
    EXPECT_EQ(tab.selectedBonusEffect(), 9);
    EXPECT_EQ(tab.selectedBonusEffectId(), 1);
    // Positions just before and just after the list of two are ignored: the selection stays and
    // the signal count remains 1.
    tab.setSelectedBonusEffectId(-1);
    tab.setSelectedBonusEffectId(2);
    EXPECT_EQ(tab.selectedBonusEffect(), 9);
    EXPECT_EQ(selected.count(), 1);
    tab.hideDialogTab();
    // 255 means no charm here. The position returns to 0, so it alone does not tell whether a
    // charm is selected.
    EXPECT_EQ(tab.selectedBonusEffect(), 255);
    EXPECT_EQ(tab.selectedBonusEffectId(), 0);
}

TEST_F(CharmsTab, TheRaceFilterIgnoresLetterCaseAndTheListIsSortedByName)
{
    const auto entry = [](uint16_t id, const char* name) {
        ::shared::TRaceEntry row;
        row.raceId = id;
        row.name = QString::fromLatin1(name);
        return row;
    };
    ::shared::monsterRaceTable() = { entry(3, "reed toad"), entry(8, "marsh toadling"), entry(12, "gnat") };
    // The gnat already has a charm, so it is no candidate for an assignment; its name does not
    // match the filter either.
    TMonsterRace charmed = race(12, 4);
    charmed.bonusEffectAssignment = cyclopedia::TMonsterBonusEffectAssignment { true, false, effect(1, "Ash", true, 0) };
    session->races->setFullyUnlockedMonsterRaces({ race(3, 4), race(8, 4), charmed });
    tab.setUnassignedMonstersNameFilter("TOAD");
    // Read before the race table is emptied, since the names come from there: race() calls them
    // "race 3" and "race 8", yet the tab shows "Reed Toad" and "Marsh Toadling" with capitals
    // added.
    QStringList names = texts(tab.monsterInfos(), "name");
    const QStringList ids = texts(tab.monsterInfos(), "id");
    ::shared::monsterRaceTable().clear();
    EXPECT_EQ(names, (QStringList { "Marsh Toadling", "Reed Toad" }));
    // The ids confirm the order: by name 8 comes before 3, although it was entered after it.
    EXPECT_EQ(ids, (QStringList { "8", "3" }));
}

// Runs the three actions one after the other, each with its own answer to the box. The first
// number of a request is the action: 0 unlocks, 1 assigns and 2 clears. Only assigning names a
// race.
TEST_F(CharmsTab, EachActionAsksFirstAndSendsOneRequest)
{
    session->bonusEffects->setBonusEffects({ charm(4, "Ash", false, 100, 0), charm(9, "Bog", true, 0, 2500, 23) });
    tab.unlockBonusEffect(4);
    EXPECT_TRUE(tab.confirmationBox().getQmlItem()->property("message").toString().startsWith(
        "monsters_confirm_unlock_charm Ash 100"));
    emit tab.confirmationBox().acceptClicked(false);
    tab.assignBonusEffectToMonster(4, 77);
    emit tab.confirmationBox().acceptClicked(false);
    tab.clearBonusEffect(9);
    EXPECT_TRUE(tab.confirmationBox().getQmlItem()->property("message").toString().startsWith(
        "monsters_confirm_unassign_charm Bog 2,500"));
    emit tab.confirmationBox().acceptClicked(false);
    EXPECT_EQ(requests, (QStringList { "charm 0 4 0", "charm 1 4 77", "charm 2 9 0" }));
}

// Hiding resets the selected charm to 255, so a box left open could be answered for a charm that
// is no longer chosen.
TEST_F(CharmsTab, HidingTheTabClosesAnOpenConfirmation)
{
    session->bonusEffects->setBonusEffects({ charm(4, "Ash", false, 100, 0) });
    tab.unlockBonusEffect(4);
    ASSERT_TRUE(tab.confirmationBox().isShown());
    tab.hideDialogTab();
    EXPECT_FALSE(tab.confirmationBox().isShown()) << "its yes would send charm 255";
}

TEST_F(CharmsTab, ThePageShowsTheCharmsWithoutQmlWarnings)
{
    client::registerQmlComponentTypes();
    QStringList warnings;
    QObject::connect(&engine, &QQmlEngine::warnings, [&](const QList<QQmlError>& errors) {
        // Pictures need the client's image providers, which this engine has not; the document's bindings count.
        for (const QQmlError& error : errors)
            if (!error.description().startsWith(QLatin1String("QML Image:")))
                warnings << error.toString();
    });
    QQuickWindow window;
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MonsterBonusEffectsDialog.qml")));
    std::unique_ptr<QObject> object(component.beginCreate(engine.rootContext()));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto* page = qobject_cast<QQuickItem*>(object.get());
    page->setParentItem(window.contentItem());
    // Set between beginCreate() and completeCreate(), so the bindings find their controller the
    // first time they run.
    page->setProperty("controller", QVariant::fromValue<QObject*>(&tab));
    component.completeCreate();

    session->bonusEffects->setBonusEffects(
        { charm(4, "<b>Ash</b>", true, 0, 0), charm(9, "Bog", true, 0, 2500, 23), charm(11, "Cold", false, 80, 0) });
    // Locked charms are shown too, so all three have an entry.
    EXPECT_EQ(dialogtest::findItems(page, QStringLiteral("bonusEffect")).size(), 3);
    QQuickItem* name = dialogtest::findItems(page, QStringLiteral("bonusEffectName")).value(0);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->property("text").toString(), "<b>Ash</b>");
    EXPECT_EQ(name->property("textFormat").toInt(), 0) << "the server's name is plain text";
    // Both unlocked charms cost 0, so the name puts "<b>Ash</b>" first and Bog at position 1. Bog
    // is assigned to race 23, which is why the button for clearing has to show.
    tab.setSelectedBonusEffectId(1);
    EXPECT_TRUE(dialogtest::findItems(page, QStringLiteral("bonusEffectClear")).value(0)->isVisible());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::tests
