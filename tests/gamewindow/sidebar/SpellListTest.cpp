// The spell list widget: the rows' texts, the filter and sort for the character, whether a spell can be cast,
// the switches kept in the character's sidebar options, and the filter menu.
#include "config/TSidebarOptions.h"
#include "game/TPlayerData.h"
#include "game/TSpellInfoStorage.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/records/TSpellListDataModel.h"
#include "gamewindow/records/TSpellListDataModelSortFilterProxy.h"
#include "gamewindow/sidebar/TSpellListWidgetController.h"
#include "protobuf/protocol_enums.pb.h"
#include "shared/TextFormatters.h"
#include "support/TIdTranslator.h"

#include "BattleListTestSupport.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

using namespace quarn;
using namespace quarn::gamewindow;
using Proxy = TSpellListDataModelSortFilterProxy;
using Model = TSpellListDataModel;

namespace {

// A spell table of its own, for the texts the program's table has no example of.
class TInventedSpellStorage : public game::TSpellInfoStorage {
public:
    // Takes the spells by value so that each can be moved into the table. Tests rely on the rows
    // coming back in ascending id and number their spells in that order.
    explicit TInventedSpellStorage(std::vector<game::TSpellInfo> spells)
    {
        for (game::TSpellInfo& spell : spells)
            m_table.emplace(spell.enumId, std::move(spell));
    }
    // Returns a copy, or nullopt for an id the table does not hold.
    std::optional<game::TSpellInfo> findSpellInfo(uint16_t spellId) const override
    {
        const auto row = m_table.find(spellId);
        return row == m_table.end() ? std::nullopt : std::optional<game::TSpellInfo>(row->second);
    }
    int getSpellCount() const override { return static_cast<int>(m_table.size()); }
    // The iterators are given the address of the empty modification set, so the spells appear
    // exactly as they were built. They point into this object and must not outlive it.
    game::TSpellInfoIterator begin() const override { return { &m_none, m_table.begin() }; }
    game::TSpellInfoIterator end() const override { return { &m_none, m_table.end() }; }

private:
    game::TSpellTable m_table;
    game::TSpellDataModifications m_none;
};

// Fills what the vocation, group and cooldown texts need. Type, damage type and premium flag keep
// their defaults, and a test that needs others sets them on the returned spell.
game::TSpellInfo inventedSpell(uint16_t id, const char* name, std::set<uint8_t> vocations, game::ESpellGroup primary,
    game::ESpellGroup secondary, int64_t cooldown, int64_t primaryCooldown, int64_t secondaryCooldown)
{
    game::TSpellInfo spell;
    spell.enumId = id;
    spell.name = QString::fromLatin1(name);
    spell.allowedVocations = std::move(vocations);
    spell.groupPrimary = primary;
    spell.groupSecondary = secondary;
    spell.cooldown = cooldown;
    spell.cooldownPrimaryGroup = primaryCooldown;
    spell.cooldownSecondaryGroup = secondaryCooldown;
    return spell;
}

// Same lookup the widget's texts use, so expectations hold for whatever the installed translator
// returns.
QString tr(const char* id)
{
    return qtTrId(id);
}

// The program's spell table, read as the widget reads it.
std::vector<game::TSpellInfo> tableSpells(const game::TSpellInfoStorage& spells)
{
    std::vector<game::TSpellInfo> all;
    // Walks the storage's iterator instead of asking for ids one by one. The result has the order
    // of the model's rows and includes server modifications in force at the time of the call.
    for (auto spell = spells.begin(); spell != spells.end(); ++spell)
        all.push_back(*spell);
    return all;
}

// Session with a plain player who starts out knowing no spells, which the filter tests use as
// their empty case.
class TSpellListSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return playerData; }
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
};

// The names of the proxy's rows, top to bottom.
QStringList rowNames(const QAbstractItemModel& model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names << model.index(row, 0).data(Model::NameRole).toString();
    return names;
}

// Being a set, the result says which spells are listed but not in what order. The sorting has a
// check of its own that uses rowNames().
std::set<uint16_t> rowIds(const QAbstractItemModel& model)
{
    std::set<uint16_t> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.insert(static_cast<uint16_t>(model.index(row, 0).data(Model::EnumIdRole).toUInt()));
    return ids;
}

