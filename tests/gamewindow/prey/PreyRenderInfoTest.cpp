/*
 * Changes slot 1 of a prey storage and checks what the slot's view object makes of it for QML:
 * texts, progress, state flags, monster lists and unlock options. The view shares the slot's data
 * with the storage and reads the time from a fake clock, so a test sets a state or moves the clock
 * and then simply reads the view again. In the other direction, clicks on the view come out as
 * signals, either requests for the page to handle or finished game actions, and signal spies catch
 * them. Race names come from a global table that is swapped for a small one during each test.
 */
#include "gamewindow/prey/TListRerollEntryInfo.h"
#include "gamewindow/prey/TPreyBestiarySelectionModel.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "prey/TGameActionSelectPreyMonsterFromBestiary.h"
#include "prey/TGameActionSelectPreyMonsterFromList.h"
#include "prey/TPreyStorage.h"
#include "shared/RaceTables.h"
#include "store/TGameActionOpenStore.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace quarn::gamewindow::tests {
namespace {

using prey::EPreyBonusType;
using prey::EPreyState;

// Held in seconds as a 64-bit value, because the fake clock is given nanoseconds: 1.8 billion × 1
// billion is 1.8 × 10^18, which fits in 64 bits but is far beyond 32.
constexpr int64_t nowSeconds = 1800000000;

// Members are built before SetUp runs and in declaration order: the storage needs the clock, and
// the view needs the slot's data and the same clock. With a clock of its own, the view would not
// notice when a test advances the time.
class PreyRenderInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The table is shared by the whole process, so the former content is kept and put back in
        // TearDown; otherwise later tests would see these three races. "mireback" is in lower case
        // on purpose: the view is expected to show it as "Mireback".
        m_savedRaces = ::shared::monsterRaceTable();
        ::shared::monsterRaceTable() = { race(2, "mireback"), race(5, "Quillhog"), race(9, "Vexling") };
    }
    void TearDown() override { ::shared::monsterRaceTable() = m_savedRaces; }

    static ::shared::TRaceEntry race(uint16_t id, const QString& name)
    {
        ::shared::TRaceEntry entry;
        entry.raceId = id;
        entry.name = name;
        return entry;
    }

    std::shared_ptr<testsupport::TFakeClockService> clock
        = std::make_shared<testsupport::TFakeClockService>(nowSeconds * 1000000000);
    prey::TPreyStorage storage { clock };
    std::shared_ptr<prey::TPreyData> data = storage.getPreyData().at(1);
    TPreyRenderInfo info { data, clock };
    testsupport::TIdTranslator translator;

private:
    std::vector<::shared::TRaceEntry> m_savedRaces;
};

// Reads the names in row order, so a comparison checks both the sorting and the filter.
QStringList names(const QAbstractItemModel& model)
{
    QStringList result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data(TPreyBestiarySelectionModel::NameRole).toString();
    return result;
}

TEST_F(PreyRenderInfoTest, TimeLeftReadsAsHoursAndMinutes)
{
    // Nothing is shown from 0 downwards. Whole minutes are counted and the rest is dropped: 7199
    // seconds are 1 h 59 min 59 s and read as 01:59. Hours are not wrapped into days, so 360000
    // seconds give 100:00.
    const std::pair<int64_t, QString> cases[] = { { 0, "" }, { -5, "" }, { 59, "time_less_than_one_minute" },
        { 60, "00:01" }, { 7199, "01:59" }, { 7200, "02:00" }, { 360000, "100:00" } };
    for (const auto& [seconds, text] : cases) {
        storage.setTimeLeft(1, seconds);
        EXPECT_EQ(info.timeLeft().section(' ', 0, 0), text) << seconds;
    }
    // 3600 seconds fill half the bar, so the full length is 7200 seconds, two hours.
    storage.setTimeLeft(1, 3600);
    EXPECT_DOUBLE_EQ(info.timeLeftProgress(), 0.5);
}

