// The pages of the character information built from the storage's records: achievements and titles, the item
// summary, outfits with their preview, combat figures, deaths and kills, and the store purchases.
#include "gamewindow/charinfo/TAchievementInfoController.h"
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"
#include "gamewindow/charinfo/TCharacterTitlesInfoQmlData.h"
#include "gamewindow/charinfo/TCombatStatsQmlData.h"
#include "gamewindow/charinfo/TDamageReductionQmlData.h"
#include "gamewindow/charinfo/TItemSummaryModelSortFilterProxy.h"
#include "gamewindow/charinfo/TKillQmlData.h"
#include "gamewindow/charinfo/TOutfitMountSummonSkinsListDataModelSortFilterProxy.h"
#include "gamewindow/charinfo/TStorePurchasesQmlData.h"

#include "appearances/ColorTables.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TCombatPlayerStatisticsProvider.h"
#include "cyclopedia/TStorePurchasesStorage.h"
#include "game/TSelectOutfitDialogData.h"
#include "support/TIdTranslator.h"

#include "CharacterInfoTestSupport.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using namespace charinfotest;
using T = cyclopedia::ECharacterInfoDataType;

// Reads one role of column 0 from top to bottom as text, so a single list comparison checks both
// which rows are shown and their order. Booleans arrive as "true" and "false", numbers as decimal
// digits.
QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toString();
    return values;
}

// Gives each test a dialog controller attached to a test session, and a static achievement table
// of three known entries. Tests push server replies through the session and then read the
// controller's models.
class CharacterInfoPages : public ::testing::Test {
protected:
    CharacterInfoPages()
    {
        // The accessor returns a reference to a table shared by the whole process. It is saved
        // before being replaced, and the destructor puts it back so that later tests find the
        // original entries.
        savedAchievements = cyclopedia::staticAchievementTable();
        cyclopedia::staticAchievementTable() = { { 1, 2, "Ember Warden", "Kept the beacon burning." },
            { 2, 1, "Bog Walker", "Crossed the mire." }, { 3, 2, "Ash Reader", "Read every tablet." } };
        tab.setGameSession(session);
    }
    ~CharacterInfoPages() override { cyclopedia::staticAchievementTable() = savedAchievements; }

    // Sends all rows in one reply. Name and grade are left empty and 0 for the ids 1 to 3, which
    // the static table describes; id 90 is not in that table and has to bring its own.
    void feedAchievements(std::initializer_list<std::tuple<uint32_t, uint32_t, bool, const char*, uint32_t>> rows)
    {
        auto message = reply(pp::CHARACTERINFO_DATA_ACHIEVEMENTS);
        for (const auto& [id, time, secret, name, grade] : rows) {
            auto* row = message.mutable_achievements()->add_achievements();
            row->set_achievement_id(id);
            row->set_unlock_timestamp(time);
            row->set_secret(secret);
            row->set_name(name);
            row->set_grade(grade);
        }
        session->feed(message);
    }

    // Keeps the order of the controller's list, so the result reflects both the filter and the
    // sorting in force.
    QStringList achievementNames()
    {
        QStringList names;
        for (QObject* achievement : tab.achievements().achievementList())
            names << achievement->property("name").toString();
        return names;
    }

    // Outfits, mounts and summon skins share one message type, so this helper fills any of the
    // three lists.
    static void addOutfit(google::protobuf::RepeatedPtrField<pp::AvailableOutfitData>* list, uint32_t id,
        const char* name, pp::EAcquisitionSource source, uint32_t addons = 0)
    {
        auto* outfit = list->Add();
        outfit->set_outfit_id(id);
        outfit->set_name(name);
        outfit->set_source(source);
        outfit->set_addons(addons);
    }