// Model and proxy tests run on the program's own spell table and compute their expectations from
// it, so they keep working when spells are added or changed.
class SpellListTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    // Applies the character's changes now instead of on the next turn of the event loop.
    void settle(const std::shared_ptr<game::TPlayerData>& playerData)
    {
        // The spy has to exist before the signal fires. Call this straight after changing the
        // player, while the announcement is still pending; with nothing pending it waits a second
        // and fails.
        QSignalSpy changed(playerData.get(), &game::TPlayerData::playerDataChanged);
        ASSERT_TRUE(changed.wait(1000));
    }

    testsupport::TIdTranslator translator;
    // Models and proxies are given a plain pointer to this storage. They are locals of the tests,
    // so they are gone before the fixture destroys it.
    game::TSpellInfoStorage spells;
    std::shared_ptr<TSpellListSession> spellSession = std::make_shared<TSpellListSession>();
};

// The numbers run without a gap from 257, one above Qt::UserRole, to 278. Both number and name are
// pinned, since getDataWithRoleName() and QML bindings find a role by its name.
TEST_F(SpellListTest, EveryRoleHasItsNumberAndName)
{
    const std::pair<int, const char*> roles[] = { { 257, "enumId" }, { 258, "name" }, { 259, "formulaRaw" },
        { 260, "parameterHints" }, { 261, "groups" }, { 262, "groupPrimary" }, { 263, "groupSecondary" },
        { 264, "iconUrl" }, { 265, "iconIndex" }, { 266, "goldPrice" }, { 267, "type" }, { 268, "damagetype" },
        { 269, "minimumCasterLevel" }, { 270, "premiumOnly" }, { 271, "allowedVocations" }, { 272, "manaCost" },
        { 273, "soulPointsCost" }, { 274, "cooldowns" }, { 275, "cooldown" }, { 276, "cooldownPrimaryGroup" },
        { 277, "cooldownSecondaryGroup" }, { 278, "castPossible" } };
    Model model(&spells);
    const QHash<int, QByteArray> names = model.roleNames();
    for (const auto& [role, name] : roles)
        EXPECT_EQ(names.value(role), QByteArray(name)) << role;
    // A roleNames() that returned its own names alone would drop Qt's standard ones.
    EXPECT_EQ(names.value(Qt::DisplayRole), QByteArray("display")) << "the inherited roles stay";
}

TEST_F(SpellListTest, RowsAreTheTableInAscendingIdAndOtherRolesOrIndexesAreEmpty)
{
    Model model(&spells);
    // Watches the model for breaches of Qt's model rules during the whole test and aborts at the
    // first one.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const std::vector<game::TSpellInfo> table = tableSpells(spells);
    ASSERT_EQ(model.rowCount(), static_cast<int>(table.size()));
    for (size_t row = 0; row < table.size(); ++row) {
        const QModelIndex index = model.index(static_cast<int>(row));
        EXPECT_EQ(index.data(Model::EnumIdRole).toUInt(), table[row].enumId);
        EXPECT_EQ(index.data(Model::ManaCostRole).toInt(), table[row].manaCost);
        EXPECT_EQ(index.data(Model::MinimumCasterLevelRole).toUInt(), table[row].minimumCasterLevel);
        EXPECT_EQ(index.data(Model::IconIndexRole).toUInt(), table[row].iconIndex);
        // The bare model knows no character and answers true for every spell. The proxy replaces
        // this answer with one for the character.
        EXPECT_EQ(index.data(Model::CastPossibleRole), QVariant(true));
    }
    // The display role has a name but carries no data here, and one past the last role, 279, gives
    // nothing either.
    EXPECT_FALSE(model.index(0).data(Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.index(0).data(Model::CastPossibleRole + 1).isValid());
    // Asking for the row after the last yields an invalid index, so this and the default index
    // below test the same guard in data().
    EXPECT_FALSE(model.data(model.index(static_cast<int>(table.size()), 0), Model::NameRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), Model::NameRole).isValid());

    // A manager given no spell storage still makes a list; it is empty.
    Model withoutStorage(nullptr);
    EXPECT_EQ(withoutStorage.rowCount(), 0);
    EXPECT_FALSE(withoutStorage.index(0).data(Model::NameRole).isValid());
}