TEST_F(PreyRenderInfoTest, FreeListRerollCountsDownOnTheSessionClock)
{
    EXPECT_TRUE(info.hasFreeListReroll());
    EXPECT_TRUE(info.timeToFreeListReroll().startsWith("prey_list_reroll_is_free"));
    EXPECT_DOUBLE_EQ(info.timeToFreeListRerollProgress(), 0.0);
    // The limit lies one second higher than for the time left: 60 seconds still read as less than
    // a minute here, and 61 give 00:01. Progress is the waiting time divided by 72000 seconds,
    // reaching 1.0 at twenty hours.
    const std::tuple<int64_t, QString, double> cases[]
        = { { 60, "time_less_than_one_minute", 60 / 72000.0 }, { 61, "00:01", 61 / 72000.0 }, { 72000, "20:00", 1.0 } };
    for (const auto& [seconds, text, progress] : cases) {
        storage.setTimeUntilFreeListReroll(1, seconds);
        EXPECT_FALSE(info.hasFreeListReroll()) << seconds;
        EXPECT_TRUE(info.timeToFreeListReroll().startsWith(text)) << info.timeToFreeListReroll().toStdString();
        EXPECT_DOUBLE_EQ(info.timeToFreeListRerollProgress(), progress) << seconds;
    }
    // The last case left 72000 seconds to wait. Advancing by just that much makes the reroll free
    // without another call to the storage.
    clock->advanceMilliseconds(72000 * 1000);
    EXPECT_TRUE(info.hasFreeListReroll());
}

TEST_F(PreyRenderInfoTest, BonusTextsAndStars)
{
    // The row is ten stars long whatever the grade: 0 leaves all of them hollow, and 12 is held at
    // ten filled ones instead of making the row longer.
    const std::pair<uint8_t, QString> stars[] = { { 3, "★★★☆☆☆☆☆☆☆" }, { 0, "☆☆☆☆☆☆☆☆☆☆" }, { 12, "★★★★★★★★★★" } };
    for (const auto& [grade, text] : stars) {
        storage.setActive(1, EPreyBonusType::DAMAGE_REDUCTION, 17, grade, { "Quillhog", nullptr });
        EXPECT_EQ(info.bonusGradeText(), text) << int(grade);
    }
    // These checks read the state left by the last pass of the loop; the grade changes from pass
    // to pass, but the type and the value of 17 do not.
    EXPECT_EQ(info.bonusValueText(), "+17%");
    EXPECT_EQ(info.bonusIcon(), "/images/prey-bonus-damage-reduction.png");
    EXPECT_TRUE(info.preyDescription().startsWith("prey_bonus_description_damage_reduction 17"));
    // The value is still 17, but without a bonus type it is hidden behind question marks.
    storage.setGridSelectionChangeMonster(1, EPreyBonusType::NONE, 17, 3, { { "Quillhog", nullptr } });
    EXPECT_EQ(info.bonusValueText(), "+??%");
    EXPECT_EQ(info.bonusIcon(), "/images/prey-bonus-none.png");
    EXPECT_EQ(info.bonusIconSmall(), "/images/prey-bonus-none-small.png");
    EXPECT_TRUE(info.bonusTypeText().startsWith("prey_bonus_type_name_none"));
    EXPECT_TRUE(info.preyDescription().startsWith("prey_bonus_description_name_none"));
}

TEST_F(PreyRenderInfoTest, StateFlagsFollowTheSlot)
{
    // locked, inactive, active, selecting, grid, bestiary
    using Flags = std::array<bool, 6>;
    // Reads all six flags afresh on each call, so every comparison also shows which flags must be
    // off.
    const auto flags = [this] {
        return Flags { info.isLocked(), info.isInactive(), info.isActive(), info.isSelecting(), info.isGridSelecting(),
            info.isBestiarySelecting() };
    };
    storage.setLocked(1, prey::EPreyUnlockOption::PREMIUM_OR_STORE);
    EXPECT_EQ(flags(), (Flags { true, false, false, false, false, false }));
    EXPECT_EQ(info.unlockOption(), TPreyRenderInfo::UNLOCK_OPTION_PREMIUM_OR_STORE);
    // Choosing a first monster counts as inactive and selecting at the same time. Changing the
    // monster, as in the bestiary case below, is selecting without being inactive.
    storage.setGridSelection(1, { { "Quillhog", nullptr } });
    EXPECT_EQ(flags(), (Flags { false, true, false, true, true, false }));
    // The unlock option set with the lock is no longer reported once the slot has left the locked
    // state.
    EXPECT_EQ(info.unlockOption(), TPreyRenderInfo::UNLOCK_OPTION_NONE);
    storage.setBestiarySelectionChangeMonster(1, EPreyBonusType::XP_BONUS, 5, 1, { 5 });
    EXPECT_EQ(flags(), (Flags { false, false, false, true, false, true }));
    storage.setActive(1, EPreyBonusType::XP_BONUS, 5, 1, { "Quillhog", nullptr });
    EXPECT_EQ(flags(), (Flags { false, false, true, false, false, false }));
}