    TDialogStack dialogStack;
    testsupport::TIdTranslator translator;
    std::vector<cyclopedia::TStaticAchievement> savedAchievements;
    std::shared_ptr<TCharacterInfoTestSession> session = std::make_shared<TCharacterInfoTestSession>();
    QQmlEngine engine;
    QQuickItem dialogParent;
    // The controller is given pointers to the engine and the parent item. Declared after them, it
    // is destroyed before them.
    TCharacterInfoDialogController tab { &engine, &dialogParent, std::make_shared<config::TClientOptions>() };
};

TEST_F(CharacterInfoPages, AchievementFiltersCombineTheUnlockedWithTheStaticTable)
{
    tab.showDialogTab(T::ACHIEVEMENTS);
    feedAchievements({ { 1, 1700000000, false, "", 0 }, { 2, 1600000000, false, "", 0 },
        { 3, 1650000000, false, "", 0 }, { 90, 1750000000, true, "Hidden Hollow", 4 } });
    auto& achievements = tab.achievements();
    // No filter or order has been set yet: the unlocked entries appear sorted by name, including
    // the secret one, which the static table does not contain.
    EXPECT_EQ(achievementNames(), (QStringList { "Ash Reader", "Bog Walker", "Ember Warden", "Hidden Hollow" }));
    // Ids 1 to 3 are all unlocked, so nothing in the static table is left for this filter.
    achievements.setFilterCriterion(TAchievementInfoController::Locked);
    EXPECT_TRUE(achievementNames().isEmpty());
    achievements.setFilterCriterion(TAchievementInfoController::All);
    EXPECT_TRUE(achievementNames().contains("Hidden Hollow"));
    // The total counts the three entries of the static table; the unlocked secret one is counted
    // separately.
    EXPECT_EQ(achievements.totalRegularAchievements(), 3);
    EXPECT_EQ(achievements.unlockedRegularAchievements(), 3);
    EXPECT_EQ(achievements.unlockedSecretAchievements(), 1);
    // Ids 1 and 3 have grade 2 in the static table although the reply sent grade 0 for them, so
    // the table's grade counts. The single grade 4 is the one that came with the secret entry.
    EXPECT_EQ(achievements.unlockedGrade2Achievements(), 2);
    EXPECT_EQ(achievements.unlockedGrade4Achievements(), 1);
}

TEST_F(CharacterInfoPages, AchievementOrdersPutLockedLastAndEqualGradesByName)
{
    tab.showDialogTab(T::ACHIEVEMENTS);
    // Only id 2 is unlocked; ids 1 and 3 remain locked and have no date to sort by.
    feedAchievements({ { 2, 1600000000, false, "", 0 } });
    auto& achievements = tab.achievements();
    achievements.setFilterCriterion(TAchievementInfoController::All);
    achievements.setSortingCriterion(TAchievementInfoController::UnlockDate);
    EXPECT_EQ(achievementNames().first(), "Bog Walker");
    EXPECT_EQ(achievements.achievementList().last()->property("unlockDateString").toString(), "");
    achievements.setSortingCriterion(TAchievementInfoController::Grade);
    // Grade outranks the unlocked state here: the two locked entries of grade 2 come first,
    // ordered by name, and the unlocked one of grade 1 follows.
    EXPECT_EQ(achievementNames(), (QStringList { "Ash Reader", "Ember Warden", "Bog Walker" }));

    // The spies are created after grade has been chosen, so they see only the repeated choice.
    // Neither count can be negative, so a sum of 0 means that neither signal was sent.
    QSignalSpy sorting(&achievements, &TAchievementInfoController::sortingCriterionChanged);
    QSignalSpy list(&achievements, &TAchievementInfoController::achievementListChanged);
    achievements.setSortingCriterion(TAchievementInfoController::Grade);
    EXPECT_EQ(sorting.count() + list.count(), 0);
}