// Four spells cover the special words as well as the lists: two vocations, all four, or none, and
// two groups, one, or none. Tests on the program's table could not count on finding each
// combination.
TEST_F(SpellListTest, TextsOfVocationsGroupsAndCooldowns)
{
    using G = game::ESpellGroup;
    // 2000 ms read as 2 seconds and 90000 ms as 1 minute 30 seconds. Having two clearly different
    // lengths shows whether the parts of the cooldown text stand in the right order.
    const QString second2 = tr("time_second_short").arg(2);
    const QString minuteAndHalf = tr("time_minutes_and_seconds_short").arg(1).arg(30);
    const QString zero = tr("time_second_short").arg(0);
    // Vocations are listed by translated name, not by number: { 1, 4 } reads druid, knight. The
    // cooldown text starts with the spell's own time and adds one part per group the spell has, so
    // Glimmerstep without a group shows one part and Mossmend with two groups shows three, the
    // last of them 0.
    struct TCase {
        game::TSpellInfo spell;
        QString vocations;
        QString groups;
        QString cooldowns;
    } cases[] = {
        { inventedSpell(1, "Thornveil", { 1, 3 }, G::SPELL_GROUP_ATTACK, G::SPELL_GROUP_NONE, 2000, 90000, 0),
            tr("knight") + ", " + tr("sorcerer"), tr("spell_attack"), second2 + " / " + minuteAndHalf },
        { inventedSpell(2, "Mossmend", { 1, 4 }, G::SPELL_GROUP_HEALING, G::SPELL_GROUP_FOCUS, 90000, 2000, 0),
            tr("druid") + ", " + tr("knight"), tr("spell_healing") + ", " + tr("spellcooldown_spell_focus"),
            minuteAndHalf + " / " + second2 + " / " + zero },
        { inventedSpell(3, "Glimmerstep", { 1, 2, 3, 4 }, G::SPELL_GROUP_NONE, G::SPELL_GROUP_NONE, 2000, 0, 0),
            tr("all"), tr("none"), second2 },
        { inventedSpell(4, "Hollow Echo", {}, G::SPELL_GROUP_SUPPORT, G::SPELL_GROUP_NONE, 0, 0, 0), tr("none"),
            tr("spell_support"), zero + " / " + zero },
    };
    std::vector<game::TSpellInfo> table;
    for (const TCase& c : cases)
        table.push_back(c.spell);
    TInventedSpellStorage invented(table);
    Model model(&invented);
    ASSERT_EQ(model.rowCount(), 4);
    // Case and row share an index, which holds because the ids 1 to 4 ascend in the order of the
    // cases.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(cases[row].spell.name.toStdString());
        const QModelIndex index = model.index(row);
        EXPECT_EQ(index.data(Model::AllowedVocationsRole).toString(), cases[row].vocations);
        EXPECT_EQ(index.data(Model::GroupsRole).toString(), cases[row].groups);
        EXPECT_EQ(index.data(Model::CooldownsRole).toString(), cases[row].cooldowns);
        EXPECT_EQ(
            index.data(Model::CooldownRole).toString(), ::shared::formatMillisecondsShort(cases[row].spell.cooldown));
    }
    // A spell of no group is never listed, even with unknown spells shown.
    Proxy proxy(&invented);
    // Two spells fall out for different reasons: 3 has no group at all, while 4 is a support spell
    // that no vocation may cast.
    proxy.setShowUnknownSpells(true);
    // Spell 2 stays thanks to its healing group, even though its second group has no switch of its
    // own.
    EXPECT_EQ(rowIds(proxy), (std::set<uint16_t> { 1, 2 }));
}

TEST_F(SpellListTest, TypeDamageTypeAndPremiumTexts)
{
    // One spell gets the three fields set and the other keeps the defaults, so each text is seen
    // in both forms: rune and instant, fire and none, yes and no.
    game::TSpellInfo rune
        = inventedSpell(5, "Emberseed", { 3 }, game::SPELL_GROUP_ATTACK, game::SPELL_GROUP_NONE, 0, 0, 0);
    rune.type = game::SPELL_TYPE_RUNE;
    rune.damagetype = protobuf::protocol::TYPE_FIRE;
    rune.premiumOnly = 1;
    game::TSpellInfo instant
        = inventedSpell(6, "Quietward", { 4 }, game::SPELL_GROUP_SUPPORT, game::SPELL_GROUP_NONE, 0, 0, 0);
    // Ids 5 and 6 put the rune in row 0 and the instant spell in row 1.
    TInventedSpellStorage invented({ rune, instant });
    Model model(&invented);
    EXPECT_EQ(model.index(0).data(Model::TypeRole).toString(), tr("spelllist_spell_type_rune"));
    EXPECT_EQ(model.index(1).data(Model::TypeRole).toString(), tr("spelllist_spell_type_instant"));
    EXPECT_EQ(model.index(0).data(Model::DamageTypeRole).toString(),
        ::shared::getDamageTypeName(protobuf::protocol::TYPE_FIRE));
    EXPECT_EQ(model.index(1).data(Model::DamageTypeRole).toString(), tr("spelllist_label_damage_type_none"));
    EXPECT_EQ(model.index(0).data(Model::PremiumOnlyRole).toString(), tr("yes"));
    EXPECT_EQ(model.index(1).data(Model::PremiumOnlyRole).toString(), tr("no"));
}