TEST_F(PreyRenderInfoTest, ANewMonsterListEmptiesTheEntriesFirst)
{
    storage.setGridSelection(1, { { "Quillhog", nullptr }, { "Mireback", nullptr } });
    ASSERT_EQ(info.listRerollData().size(), 2);
    // The pointer turns null when the entry is destroyed, which lets the test tell whether it is
    // alive at a given moment.
    QPointer<QObject> old = info.listRerollData().front();
    QList<int> sizes;
    QObject listening; // goes before `sizes` does, and with it the connection
    // The signal comes twice for one new list: first with the list empty and the old entries still
    // alive, then with the new entries. QML bindings can thus let go of the old objects before
    // these are destroyed.
    QObject::connect(&info, &TPreyRenderInfo::listRerollDataChanged, &listening, [&] {
        sizes << info.listRerollData().size();
        if (sizes.size() == 1) {
            EXPECT_TRUE(old) << "QML hears of the empty list before the old entries go";
        }
    });
    storage.setGridSelection(1, { { "Vexling", nullptr }, { "Quillhog", nullptr }, { "Mireback", nullptr } });
    EXPECT_EQ(sizes, (QList<int> { 0, 3 }));
    // No events were processed since the change, so the old entries are gone by the time the
    // storage call returns.
    EXPECT_FALSE(old);
    EXPECT_EQ(qobject_cast<TListRerollEntryInfo*>(info.listRerollData().front())->monsterName(), "Vexling");
    // The monster was given without an appearance, and the entry reports outfit 0 for that.
    EXPECT_EQ(qobject_cast<TListRerollEntryInfo*>(info.listRerollData().front())->monsterOutfitId(), 0u);
}

TEST_F(PreyRenderInfoTest, BestiaryRacesOfARunningTaskComeFirstAndTheFilterNarrowsThem)
{
    auto* model = qobject_cast<QAbstractItemModel*>(info.bestiarySelectionModel());
    ASSERT_TRUE(model);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Race 9 belongs to a running task, so Vexling moves ahead of the other two, which follow by
    // name. The ids are passed as 5, 2, 9 so that the expected order cannot come from the input.
    storage.setHuntingTaskRaces({ 9 });
    storage.setBestiarySelection(1, { 5, 2, 9 });
    EXPECT_EQ(names(*model), (QStringList { "Vexling", "Mireback", "Quillhog" }));
    EXPECT_TRUE(model->index(0, 0).data(TPreyBestiarySelectionModel::IsHuntingTaskSelectedRole).toBool());
    EXPECT_EQ(model->index(2, 0).data(TPreyBestiarySelectionModel::IdRole).toInt(), 5);
    QSignalSpy rebuilt(&info, &TPreyRenderInfo::bestiarySelectionDataChanged);
    // "IRE" is found in "Mireback" whatever the case. The second call has the same text and must
    // not rebuild the list, hence a count of 1. Vexling is filtered out although its task would
    // put it first.
    info.setMonsterRacesFilter("IRE");
    info.setMonsterRacesFilter("IRE");
    EXPECT_EQ(rebuilt.count(), 1);
    EXPECT_EQ(names(*model), (QStringList { "Mireback" }));
    // With no running task and no filter, all three races are back and the name alone decides the
    // order.
    storage.setHuntingTaskRaces({});
    info.setMonsterRacesFilter("");
    EXPECT_EQ(names(*model), (QStringList { "Mireback", "Quillhog", "Vexling" }));
    storage.setBestiarySelection(1, { 9 });
    EXPECT_EQ(names(*model), (QStringList { "Vexling" }));
}