TEST_F(CharacterInfoPages, TitlesNameTheCurrentOneFilterByAnyCaseAndOfferResetOrSet)
{
    cyclopedia::TCharacterTitlesInfoStorage titles { pp::CharacterInfoTitles() };
    // Id 9 belongs to none of the three titles. The caption falls back to the text for no title
    // and the id reads 0, while hasCurrentTitle() stays true.
    titles.currentTitleID = 9;
    titles.titles = { { 2, "Lamplighter", "", true, true }, { 3, "bog baron", "", false, false },
        { 4, "Mire Warden", "", true, false } };
    TCharacterTitlesInfoQmlData unknown(std::make_shared<cyclopedia::TCharacterTitlesInfoStorage>(titles));
    EXPECT_TRUE(unknown.currentTitle().startsWith("charinfo_character_title_no_title"));
    EXPECT_TRUE(unknown.hasCurrentTitle());
    EXPECT_EQ(unknown.currentTitleId(), 0u);

    // The first object was built on its own copy of the storage, so this change reaches only the
    // copy made on the next line.
    titles.currentTitleID = 4;
    TCharacterTitlesInfoQmlData info(std::make_shared<cyclopedia::TCharacterTitlesInfoStorage>(titles));
    EXPECT_EQ(info.currentTitle(), "Mire Warden");
    EXPECT_FALSE(info.isCurrentTitleActive());
    TTitlesSortProxyModel* model = info.titlesModel();
    // The tester stays connected to the model and checks its signals and indexes during the filter
    // changes below. In this mode it logs a violation as a warning instead of failing the test.
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Warning);
    // The order ignores case: by character code the capital L would come before the small b.
    EXPECT_EQ(column(*model, TTitlesModel::NameRole), (QStringList { "bog baron", "Lamplighter", "Mire Warden" }));
    // In the sorted order the last row is Mire Warden, the current title, and it is the one that
    // cannot be chosen.
    EXPECT_EQ(column(*model, TTitlesModel::CanBeChosenRole), (QStringList { "true", "true", "false" }));
    // The lower-case "war" has to find the capital W in "Mire Warden".
    model->setNameFilter("war");
    EXPECT_EQ(column(*model, TTitlesModel::NameRole), (QStringList { "Mire Warden" }));
    // The name filter is emptied first, so that the title filter alone decides which rows remain.
    model->setNameFilter("");
    model->setTitleFilter(TTitlesSortProxyModel::ShowTemporaryTitles);
    EXPECT_EQ(column(*model, TTitlesModel::NameRole), (QStringList { "bog baron" }));
}

TEST_F(CharacterInfoPages, TheItemSummaryShowsInventoryFirstAndSortsEqualNamesByTier)
{
    tab.showDialogTab(T::ITEMS);
    auto message = reply(pp::CHARACTERINFO_DATA_ITEMS);
    // The tier is written only when one is passed. With the default of -1 the optional field stays
    // unset, as for the lantern and the club.
    auto add = [](auto* list, uint32_t type, uint32_t amount, int tier = -1) {
        auto* item = list->Add();
        item->set_type_id(type);
        item->set_amount(amount);
        if (tier >= 0)
            item->set_tier(static_cast<uint32_t>(tier));
    };
    using namespace cyclopediatest;
    add(message.mutable_items()->mutable_inventory_items(), thornAxeId, 1, 1);
    add(message.mutable_items()->mutable_inventory_items(), thornAxeId, 2, 0);
    add(message.mutable_items()->mutable_depot_items(), lanternId, 3);
    // This entry has the type and tier of the second inventory entry, so both share one row with
    // the amount 2 + 5 = 7. The axe of tier 1 keeps a row of its own.
    add(message.mutable_items()->mutable_stash_items(), thornAxeId, 5, 0);
    add(message.mutable_items()->mutable_inbox_items(), emberClubId, 1);
    session->feed(message);
    auto* summary = static_cast<TItemSummaryModelSortFilterProxy*>(tab.itemSummary());
    ASSERT_NE(summary, nullptr);
    QAbstractItemModelTester tester(summary, QAbstractItemModelTester::FailureReportingMode::Warning);
    // With the default switches only inventory items have rows. The depot's lantern and the
    // inbox's club are absent until their switches are turned on.
    EXPECT_EQ(column(*summary, TItemSummaryModel::UpgradeTierRole), (QStringList { "0", "1" }));
    EXPECT_EQ(column(*summary, TItemSummaryModel::TotalAmountRole), (QStringList { "7", "1" }))
        << "the stash counts although it is not shown";

    QSignalSpy filter(summary, &TItemSummaryModelSortFilterProxy::filterChanged);
    summary->setShowDepot(true);
    EXPECT_EQ(column(*summary, TItemSummaryModel::NameRole).first(), "Brass Lantern");
    // The axes disappear although the stash still holds five of them: a stash amount adds to a row
    // but does not make it visible here.
    summary->setShowInventory(false);
    EXPECT_EQ(column(*summary, TItemSummaryModel::NameRole), (QStringList { "Brass Lantern" }));
    summary->setShowDepot(false);
    EXPECT_EQ(summary->rowCount(), 0);
    // Three switches were changed, and each change was announced once. The inbox switch below adds
    // the fourth signal.
    EXPECT_EQ(filter.count(), 3);
    summary->setShowInbox(true);
    summary->updateNameFilter("EMBER");
    EXPECT_EQ(column(*summary, TItemSummaryModel::NameRole), (QStringList { "Ember Club" }));
    // The lantern lies in the depot, which is switched off by now. A row has to pass both the
    // place switches and the name filter.
    summary->updateNameFilter("lantern");
    EXPECT_EQ(summary->rowCount(), 0);
    EXPECT_EQ(filter.count(), 4) << "the name filter changes rows without a signal";
}