// The storage announces the adjustments and the model turns them into one dataChanged for the
// whole list. A reset instead would make views discard their rows and scroll position.
TEST_F(SpellListTest, ServerAdjustmentsRefreshManaAndCooldownWithoutRebuildingTheRows)
{
    Model model(&spells);
    // Copied before the adjustment, so first.manaCost stays the unmodified cost on which both the
    // change and the expectation are based.
    const std::vector<game::TSpellInfo> table = tableSpells(spells);
    const game::TSpellInfo& first = table.front();
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    spells.setSpellDataModifications({ { first.enumId,
        { { protobuf::protocol::SPELL_MODIFICATION_MANA, first.manaCost + 7 },
            { protobuf::protocol::SPELL_MODIFICATION_COOLDOWN_MILLISECONDS, 90000 } } } });
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), model.rowCount() - 1);
    // Just the two roles an adjustment can affect are named, so views need not read the others
    // again.
    EXPECT_EQ(changed.at(0).at(2).value<QVector<int>>(), (QVector<int> { Model::CooldownRole, Model::ManaCostRole }));
    EXPECT_EQ(reset.count(), 0);
    // Checks the values themselves and not just the signal: the raised mana cost, and 90000 ms as
    // 1 minute 30 seconds.
    EXPECT_EQ(model.index(0).data(Model::ManaCostRole).toInt(), first.manaCost + 7);
    EXPECT_EQ(model.index(0).data(Model::CooldownRole).toString(), tr("time_minutes_and_seconds_short").arg(1).arg(30));
}

TEST_F(SpellListTest, WithoutKnownSpellsTheListIsEmptyUntilUnknownSpellsAreShown)
{
    Proxy proxy(&spells);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // This player knows no spell, so the default filter leaves no row.
    proxy.setPlayerData(spellSession);
    EXPECT_EQ(proxy.rowCount(), 0);
    proxy.setShowUnknownSpells(true);
    // The expected list is worked out here from the table: a spell needs attack, healing or
    // support as its first or second group, and at least one vocation that may cast it.
    std::set<uint16_t> listable;
    for (const game::TSpellInfo& spell : tableSpells(spells)) {
        const bool group = spell.groupPrimary == game::SPELL_GROUP_ATTACK
            || spell.groupPrimary == game::SPELL_GROUP_HEALING || spell.groupPrimary == game::SPELL_GROUP_SUPPORT
            || spell.groupSecondary == game::SPELL_GROUP_ATTACK || spell.groupSecondary == game::SPELL_GROUP_HEALING
            || spell.groupSecondary == game::SPELL_GROUP_SUPPORT;
        if (group && !spell.allowedVocations.empty())
            listable.insert(spell.enumId);
    }
    // Guards against an empty table, with which the comparison below would succeed without testing
    // anything.
    ASSERT_FALSE(listable.empty());
    EXPECT_EQ(rowIds(proxy), listable);

    const QStringList names = rowNames(proxy);
    // Comparing neighbours is enough to prove the order, and equal names are allowed.
    for (int row = 1; row < names.size(); ++row)
        EXPECT_LE(names[row - 1].toLower(), names[row].toLower()) << "sorted by lowered name";
}