TEST_F(PreyRenderInfoTest, ClicksBecomeRequestsAndOnlyOfferedChoicesBecomeGameActions)
{
    QSignalSpy published(&info, &TPreyRenderInfo::publishGameAction);
    QSignalSpy extensions(&info, &TPreyRenderInfo::requestChangeAutoExtendType);
    QSignalSpy listRerolls(&info, &TPreyRenderInfo::requestListReroll);
    info.listRerollClicked();
    ASSERT_EQ(listRerolls.count(), 1);
    EXPECT_EQ(listRerolls.at(0).at(0).value<prey::TPreyId>(), 1);

    storage.setGridSelection(1, { { "Quillhog", nullptr }, { "Mireback", nullptr } });
    // The list has two monsters, so 0 and 1 are the valid places and 2 is the first one past the
    // end. The bestiary click is refused because the slot is offering a grid, even though race 5
    // exists in the table.
    info.confirmGridPreyCreatureClicked(2);
    info.confirmGridPreyCreatureClicked(300);
    info.confirmGridPreyCreatureClicked(-1);
    info.confirmBestiaryPreyCreatureClicked(5);
    EXPECT_EQ(published.count(), 0) << "no monster at those places, and no bestiary selection";
    info.confirmGridPreyCreatureClicked(1);
    storage.setBestiarySelection(1, { 5, 9 });
    // Cut to 16 bits, 65545 would become 9, a race that is on offer. The click must be refused as
    // it stands, so only the plain 9 below adds an action and the total is two.
    info.confirmBestiaryPreyCreatureClicked(9 + 65536);
    info.confirmBestiaryPreyCreatureClicked(9);
    ASSERT_EQ(published.count(), 2);
    const auto grid = std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromList>(
        published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->getMonsterIndex(), 1);
    EXPECT_EQ(grid->getPreyId(), 1);
    const auto bestiary = std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromBestiary>(
        published.at(1).at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_TRUE(bestiary);
    EXPECT_EQ(bestiary->getRaceId(), 9);

    info.unlockPermanentlyClicked();
    info.unlockWithPermiumClicked();
    // Takes the action at a position in the same spy. The grid and bestiary choices hold positions
    // 0 and 1, so the two unlock clicks are found at 2 and 3. The action at that position must be
    // a store action, since the cast result is used directly.
    const auto store = [&](int index) {
        return std::dynamic_pointer_cast<input::TGameActionOpenStore>(
            published.at(index).at(0).value<std::shared_ptr<input::IGameAction>>())
            ->getOpenParameters();
    };
    EXPECT_EQ(store(2).openType, store::EStoreOpenType::OfferDeepLink);
    EXPECT_EQ(store(2).offerDeepLink, 0);
    // Only one of the two links is filled in for each click, and the other stays at -1; 0 is a
    // real link here.
    EXPECT_EQ(store(2).categoryDeepLink, -1);
    EXPECT_EQ(store(3).openType, store::EStoreOpenType::CategoryDeepLink);
    EXPECT_EQ(store(3).categoryDeepLink, 0);
    EXPECT_EQ(store(3).offerDeepLink, -1);

    info.autoExtendPreydClicked(TPreyRenderInfo::LOCK_PREY);
    // 7 is none of the enum's named values. A number QML could pass by mistake is turned into "not
    // extending" rather than handed on.
    info.autoExtendPreydClicked(static_cast<TPreyRenderInfo::EQMLPreyAutomaticExtendType>(7));
    ASSERT_EQ(extensions.count(), 2);
    EXPECT_EQ(
        extensions.at(0).at(1).value<prey::EPreyAutomaticExtendType>(), prey::EPreyAutomaticExtendType::LOCK_PREY);
    EXPECT_EQ(
        extensions.at(1).at(1).value<prey::EPreyAutomaticExtendType>(), prey::EPreyAutomaticExtendType::NOT_EXTENDING);
}

TEST_F(PreyRenderInfoTest, ASlotIsRequiredAndQmlsOwnShowsAnEmptyOne)
{
    // A view without slot data is refused in the constructor, so the other methods can rely on
    // having some.
    EXPECT_THROW(TPreyRenderInfo(std::shared_ptr<prey::TPreyData>()), std::invalid_argument);
    // QML needs a constructor without arguments. Such an object brings its own empty slot, which
    // reads as inactive with id 0.
    TPreyRenderInfo own;
    EXPECT_TRUE(own.isInactive());
    EXPECT_EQ(own.preyId(), 0u);
}

} // namespace
} // namespace quarn::gamewindow::tests