TEST_F(CharacterInfoPages, OutfitsFilterBySourceAndKindAndTheirColoursFollowTheKindSilently)
{
    tab.showDialogTab(T::OUTFITS_MOUNTS_SUMMONS);
    auto message = reply(pp::CHARACTERINFO_DATA_OUTFITSMOUNTSSUMMONS);
    auto* data = message.mutable_outfits_mounts_summons();
    // The addons are a bit set: 3 is 1 + 2, so both addons are present and the second-addon role
    // reads true for this outfit.
    addOutfit(data->mutable_outfits(), 130, "Ranger", pp::STANDARD, 3);
    addOutfit(data->mutable_outfits(), 131, "Tidecaller", pp::STORE);
    addOutfit(data->mutable_mounts(), 370, "Marsh Strider", pp::QUEST);
    addOutfit(data->mutable_summon_skins(), 880, "Ember Wisp", pp::STANDARD);
    // Outfits and mounts get different head colours and summon skins get none, so the colour read
    // later shows which set is in use.
    data->mutable_outfit_colors()->set_head(94);
    data->mutable_mount_colors()->set_head(7);
    session->feed(message);
    auto* outfits = static_cast<TOutfitMountSummonSkinsListDataModelSortFilterProxy*>(tab.outfitMountModel());
    ASSERT_NE(outfits, nullptr);
    QAbstractItemModelTester tester(outfits, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(column(*outfits, TOutfitsMountsSummonSkinsModel::NameRole), (QStringList { "Ranger", "Tidecaller" }));
    EXPECT_EQ(column(*outfits, TOutfitsMountsSummonSkinsModel::HasSecondAddonRole), (QStringList { "true", "false" }));
    EXPECT_EQ(outfits->headColor(), appearances::getOutfitColor(94));

    // Created before the kind changes, the spy proves that headColor() switches from index 94 to
    // index 7 without the index signal.
    QSignalSpy colour(outfits, &TOutfitMountSummonSkinsListDataModelSortFilterProxy::headColorIndexChanged);
    outfits->setTypeFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::Mounts);
    EXPECT_EQ(outfits->headColor(), appearances::getOutfitColor(7));
    EXPECT_EQ(colour.count(), 0);
    // With mounts shown, Standard is not taken over and the filter reads All; Quest, chosen next,
    // is accepted.
    outfits->setSourceFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::Standard);
    EXPECT_EQ(outfits->sourceFilter(), TOutfitMountSummonSkinsListDataModelSortFilterProxy::All);
    outfits->setSourceFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::Quest);
    EXPECT_EQ(column(*outfits, TOutfitsMountsSummonSkinsModel::NameRole), (QStringList { "Marsh Strider" }));
    // The source filter survives the change of kind: Quest still applies and the only summon skin
    // is a standard one, so no row is left. Without colours sent for summon skins, the head colour
    // is black.
    outfits->setTypeFilter(TOutfitMountSummonSkinsListDataModelSortFilterProxy::SummonSkins);
    EXPECT_EQ(outfits->headColor(), QColor(Qt::black));
    EXPECT_EQ(outfits->rowCount(), 0) << "no summon skin from a quest";

    QSignalSpy shown(session->playerHandler.get(), &game::TPlayerProtocolMessageHandler::showSelectOutfitDialog);
    // The id names a mount, so the dialog data has to be completed with a rider: outfit 130 with
    // its addons and the outfit colours, next to the mount's own colours.
    tab.openOutfitDialog(370, false, true, false);
    ASSERT_EQ(shown.count(), 1);
    auto preview = session->outfitDialog->selectOutfitDialogData;
    EXPECT_EQ(preview->mode, 5);
    EXPECT_EQ(preview->mountId, 370);
    EXPECT_EQ(preview->outfitId, 130) << "the first outfit rides the mount";
    EXPECT_EQ(preview->outfitAddons, 3);
    EXPECT_TRUE(preview->flag8);
    EXPECT_EQ(preview->outfitHead, 94);
    EXPECT_EQ(preview->mountHead, 7);
    // The id now names an outfit. It replaces the rider and brings its own addons, none in this
    // case; mount 370 stays in the data while flag8 is cleared.
    tab.openOutfitDialog(131, true, false, false);
    // The pointer is fetched again after the call, so that the checks read the data of the second
    // opening.
    preview = session->outfitDialog->selectOutfitDialogData;
    EXPECT_EQ(preview->outfitId, 131);
    EXPECT_EQ(preview->outfitAddons, 0);
    EXPECT_FALSE(preview->flag8);
    EXPECT_EQ(preview->mountId, 370);
}