// Switches are added one after another on the same proxy, so each step must narrow the previous
// list. Vocation 3 is the sorcerer and 4 the druid.
TEST_F(SpellListTest, TheCharactersVocationLevelAndKnownSpellsNarrowTheListAndDecideCasting)
{
    const std::vector<game::TSpellInfo> table = tableSpells(spells);
    // A sorcerer of level 20 who knows every spell a sorcerer or druid may cast, whatever its level.
    auto& player = *spellSession->playerData;
    std::set<uint16_t> known;
    for (const game::TSpellInfo& spell : table) {
        // Knowing druid spells too gives the vocation switch something to remove, and ignoring the
        // level does the same for the level switch.
        if (spell.allowedVocations.count(3) || spell.allowedVocations.count(4)) {
            player.addKnownSpell(spell.enumId);
            known.insert(spell.enumId);
        }
    }
    player.setVocation(3);
    player.setLevel(20);
    Proxy proxy(&spells);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.setPlayerData(spellSession);

    // Builds the expected ids for the current step: known spells with a listable first group that
    // also meet the extra condition. The captured set of known spells is final by the time it is
    // called.
    const auto listed = [&](const std::function<bool(const game::TSpellInfo&)>& extra) {
        std::set<uint16_t> ids;
        for (const game::TSpellInfo& spell : table) {
            // Relies on attack, healing and support being consecutive enum values.
            const bool group
                = spell.groupPrimary >= game::SPELL_GROUP_ATTACK && spell.groupPrimary <= game::SPELL_GROUP_SUPPORT;
            if (known.count(spell.enumId) && group && extra(spell))
                ids.insert(spell.enumId);
        }
        return ids;
    };
    EXPECT_EQ(rowIds(proxy), listed([](const game::TSpellInfo&) { return true; }));

    // Removes the spells that druids alone can cast. The character knows them, but they do not
    // belong to vocation 3.
    proxy.setFlag(Proxy::OnlyCurrentVocation, true);
    const std::set<uint16_t> sorcererSpells
        = listed([](const game::TSpellInfo& s) { return s.allowedVocations.count(3) > 0; });
    EXPECT_EQ(rowIds(proxy), sorcererSpells);
    proxy.setFlag(Proxy::OnlyCurrentLevel, true);
    // The limit is inclusive: a spell with a minimum level of exactly 20 is listed and can be
    // cast.
    const std::set<uint16_t> castable = listed(
        [](const game::TSpellInfo& s) { return s.allowedVocations.count(3) > 0 && s.minimumCasterLevel <= 20; });
    EXPECT_EQ(rowIds(proxy), castable);
    ASSERT_LT(castable.size(), sorcererSpells.size()) << "the table has sorcerer spells above level 20";

    // With the level switch off the spells above level 20 are listed again, so the loop meets both
    // answers of the cast role.
    proxy.setFlag(Proxy::OnlyCurrentLevel, false);
    for (int row = 0; row < proxy.rowCount(); ++row) {
        const QModelIndex index = proxy.index(row, 0);
        const auto id = static_cast<uint16_t>(index.data(Model::EnumIdRole).toUInt());
        // Being listed and being castable are separate: the row stays in the list and the role
        // alone says that the level is too low.
        EXPECT_EQ(index.data(Model::CastPossibleRole).toBool(), castable.count(id) > 0) << id;
    }
    // The proxy answers the cast role itself, so it needs its own guard for an index past the last
    // row.
    EXPECT_FALSE(proxy.data(proxy.index(proxy.rowCount(), 0), Model::CastPossibleRole).isValid());

    // The character levels up: the list follows on the next turn of the event loop.
    proxy.setFlag(Proxy::OnlyCurrentLevel, true);
    // High enough for every sorcerer spell, so the level switch, though still on, no longer
    // removes anything.
    player.setLevel(2000);
    settle(spellSession->playerData);
    EXPECT_EQ(rowIds(proxy), sorcererSpells);

    // The session ends: nothing is known any more.
    proxy.setPlayerData(nullptr);
    // The known spells came from the player. With none bound the set is empty, and since unknown
    // spells are hidden the whole list goes.
    EXPECT_EQ(proxy.rowCount(), 0);
}

// Expectations are the unfiltered ids reduced by a predicate per case, so the test states what a
// set of switches means without naming spells.
TEST_F(SpellListTest, VocationGroupAndAccountSwitches)
{
    const std::vector<game::TSpellInfo> table = tableSpells(spells);
    Proxy proxy(&spells);
    proxy.setShowUnknownSpells(true);
    // The reference list, with unknown spells shown and the other switches at their defaults.
    const std::set<uint16_t> all = rowIds(proxy);
    // The switches to turn off and the condition a spell must still meet. One matching vocation or
    // group is enough: with druids alone left on, a spell shared by druids and knights stays, and
    // a healing spell stays whether healing is its first or second group.
    struct TCase {
        std::vector<Proxy::EFlag> off;
        std::function<bool(const game::TSpellInfo&)> stays;
    } cases[] = {
        { { Proxy::ShowDruidSpells, Proxy::ShowKnightSpells, Proxy::ShowPaladinSpells, Proxy::ShowSorcererSpells },
            [](const game::TSpellInfo&) { return false; } },
        { { Proxy::ShowKnightSpells, Proxy::ShowPaladinSpells, Proxy::ShowSorcererSpells },
            [](const game::TSpellInfo& s) { return s.allowedVocations.count(4) > 0; } },
        { { Proxy::ShowAttackGroup, Proxy::ShowSupportGroup },
            [](const game::TSpellInfo& s) {
                return s.groupPrimary == game::SPELL_GROUP_HEALING || s.groupSecondary == game::SPELL_GROUP_HEALING;
            } },
        { { Proxy::ShowPremiumSpells }, [](const game::TSpellInfo& s) { return !s.premiumOnly; } },
        { { Proxy::ShowFreeSpells }, [](const game::TSpellInfo& s) { return s.premiumOnly != 0; } },
    };
    for (const TCase& c : cases) {
        // A new proxy per case, so switches turned off for one case cannot affect the next.
        Proxy narrowed(&spells);
        narrowed.setShowUnknownSpells(true);
        // Created after unknown spells were switched on, so that change is not part of the count.
        QSignalSpy config(&narrowed, &Proxy::configChanged);
        for (Proxy::EFlag flag : c.off)
            narrowed.setFlag(flag, false);
        // One announcement per switch that really changed. The widget saves on this signal, so a
        // surplus one would mean a needless save.
        EXPECT_EQ(config.count(), static_cast<int>(c.off.size()));
        std::set<uint16_t> expected;
        for (const game::TSpellInfo& spell : table)
            if (all.count(spell.enumId) && c.stays(spell))
                expected.insert(spell.enumId);
        EXPECT_EQ(rowIds(narrowed), expected);
        // Each case has to remove at least one spell from the full list; otherwise a switch
        // without effect would pass unnoticed.
        ASSERT_LT(expected.size(), all.size());
        // Setting a switch to the value it has changes nothing.
        narrowed.setFlag(c.off.front(), false);
        EXPECT_EQ(config.count(), static_cast<int>(c.off.size()));
    }
}

// Every answer is a string, even for a number like the mana cost. An unknown role name or a row
// past the end gives an empty string and not an invalid value, so the caller needs no special
// case.
TEST_F(SpellListTest, DetailsAreReadByRoleNameAsText)
{
    Proxy proxy(&spells);
    proxy.setShowUnknownSpells(true);
    // Row 1 is read below, so at least two rows are needed.
    ASSERT_GT(proxy.rowCount(), 1);
    const QModelIndex second = proxy.index(1, 0);
    EXPECT_EQ(proxy.getDataWithRoleName(1, "name"), QVariant(second.data(Model::NameRole).toString()));
    EXPECT_EQ(proxy.getDataWithRoleName(1, "manaCost"), QVariant(second.data(Model::ManaCostRole).toString()));
    EXPECT_EQ(proxy.getDataWithRoleName(1, "noSuchRole"), QVariant(QString()));
    EXPECT_EQ(proxy.getDataWithRoleName(proxy.rowCount(), "name"), QVariant(QString()));
}

// Adds the widget on top of the list tests. The widget gets the same spell storage, and its
// switches end up in the options of the fixture's session.
class SpellListWidgetTest : public SpellListTest {
protected:
    std::unique_ptr<TSpellListWidgetController> makeWidget()
    {
        return std::make_unique<TSpellListWidgetController>(&spells, window.contentItem(), &engine);
    }

    // Returns a reference to the session's own options, so that setting a record here is what a
    // bound widget reacts to.
    config::TSidebarOptions& options() { return *spellSession->sidebarOptions; }

    // Writes each entry as its caption and "|", with an "x" behind it when checked, and a
    // separator as "-". Reads the shared menu controller, so it shows the menu opened last.
    QStringList menuLines() const
    {
        QStringList lines;
        for (QObject* object : TContextMenuController::instance()->getEntries()) {
            const auto* entry = qobject_cast<TContextMenuEntryItem*>(object);
            lines << (entry->isSeparator() ? QStringLiteral("-")
                                           : entry->getText() + (entry->isChecked() ? "|x" : "|"));
        }
        return lines;
    }