TEST_F(CharacterInfoPages, CombatFiguresReadTheEnglishWayWhateverTheSystemLocale)
{
    // A default-constructed QLocale takes on the current default, so this remembers what has to be
    // restored.
    const QLocale saved;
    // German formatting would swap the separators and give "1.200.000" and "12,50%".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    pp::CharacterInfoCombatStatistics record;
    record.set_attack_value(1200000);
    record.set_mitigation_percent(12.5);
    record.set_max_blessings(5);
    record.set_active_blessings(2);
    record.set_conversion_percent(15);
    record.set_conversion_damage_type(pp::TYPE_FIRE);
    // The four entries cover a positive value, zero, a type number the client has no name for, and
    // a negative value.
    for (const auto& [type, percent] : { std::pair(pp::TYPE_FIRE, 7), std::pair(pp::TYPE_ICE, 0),
             std::pair(static_cast<pp::EDamageType>(40), 3), std::pair(pp::TYPE_DEATH, -5) }) {
        auto* reduction = record.add_damage_reductions();
        reduction->set_damage_type(type);
        reduction->set_reduction_percent(percent);
    }
    // The provider receives its own copy of the record, so the loop below can change the record
    // and use it again.
    TCombatStatsQmlData stats(std::make_shared<cyclopedia::TCombatPlayerStatisticsProvider>(
        std::make_unique<pp::CharacterInfoCombatStatistics>(record)));
    EXPECT_EQ(stats.attackValueString(), "1,200,000");
    EXPECT_EQ(stats.mitigationPercentString(), "12.50%");
    // The default locale is global to the process. It is put back as soon as the two formatted
    // values have been checked.
    QLocale::setDefault(saved);
    EXPECT_EQ(stats.blessingButtonColor(), "gold");
    EXPECT_TRUE(stats.hasSpecialAttackConversion());
    EXPECT_EQ(stats.specialAttackConversionString(), "15%");
    // The type the client does not know is left out instead of stopping the page.
    QStringList reductions;
    for (QObject* reduction : stats.damageReductions())
        reductions << reduction->property("reductionPercentString").toString();
    // A gain carries a plus sign, zero carries no sign, and a loss keeps its minus.
    EXPECT_EQ(reductions, (QStringList { "+7%", "0%", "-5%" }));

    const struct {
        uint32_t current, maximum;
        const char* colour;
    } blessings[] = { { 0, 0, "green" }, { 5, 5, "green" }, { 0, 5, "grey" } };
    // A maximum of 0 counts as complete, so 0 of 0 is green like 5 of 5, and 0 of 5 is grey. The 2
    // of 5 checked above is the partial case, gold. A mitigation of exactly 0 is shown without
    // decimals.
    for (const auto& row : blessings) {
        record.set_active_blessings(row.current);
        record.set_max_blessings(row.maximum);
        record.set_mitigation_percent(0);
        TCombatStatsQmlData shown(std::make_shared<cyclopedia::TCombatPlayerStatisticsProvider>(
            std::make_unique<pp::CharacterInfoCombatStatistics>(record)));
        EXPECT_EQ(shown.blessingButtonColor(), row.colour) << row.current << "/" << row.maximum;
        EXPECT_EQ(shown.mitigationPercentString(), "0%");
    }
}