    // Looks an entry up by translation id, comparing the translated text. Returns null if the menu
    // has no such entry, which is why a test asserts on it before emitting.
    TContextMenuEntryItem* menuEntry(const char* id) const
    {
        for (QObject* object : TContextMenuController::instance()->getEntries())
            if (auto* entry = qobject_cast<TContextMenuEntryItem*>(object); entry->getText() == qtTrId(id))
                return entry;
        return nullptr;
    }
};

TEST_F(SpellListWidgetTest, TheItemKnowsItsControllerAndTheControllerItsList)
{
    auto widget = makeWidget();
    ASSERT_NE(widget->widgetQuickItem(), nullptr);
    EXPECT_EQ(widget->widgetQuickItem()->property("widgetController").value<QObject*>(), widget.get());
    // The QML side gets the list as a QVariant. It must be the very proxy the controller changes,
    // or switches would not show in the view.
    EXPECT_EQ(widget->spellListModel().value<QObject*>(), &widget->proxy());
    EXPECT_EQ(widget->gameWindowQuickItem(), window.contentItem());
    // Without dynamic sorting and filtering the rows would not follow later changes in the spell
    // model.
    EXPECT_TRUE(widget->proxy().dynamicSortFilter());
}

// Follows the record in both directions: from the options into the proxy on binding and on a later
// load, and from the proxy back into the options on each switch.
TEST_F(SpellListWidgetTest, AStoredRecordIsAppliedWholeAndChangesAreSavedAtOnce)
{
    config::TSpellListSettings record;
    record.base = { 140, false };
    record.showUnknownSpells = true;
    record.showKnightSpells = false;
    record.showSupportSpellGroup = false;
    record.showFreeSpells = false;
    // Stored before the widget exists, so the switches can only come from reading the record when
    // the session is bound.
    options().setSpellListWidgetOptions(record);

    auto widget = makeWidget();
    widget->setGameSession(spellSession);
    EXPECT_TRUE(widget->proxy().flag(Proxy::ShowUnknownSpells));
    EXPECT_FALSE(widget->proxy().flag(Proxy::ShowKnightSpells));
    EXPECT_FALSE(widget->proxy().flag(Proxy::ShowSupportGroup));
    EXPECT_FALSE(widget->proxy().flag(Proxy::ShowFreeSpells));
    EXPECT_TRUE(widget->proxy().flag(Proxy::ShowDruidSpells));
    EXPECT_FALSE(widget->isMaximized());
    // Each setFlag() announces a change, and a change is saved. If the proxy's half-applied state
    // were written back and then read again, the switches still to come would be lost; the
    // unchanged record proves that this does not happen.
    EXPECT_EQ(options().spellListWidgetOptions(), record)
        << "every stored switch applied, although each saved on the way";

    widget->proxy().setFlag(Proxy::OnlyCurrentLevel, true);
    EXPECT_TRUE(options().spellListWidgetOptions().showOnlyCurrentLevel);
    // A save writes the whole record, so the switches not touched now must keep their stored
    // values.
    EXPECT_FALSE(options().spellListWidgetOptions().showKnightSpells);

    // A record loaded later, for example from the character's file, replaces the switches.
    config::TSpellListSettings loaded;
    // The rest of this record is at its defaults, so applying it must also undo earlier switches:
    // the level filter goes off and knights come back.
    loaded.showOnlyCurrentVocation = true;
    options().setSpellListWidgetOptions(loaded);
    EXPECT_TRUE(widget->proxy().flag(Proxy::OnlyCurrentVocation));
    EXPECT_FALSE(widget->proxy().flag(Proxy::OnlyCurrentLevel));
    EXPECT_TRUE(widget->proxy().flag(Proxy::ShowKnightSpells));

    // Without a session nothing is stored.
    widget->setGameSession(nullptr);
    // The proxy still accepts the switch, but the record of the character who left must not
    // change.
    widget->proxy().setFlag(Proxy::ShowPaladinSpells, false);
    EXPECT_TRUE(options().spellListWidgetOptions().showPaladinSpells);
}

TEST_F(SpellListWidgetTest, TheSwitchesAndSizeComeBackAfterTheCharactersFileIsSavedAndLoaded)
{
    // The later save takes no id and writes for the character loaded here.
    spellSession->configuration->loadCharacterConfiguration(41);
    auto widget = makeWidget();
    widget->setGameSession(spellSession);
    // A height of 160 and not maximized; both parts must survive the file along with the switches.
    widget->setInitialContentHeightAndMaximized(160, false);
    widget->proxy().setFlag(Proxy::ShowPaladinSpells, false);
    widget->proxy().setFlag(Proxy::OnlyCurrentLevel, true);
    // Copied before saving, so the loaded record is compared with a fixed state.
    const config::TSpellListSettings saved = options().spellListWidgetOptions();
    ASSERT_EQ(saved.base, (config::TSidebarWidgetBase { 160, false }));
    spellSession->configuration->saveCharacterConfiguration();

    // The same character's file read by another session.
    auto later = std::make_shared<TSpellListSession>();
    // Shares nothing with the first session but the directory and has its own options object, so
    // matching settings prove that they went through the file.
    later->configuration = std::make_shared<config::TCharacterConfigurationManager>(
        std::make_shared<quarn::shared::TQuarnFileSystemHelper>(
            QDir(spellSession->directory.path()), std::make_shared<::shared::TFileSystemHelper>()),
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, later->sidebarOptions, nullptr,
        nullptr, nullptr, nullptr);
    later->configuration->loadCharacterConfiguration(41);
    EXPECT_EQ(later->sidebarOptions->spellListWidgetOptions(), saved);
    // The second widget starts from defaults, so the switches and the size below come from the
    // loaded options alone.
    auto reopened = makeWidget();
    reopened->setGameSession(later);
    EXPECT_FALSE(reopened->proxy().flag(Proxy::ShowPaladinSpells));
    EXPECT_TRUE(reopened->proxy().flag(Proxy::OnlyCurrentLevel));
    EXPECT_FALSE(reopened->isMaximized());
    EXPECT_EQ(reopened->maximizedContentHeight(), 160);
}

// The caption list fixes the order as well as the check marks, including the two summary entries
// whose mark depends on several switches.
TEST_F(SpellListWidgetTest, TheMenuShowsTheSwitchesAndAllVocationsSwitchesFourAtOnce)
{
    auto widget = makeWidget();
    widget->setGameSession(spellSession);
    widget->proxy().setShowUnknownSpells(true);
    // One group off clears the mark of the entry for all groups, while all vocations stays marked
    // because its four switches are still on.
    widget->proxy().setFlag(Proxy::ShowHealingGroup, false);
    widget->onShowContextMenu();
    const QStringList expected = { tr("spelllist_only_current_vocation") + "|",
        tr("spelllist_only_current_level") + "|", tr("spelllist_show_only_known_spells") + "|", "-", tr("druid") + "|x",
        tr("knight") + "|x", tr("paladin") + "|x", tr("sorcerer") + "|x", tr("spelllist_all_vocations") + "|x", "-",
        tr("spell_attack") + "|x", tr("spell_healing") + "|", tr("spell_support") + "|x",
        tr("spelllist_all_spell_groups") + "|", "-", tr("spelllist_premium_only") + "|x",
        tr("spelllist_free_account") + "|x" };
    EXPECT_EQ(menuLines(), expected);

    // Attached after the setup, so the count covers the menu entry alone.
    QSignalSpy config(&widget->proxy(), &Proxy::configChanged);
    ASSERT_NE(menuEntry("spelllist_all_vocations"), nullptr);
    // One click must reach all four vocation switches, giving four change signals. With no
    // vocation left no spell can match, so the list is empty although unknown spells are shown.
    emit menuEntry("spelllist_all_vocations")->toggled(false);
    EXPECT_EQ(config.count(), 4);
    EXPECT_EQ(widget->proxy().rowCount(), 0);
    const config::TSpellListSettings& stored = options().spellListWidgetOptions();
    EXPECT_FALSE(
        stored.showDruidSpells || stored.showKnightSpells || stored.showPaladinSpells || stored.showSorcererSpells);

    // This entry has the opposite sense of the proxy's switch: checking "only known" turns unknown
    // spells off.
    emit menuEntry("spelllist_show_only_known_spells")->toggled(true);
    EXPECT_FALSE(widget->proxy().showUnknownSpells());
    // Checking the summary entry turns the healing group back on, the one group switched off
    // above, and the stored record follows.
    emit menuEntry("spelllist_all_spell_groups")->toggled(true);
    EXPECT_TRUE(options().spellListWidgetOptions().showHealingSpellGroup);
}

} // namespace