TEST_F(CharacterInfoPages, AKillOfAnUnknownKindKeepsItsCode)
{
    cyclopedia::TCharacterInfoKill kill;
    kill.unjustifiedStatus = 9;
    kill.description = "<b>Fenwick</b>";
    const TKillQmlData shown(kill);
    // Status 9 has no text of its own and falls back to the unknown one, while the number remains
    // readable. Status 2 below is a known kind.
    EXPECT_TRUE(shown.unjustified().startsWith("dummy_unknown"));
    EXPECT_EQ(shown.unjustifiedCode(), 9);
    kill.unjustifiedStatus = 2;
    EXPECT_TRUE(TKillQmlData(kill).unjustified().startsWith("charinfo_kill_guildwar"));
}

TEST_F(CharacterInfoPages, StorePurchasesShowBoostTimesAsHoursAndMinutes)
{
    pp::CharacterInfoStorePurchases record;
    // 25 * 3600 + 61 seconds are 25 hours, 1 minute and 1 second. The text "25:01" drops the odd
    // second and does not wrap the hours at 24; the 100 hours on the next line need three digits.
    record.set_daily_reward_xp_boost_remaining_seconds(25 * 3600 + 61);
    record.set_store_xp_boost_remaining_seconds(100 * 3600);
    auto* item = record.add_house_items();
    item->set_type_id(3120);
    item->set_name("brass lantern");
    item->set_count(2);
    TStorePurchasesQmlData purchases(std::make_shared<cyclopedia::TStorePurchasesStorage>(record));
    EXPECT_EQ(purchases.remainingStoreXpBoost(), "100:00");
    EXPECT_EQ(purchases.remainingDailyRewardXpBoost(), "25:01");
    EXPECT_TRUE(purchases.hirelingJobs().isEmpty());
    auto* houseItems = static_cast<THouseItemModel*>(purchases.houseItems());
    QAbstractItemModelTester tester(houseItems, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(column(*houseItems, THouseItemModel::AppearanceTypeIDRole), (QStringList { "3120" }));
    EXPECT_EQ(static_cast<QAbstractItemModel*>(purchases.storeBlessings())->rowCount(), 0);

    // An empty record still gives a complete time with both parts padded to two digits.
    TStorePurchasesQmlData none(
        std::make_shared<cyclopedia::TStorePurchasesStorage>(pp::CharacterInfoStorePurchases()));
    EXPECT_EQ(none.remainingStoreXpBoost(), "00:00");
}

} // namespace
} // namespace quarn::gamewindow::tests
