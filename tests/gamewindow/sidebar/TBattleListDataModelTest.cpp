// The shared battle-list rows and one list's filtered and sorted view of them: row-by-row updates with
// their exact roles, every filter on a creature storage that holds every kind of creature, the view
// modes, the sort orders, and the attack cycle's order being the list's order.
#include "gamewindow/sidebar/TBattleListDataModel.h"
#include "gamewindow/sidebar/TBattleListDataModelSortFilterProxy.h"

#include "appearances/ColorTables.h"
#include "appearances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/TObjectOutfitAppearanceInstance.h"
#include "config/OptionFileEnumerations.h"
#include "config/TClientOptions.h"
#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/actions/TBattleListGameActionHandler.h"
#include "worldmap/actions/TBattleListRenderProvider.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace quarn;
using quarn::config::EBattleListSortOrder;
using quarn::config::EBattleListWidgetFilterKey;
using quarn::creatures::TBattleListDrawCommand;
using quarn::creatures::TCreature;
using quarn::gamewindow::TBattleListDataModel;
using quarn::gamewindow::TBattleListDataModelSortFilterProxy;

namespace {

// A model that breaks Qt's rules for signals and indexes stops the test at the point where it
// happens, rather than leaving a warning in the log.
constexpr QAbstractItemModelTester::FailureReportingMode fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;

int order(EBattleListSortOrder value)
{
    // The settings keep sort orders and filters as plain numbers, so the enumerators have to be
    // converted before they go into the vectors.
    return static_cast<int>(value);
}

int filter(EBattleListWidgetFilterKey value)
{
    return static_cast<int>(value);
}

// The plain row that the cases change: full health, in view and without an outfit. Rows differ
// only in their id, so every role reported later comes from the change under test.
TBattleListDrawCommand row(uint32_t id)
{
    TBattleListDrawCommand result;
    result.creatureId = id;
    result.name = QStringLiteral("fen crawler");
    result.healthFraction = 1.0F;
    result.isOnMap = true;
    return result;
}

// Keeps the ids in the order given, sorted or not, because the model has to cope with any order.
std::vector<TBattleListDrawCommand> rows(const std::vector<uint32_t>& ids)
{
    std::vector<TBattleListDrawCommand> result;
    for (const uint32_t id : ids)
        result.push_back(row(id));
    return result;
}

// The row signals of a model in order: "+0-2" rows 0 to 2 inserted, "-1-1" row 1 removed, "~1:259,260" row 1
// changed in those roles; "reset" and layout changes are written down too.
class TModelSignalLog {
public:
    // The handlers hold a pointer to this log and stay connected as long as the model lives, so
    // the model must not change after the log is gone. Connecting after the first rows are in
    // keeps their insertion out of the log.
    explicit TModelSignalLog(QAbstractItemModel& model)
    {
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model,
            [this](const QModelIndex&, int first, int last) { events << QStringLiteral("+%1-%2").arg(first).arg(last); });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model,
            [this](const QModelIndex&, int first, int last) { events << QStringLiteral("-%1-%2").arg(first).arg(last); });
        QObject::connect(&model, &QAbstractItemModel::dataChanged, &model,
            [this](const QModelIndex& from, const QModelIndex& to, const QVector<int>& roles) {
                // An empty role list means to Qt that every role may have changed. It would show
                // here as "~1:" with nothing after the colon, so it cannot pass for an exact list.
                QStringList names;
                for (const int role : roles)
                    names << QString::number(role);
                // The end row is written only when it differs from the first: one row reads
                // "~1:259", a range "~0-2:259".
                events << QStringLiteral("~%1%2:%3")
                              .arg(from.row())
                              .arg(to.row() == from.row() ? QString() : QStringLiteral("-%1").arg(to.row()))
                              .arg(names.join(','));
            });
        QObject::connect(&model, &QAbstractItemModel::modelReset, &model, [this] { events << "reset"; });
    }

    // Reading empties the log, so the next call tells only what happened since.
    QString take()
    {
        const QString text = events.join(' ');
        events.clear();
        return text;
    }

private:
    QStringList events;
};

// Takes the base class, so it reads the shared model and the proxy alike, each in its own row
// order.
QString idsOf(const QAbstractItemModel& model)
{
    QStringList ids;
    for (int r = 0; r < model.rowCount(); ++r)
        ids << QString::number(model.index(r, 0).data(TBattleListDataModel::CreatureIdRole).toUInt());
    return ids.join(' ');
}

TEST(TBattleListDataModel, TakesEachFramesRowsRowByRowWithTheRolesThatChanged)
{
    struct TUpdateCase {
        const char* name;
        std::vector<uint32_t> before;
        std::vector<uint32_t> after;
        // Works on the new rows in the order the case lists them, not in the model's order. With {
        // 5, 3, 4 }, r[0] is creature 5 although the model shows it last.
        std::function<void(std::vector<TBattleListDrawCommand>&)> change;
        const char* signalsExpected;
        const char* idsExpected;
    };
    const auto noChange = [](std::vector<TBattleListDrawCommand>&) {};
    // Row numbers hold at the moment of each signal, and neighbouring rows share one. For { 3, 5,
    // 9 } becoming { 5, 9, 12 }, row 0 goes first, which leaves 5 and 9 on rows 0 and 1, so 12
    // arrives at row 2. The model keeps its rows sorted by creature id whatever order the frame
    // has.
    const TUpdateCase cases[] = {
        { "into an empty model, in any order", {}, { 5, 3, 9 }, noChange, "+0-2", "3 5 9" },
        { "gone, kept and new", { 3, 5, 9 }, { 5, 9, 12 }, noChange, "-0-0 +2-2", "5 9 12" },
        { "new in front and between", { 5, 9 }, { 9, 2, 7, 5 }, noChange, "+0-0 +2-2", "2 5 7 9" },
        { "the same rows", { 3, 5, 9 }, { 9, 5, 3 }, noChange, "", "3 5 9" },
        { "everybody gone", { 3, 5, 9 }, {}, noChange, "-0-2", "" },
        { "health from 100 to 80 percent", { 3, 5, 9 }, { 3, 5, 9 },
            [](auto& r) {
                // Fraction and colour change together, as they would for a real creature, and the
                // row reports both roles in a single signal.
                r[1].healthFraction = 0.8F;
                r[1].healthColour = QColor(96, 192, 96);
            },
            "~1:259,260", "3 5 9" },
        { "becomes a fiendish monster", { 3, 5, 9 }, { 3, 5, 9 }, [](auto& r) { r[2].isFiendish = true; }, "~2:279",
            "3 5 9" },
        { "two changes in two rows and a newcomer", { 3, 5 }, { 5, 3, 4 },
            [](auto& r) {
                // r[0] is creature 5 and r[1] is creature 3. Row 0, creature 3, reports name and
                // selection, then 4 is inserted at row 1, and only then does 5 report its
                // distance, already from row 2.
                r[0].distance = 4;
                r[1].name = "Fen Crawler";
                r[1].isHighlighted = true;
            },
            "~0:258,276 +1-1 ~2:275", "3 4 5" },
        // The image names follow the status record; alone they change no role.
        { "a change no role shows", { 3 }, { 3 }, [](auto& r) { r[0].stateImages = QStringList { "" }; }, "", "3" },
    };
    for (const TUpdateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so that no rows or signals carry over from the one before.
        TBattleListDataModel model;
        QAbstractItemModelTester tester(&model, fatal);
        model.updateDrawCommands(rows(c.before));
        // Created after the first update, so only the signals of the second one are recorded.
        TModelSignalLog log(model);
        std::vector<TBattleListDrawCommand> next = rows(c.after);
        c.change(next);
        // Copied before the call, so that the comparison does not depend on what the call leaves
        // in next.
        const std::vector<TBattleListDrawCommand> expectedRows = next;
        model.updateDrawCommands(next);
        EXPECT_EQ(log.take(), c.signalsExpected);
        EXPECT_EQ(idsOf(model), c.idsExpected);
        for (const TBattleListDrawCommand& expected : expectedRows) {
            const auto& kept = model.getElements();
            // Looked up by id, because the expected rows are in frame order and the model's are in
            // id order.
            const auto found = std::find_if(kept.begin(), kept.end(),
                [&](const TBattleListDrawCommand& r) { return r.creatureId == expected.creatureId; });
            ASSERT_NE(found, kept.end());
            // Compares whole records, including fields that no role reports. In the last case no
            // signal is sent, and yet the new image names must be in the row.
            EXPECT_TRUE(*found == expected) << "the row holds the new record";
        }
    }
}

class BattleListOutfits : public ::testing::Test {
protected:
    // Both types have the id 128 on purpose. A creature that changes from one to the other keeps
    // its outfit id, so only the role that tells an object from an outfit can reveal the change.
    BattleListOutfits()
    {
        disguiseType.id = 128;
        disguiseType.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, appearances::TAppearanceTypeSpritesInfo());
        outfitType.id = 128;
        outfitType.kind = appearances::EAppearanceKind::OUTFIT;
        outfitType.insertFrameGroup(appearances::EFrameGroup::OUTFIT_IDLE, appearances::TAppearanceTypeSpritesInfo());
        outfitType.insertFrameGroup(appearances::EFrameGroup::OUTFIT_MOVING, appearances::TAppearanceTypeSpritesInfo());
    }

    // The look lists head, torso, legs and detail colour, then the first and the second add-on. {
    // 10, 20, 30, 40, true, false } is an outfit with the first add-on only.
    std::shared_ptr<appearances::TOutfitAppearanceInstance> dressed(const appearances::TOutfitConfiguration& look)
    {
        return std::make_shared<appearances::TCustomizableOutfitAppearanceInstance>(
            outfitType, appearances::ECreatureLookDirection::SOUTH, look, start);
    }

    // An object type with the outfit's type id.
    appearances::TAppearanceType disguiseType;
    appearances::TAppearanceType outfitType;
    appearances::TAnimationInfo start;
};

TEST_F(BattleListOutfits, EachFieldHasItsRolesInTheirOrder)
{
    // This base class instance has no colours or add-ons, so a row that gets it differs from a row
    // without an outfit in the outfit id alone.
    const auto plainOutfit = std::make_shared<appearances::TOutfitAppearanceInstance>(
        outfitType, appearances::ECreatureLookDirection::SOUTH, start);
    const auto looks = dressed({ 10, 20, 30, 40, false, false });
    // outfitBefore is set where the change has to start from an existing outfit. The other cases
    // start without one.
    struct TFieldCase {
        const char* field;
        std::shared_ptr<appearances::TOutfitAppearanceInstance> outfitBefore;
        std::function<void(TBattleListDrawCommand&)> change;
        QVector<int> roles;
    };
    // Only what differs is reported. Going from 10, 20, 30, 40 to 10, 21, 30, 41 with both add-ons
    // gives torso 268, detail 270 and the add-ons 271 and 272, but neither head 267 nor legs 269.
    // In the case for every part of the look the second add-on stays off, so 272 is missing there.
    const TFieldCase cases[] = {
        { "creature id", nullptr, [](auto& r) { r.creatureId = 8; }, { 257 } },
        { "name", nullptr, [](auto& r) { r.name = "Fen crawler"; }, { 258 } },
        { "temporarily selected", nullptr, [](auto& r) { r.isHighlighted = true; }, { 276 } },
        { "health", nullptr, [](auto& r) { r.healthFraction = 0.5F; }, { 259, 260 } },
        { "mana", nullptr, [](auto& r) { r.manaFraction = 0.5F; }, { 261 } },
        { "show mana", nullptr, [](auto& r) { r.isPartyPlayer = true; }, { 262 } },
        { "frame colours", nullptr, [](auto& r) { r.frameColours = { QColor(Qt::red) }; }, { 263 } },
        { "status record", nullptr, [](auto& r) { r.stateFlags.guildFlag = 4; }, { 264 } },
        { "outfit type", nullptr, [&](auto& r) { r.outfit = plainOutfit; }, { 265 } },
        { "a disguise of the same type id", plainOutfit,
            [&](auto& r) { r.outfit = std::make_shared<appearances::TObjectOutfitAppearanceInstance>(disguiseType, start); },
            { 266 } },
        { "outfit colours and add-ons", looks, [&](auto& r) { r.outfit = dressed({ 10, 21, 30, 41, true, true }); },
            { 268, 270, 271, 272 } },
        { "every part of the look", looks, [&](auto& r) { r.outfit = dressed({ 1, 2, 3, 4, true, false }); },
            { 267, 268, 269, 270, 271 } },
        { "tutorial marker", nullptr, [](auto& r) { r.extra = 3; }, { 273 } },
        { "becomes-visible order", nullptr, [](auto& r) { r.sequenceNumber = 99; }, { 274 } },
        { "distance", nullptr, [](auto& r) { r.distance = 5; }, { 275 } },
        { "in viewport", nullptr, [](auto& r) { r.isOnMap = false; }, { 277 } },
        { "in shared-experience distance", nullptr, [](auto& r) { r.statusFlag = true; }, { 278 } },
        { "fiendish monster", nullptr, [](auto& r) { r.isFiendish = true; }, { 279 } },
        { "vocation", nullptr, [](auto& r) { r.vocation = 4; }, { 280 } },
        { "several fields, in table order", nullptr,
            [](auto& r) {
                // The fields are set in the reverse order of their roles, so the expected 258,
                // 275, 280 can only come from the table.
                r.vocation = 1;
                r.distance = 2;
                r.name = "Mire Hag";
            },
            { 258, 275, 280 } },
    };
    for (const TFieldCase& c : cases) {
        SCOPED_TRACE(c.field);
        TBattleListDrawCommand before = row(7);
        before.outfit = c.outfitBefore;
        // The copy shares the outfit pointer with before, so a case that leaves the outfit alone
        // cannot report any of its roles.
        TBattleListDrawCommand after = before;
        c.change(after);
        EXPECT_EQ(TBattleListDataModel::changedRoles(before, after), c.roles);
        // Equal records give an empty list, which is what lets an unchanged row pass without a
        // signal.
        EXPECT_TRUE(TBattleListDataModel::changedRoles(before, before).isEmpty());
    }
}

TEST_F(BattleListOutfits, DataShowsEveryFieldAndNothingElse)
{
    TBattleListDataModel model;
    QAbstractItemModelTester tester(&model, fatal);
    // The smaller of the two ids, so this creature is on row 0 and the bare one on row 1.
    TBattleListDrawCommand shown = row(0x40000002);
    shown.name = "Ash Crawler";
    shown.healthFraction = 0.5F;
    shown.healthColour = QColor(192, 192, 0);
    shown.manaFraction = 0.25F;
    shown.isPartyPlayer = true;
    // The view is given the colour names and, on the next line, the image names. Changes are
    // detected on other fields, frameColours and stateFlags, as the cases of the previous test
    // show.
    shown.frameColourNames = QStringList { "#ff0000" };
    shown.stateImages = QStringList { "image://creaturestateflags-guild/3" };
    shown.outfit = dressed({ 10, 20, 30, 40, true, false });
    shown.extra = 6;
    shown.sequenceNumber = 77;
    shown.distance = 3;
    shown.isHighlighted = true;
    shown.statusFlag = true;
    shown.isFiendish = true;
    shown.vocation = 2;
    TBattleListDrawCommand bare = row(0x40000003);
    bare.outfit = nullptr;
    model.updateDrawCommands({ shown, bare });

    const QHash<int, QByteArray> names = model.roleNames();
    // The position in this table stands for the role: the first entry is 257, the last of the 24
    // is 280. An entry added, removed or moved shifts all those after it.
    const std::vector<std::pair<QByteArray, QVariant>> expected {
        { "creatureID", 0x40000002u },
        { "creatureName", "Ash Crawler" },
        { "healthProgressbarPercent", 0.5F },
        { "healthProgressbarColor", QColor(192, 192, 0) },
        { "manaProgressbarPercent", 0.25F },
        { "showMana", true },
        { "frameColorsOuterToInner", QStringList { "#ff0000" } },
        { "statusIcons", QStringList { "image://creaturestateflags-guild/3" } },
        { "creatureOutfitId", 128u },
        { "creatureOutfitIsObject", false },
        { "creatureHeadColor", appearances::getOutfitColor(10) },
        { "creatureTorsoColor", appearances::getOutfitColor(20) },
        { "creatureLegsColor", appearances::getOutfitColor(30) },
        { "creatureDetailColor", appearances::getOutfitColor(40) },
        { "creatureFirstAddOn", 1 },
        { "creatureSecondAddOn", 0 },
        { "tutorialMarkerID", 6 },
        { "creatureBecomesVisibleOrder", 77u },
        { "distanceToPlayer", 3u },
        { "isTemporarySelected", true },
        { "isInViewport", true },
        { "isInSharedXPDistance", true },
        { "isFiendishMonster", true },
        { "playerVocation", 2u },
    };
    // The model adds its names to those of the base class and does not replace them.
    EXPECT_EQ(names.value(Qt::DisplayRole), "display") << "the base class's names stay";
    for (int role = 257; role <= 280; ++role) {
        SCOPED_TRACE(role);
        const auto& [name, value] = expected[static_cast<size_t>(role - 257)];
        EXPECT_EQ(names.value(role), name);
        // The fractions 0.5 and 0.25 are exact in binary, so they can be compared without a
        // tolerance.
        EXPECT_EQ(model.index(0).data(role), value);
    }
    // Without an outfit: type 0, no object, the default colour and no add-ons.
    EXPECT_EQ(model.index(1).data(TBattleListDataModel::CreatureOutfitIdRole).toUInt(), 0u);
    EXPECT_FALSE(model.index(1).data(TBattleListDataModel::CreatureOutfitIsObjectRole).toBool());
    // Black is the default colour of a row without an outfit. It must be a real colour, since the
    // view reads the role for every row.
    EXPECT_EQ(model.index(1).data(TBattleListDataModel::CreatureLegsColorRole).value<QColor>(), QColor(Qt::black));
    EXPECT_EQ(model.index(1).data(TBattleListDataModel::CreatureSecondAddOnRole).toInt(), 0);

    // 256 and 281 lie directly outside the model's roles. They have to give an invalid value, as
    // does the display role, although roleNames() has a name for it.
    EXPECT_FALSE(model.index(0).data(256).isValid());
    EXPECT_FALSE(model.index(0).data(281).isValid());
    EXPECT_FALSE(model.index(0).data(Qt::DisplayRole).isValid());
    // There is no row 2, so the index is invalid and the question does not even reach the model.
    // The next line therefore asks the model directly with an invalid index.
    EXPECT_FALSE(model.index(2).data(TBattleListDataModel::CreatureIdRole).isValid());
    EXPECT_FALSE(model.data(QModelIndex(), TBattleListDataModel::CreatureIdRole).isValid());
}

// A session that only lends its creature storage.
class TBattleListSession : public game::IGameSession {
public:
    std::shared_ptr<creatures::TCreatureStorage> getCreatureStorage() const override { return storage; }
    // Null until the fixture sets it, which it does before the proxy gets the session.
    std::shared_ptr<creatures::TCreatureStorage> storage;
};

// Far from the range that add() hands out, so the player's own id cannot collide with a listed
// creature.
constexpr uint32_t listPlayerId = 0x10000001;

// A storage with every creature type, vocation, skull, guild flag and party flag, each creature named
// after what sets it apart, all within the player's view unless said otherwise.
class BattleListProxyTest : public ::testing::Test {
protected:
    // Creates 28 listed creatures: four types, four vocations, five skulls, five guild flags and
    // ten party flags. Each one has a single property that sets it apart, so a filter that hides
    // too much or too little shows by name.
    BattleListProxyTest()
    {
        storage->setPlayerId(listPlayerId);
        // The player itself is not marked as listed, unlike the creatures from add(), and its name
        // does not occur in the expected lists.
        storage->createCreature(listPlayerId)->setPosition({ 100, 100, 7 });
        // Centred on the player, as the camera keeps it: the volume covers x 91 to 108 and y 93 to 106 of the
        // player's floor.
        viewport->setCenterField({ 100, 100, 7 });
        add("Player", TCreature::CreatureTypePlayer);
        add("Monster", TCreature::CreatureTypeMonster);
        add("Npc", TCreature::CreatureTypeNpc);
        add("Summon", TCreature::CreatureTypePlayerSummon);
        const char* vocations[] = { "Knight", "Paladin", "Sorcerer", "Druid" };
        // Vocations count from 1 and the array from 0, so Knight has vocation 1 and Druid 4.
        for (uint8_t vocation = 1; vocation <= 4; ++vocation)
            add(vocations[vocation - 1], TCreature::CreatureTypePlayer)->setVocation(vocation);
        for (uint8_t mark = 1; mark <= 5; ++mark)
            add(QStringLiteral("Skull%1").arg(mark), TCreature::CreatureTypePlayer)->setPlayerKillerMark(mark);
        for (uint8_t flag = 1; flag <= 5; ++flag)
            add(QStringLiteral("Guild%1").arg(flag), TCreature::CreatureTypePlayer)->setGuildFlag(flag);
        for (uint8_t flag = 1; flag <= 10; ++flag)
            add(QStringLiteral("Party%1").arg(flag), TCreature::CreatureTypePlayer)->setPartyFlag(flag);
        // The storage goes into the session before the session goes to the proxy, so the proxy
        // never sees a session without creatures.
        session->storage = storage;
        proxy.setSourceModel(&model);
        proxy.setDynamicSortFilter(true);
        // A Qt proxy keeps the source order until a sort column is chosen, so without this call
        // the sort orders in the options would have no effect.
        proxy.sort(0, Qt::AscendingOrder);
        proxy.setGameSession(session);
    }

    std::shared_ptr<TCreature> add(const QString& name, uint8_t type)
    {
        // The size already includes the player, so the first creature gets 0x40000101. The ids
        // rise in the order of creation and stay unique as long as nothing is removed from the
        // storage.
        const uint32_t id = 0x40000100 + static_cast<uint32_t>(storage->getCreatures().size());
        auto creature = storage->createCreature(id);
        creature->setName(name);
        creature->setCreatureType(type);
        // Spread over the fields of one row near the player.
        creature->setPosition({ 95 + static_cast<int>(storage->getCreatures().size()) % 10, 101, 7 });
        storage->setCreatureListed(id);
        return creature;
    }

    // Gives null for an unknown name. The callers use the result directly, so they must pass a
    // name the constructor has created.
    std::shared_ptr<TCreature> named(const QString& name) const
    {
        for (const auto& [id, creature] : storage->getCreatures())
            if (creature->getName() == name)
                return creature;
        return nullptr;
    }

    // Changes to the storage or to a creature reach the list only through this call, which fetches
    // all rows anew and hands them to the model.
    void frame() { model.updateDrawCommands(provider.getBattleListRows()); }

    // Starts from new settings each time, so nothing remains of an earlier call. The sort order
    // defaults to age ascending, as it does in a real list.
    void setOptions(bool partyView, const std::vector<int>& filters, const std::vector<int>& sortOrder = { 0 })
    {
        config::TBattleListSettings options;
        options.isPartyView = partyView;
        options.filters = filters;
        options.sortOrder = sortOrder;
        proxy.setOptions(options);
    }

    // The names the list shows, sorted by name so that only the filter shows in the result.
    QString shownNames() const
    {
        QStringList names;
        for (int r = 0; r < proxy.rowCount(); ++r)
            names << proxy.index(r, 0).data(TBattleListDataModel::CreatureNameRole).toString();
        // Sorted by code units, which puts "Party10" between "Party1" and "Party2". The expected
        // texts are written in that order.
        names.sort();
        return names.join(' ');
    }
    // Leaves the names in the order of the proxy's rows, for tests in which the order is the
    // result.
    QString shownInOrder() const
    {
        QStringList names;
        for (int r = 0; r < proxy.rowCount(); ++r)
            names << proxy.index(r, 0).data(TBattleListDataModel::CreatureNameRole).toString();
        return names.join(' ');
    }

    std::shared_ptr<creatures::TCreatureStorage> storage = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<worldmap::TWorldMapViewport> viewport = std::make_shared<worldmap::TWorldMapViewport>();
    // Built from the storage and the viewport above, so it has to be declared after them.
    creatures::TBattleListRenderProvider provider { storage, viewport, std::make_shared<game::TPlayerData>(),
        std::make_shared<config::TClientOptions>() };
    std::shared_ptr<TBattleListSession> session = std::make_shared<TBattleListSession>();
    TBattleListDataModel model;
    // Declared after the model and therefore destroyed before it, so the proxy never outlives its
    // source.
    TBattleListDataModelSortFilterProxy proxy;
    // The testers exist before the constructor's body runs, so they also watch the proxy while it
    // gets its source, its sorting and its session.
    QAbstractItemModelTester modelTester { &model, fatal };
    QAbstractItemModelTester proxyTester { &proxy, fatal };
};

// All 28 names in the order of shownNames(). Tests that count names split this text at the spaces,
// so there must be exactly one between two names.
const QString everybody = "Druid Guild1 Guild2 Guild3 Guild4 Guild5 Knight Monster Npc Paladin Party1 Party10 Party2 "
                          "Party3 Party4 Party5 Party6 Party7 Party8 Party9 Player Skull1 Skull2 Skull3 Skull4 Skull5 "
                          "Sorcerer Summon";

TEST_F(BattleListProxyTest, EachFilterHidesItsCreatures)
{
    // One frame is enough for all cases. Afterwards only the options change, so each case also
    // shows that setOptions filters the existing rows again.
    frame();
    struct TFilterCase {
        EBattleListWidgetFilterKey key;
        const char* shown;
    };
    // Some filters cover less than one might expect. The party filter hides the flags 3 to 10 and
    // leaves 1 and 2, the guild filter hides only the flags 1 and 4, and the filter on players
    // without a skull leaves monsters, NPCs and summons alone. A player's summon counts neither as
    // a player nor as a monster.
    const TFilterCase cases[] = {
        { EBattleListWidgetFilterKey::HIDE_PLAYERS, "Monster Npc Summon" },
        { EBattleListWidgetFilterKey::HIDE_KNIGHTS,
            "Druid Guild1 Guild2 Guild3 Guild4 Guild5 Monster Npc Paladin Party1 Party10 Party2 Party3 Party4 Party5 "
            "Party6 Party7 Party8 Party9 Player Skull1 Skull2 Skull3 Skull4 Skull5 Sorcerer Summon" },
        { EBattleListWidgetFilterKey::HIDE_PALADINS,
            "Druid Guild1 Guild2 Guild3 Guild4 Guild5 Knight Monster Npc Party1 Party10 Party2 Party3 Party4 Party5 "
            "Party6 Party7 Party8 Party9 Player Skull1 Skull2 Skull3 Skull4 Skull5 Sorcerer Summon" },
        { EBattleListWidgetFilterKey::HIDE_DRUIDS,
            "Guild1 Guild2 Guild3 Guild4 Guild5 Knight Monster Npc Paladin Party1 Party10 Party2 Party3 Party4 Party5 "
            "Party6 Party7 Party8 Party9 Player Skull1 Skull2 Skull3 Skull4 Skull5 Sorcerer Summon" },
        { EBattleListWidgetFilterKey::HIDE_SORCERERS,
            "Druid Guild1 Guild2 Guild3 Guild4 Guild5 Knight Monster Npc Paladin Party1 Party10 Party2 Party3 Party4 "
            "Party5 Party6 Party7 Party8 Party9 Player Skull1 Skull2 Skull3 Skull4 Skull5 Summon" },
        { EBattleListWidgetFilterKey::HIDE_NPCS,
            "Druid Guild1 Guild2 Guild3 Guild4 Guild5 Knight Monster Paladin Party1 Party10 Party2 Party3 Party4 "
            "Party5 Party6 Party7 Party8 Party9 Player Skull1 Skull2 Skull3 Skull4 Skull5 Sorcerer Summon" },
        { EBattleListWidgetFilterKey::HIDE_MONSTERS,
            "Druid Guild1 Guild2 Guild3 Guild4 Guild5 Knight Npc Paladin Party1 Party10 Party2 Party3 Party4 Party5 "
            "Party6 Party7 Party8 Party9 Player Skull1 Skull2 Skull3 Skull4 Skull5 Sorcerer Summon" },
        { EBattleListWidgetFilterKey::HIDE_NON_SKULLED_PLAYERS, "Monster Npc Skull1 Skull2 Skull3 Skull4 Skull5 Summon" },
        { EBattleListWidgetFilterKey::HIDE_PARTY_MEMBERS,
            "Druid Guild1 Guild2 Guild3 Guild4 Guild5 Knight Monster Npc Paladin Party1 Party2 Player Skull1 Skull2 "
            "Skull3 Skull4 Skull5 Sorcerer Summon" },
        { EBattleListWidgetFilterKey::HIDE_PLAYER_SUMMONS,
            "Druid Guild1 Guild2 Guild3 Guild4 Guild5 Knight Monster Npc Paladin Party1 Party10 Party2 Party3 Party4 "
            "Party5 Party6 Party7 Party8 Party9 Player Skull1 Skull2 Skull3 Skull4 Skull5 Sorcerer" },
        { EBattleListWidgetFilterKey::HIDE_MEMBERS_OF_OWN_GUILD,
            "Druid Guild2 Guild3 Guild5 Knight Monster Npc Paladin Party1 Party10 Party2 Party3 Party4 Party5 Party6 "
            "Party7 Party8 Party9 Player Skull1 Skull2 Skull3 Skull4 Skull5 Sorcerer Summon" },
    };
    for (const TFilterCase& c : cases) {
        SCOPED_TRACE(filter(c.key));
        setOptions(false, { filter(c.key) });
        // Compared as standard strings, which the test framework prints as readable text when they
        // differ.
        EXPECT_EQ(shownNames().toStdString(), QString(c.shown).toStdString());
    }
    setOptions(false, { 11, -1 });
    EXPECT_EQ(shownNames(), everybody) << "unknown keys hide nothing";
    // Several filters add up: one monster and one NPC disappear, so 26 of the 28 names remain.
    setOptions(false, { filter(EBattleListWidgetFilterKey::HIDE_MONSTERS), filter(EBattleListWidgetFilterKey::HIDE_NPCS) });
    EXPECT_EQ(shownNames().split(' ').size(), everybody.split(' ').size() - 2);
}

TEST_F(BattleListProxyTest, APartyListShowsOnlyThePartyAnywhereTheOthersOnlyWhatIsInView)
{
    // Out of view: a party member on another floor; below, a creature whose row says it left the view.
    named("Party5")->setPosition({ 100, 100, 9 });
    frame();
    setOptions(true, {});
    // Party5 is included although it is out of view. Party1 and Party2 are missing, since those
    // flags do not make a party member.
    EXPECT_EQ(shownNames().toStdString(), QString("Party10 Party3 Party4 Party5 Party6 Party7 Party8 Party9").toStdString());
    setOptions(true, { filter(EBattleListWidgetFilterKey::HIDE_PARTY_MEMBERS) });
    // The filters apply to a party list too: hiding the party members leaves it empty.
    EXPECT_EQ(shownNames().toStdString(), QString("").toStdString());
    setOptions(false, {});
    EXPECT_FALSE(shownNames().split(' ').contains("Party5"));
    // Party6 differs from Party5 only in its flag and its position, so its presence shows that
    // Party5 is missing because of the view.
    EXPECT_TRUE(shownNames().split(' ').contains("Party6"));

    std::vector<TBattleListDrawCommand> next = provider.getBattleListRows();
    // Only the row is changed, while the creature itself still stands in view. The list must go by
    // the row and not work out the view again.
    next.front().isOnMap = false;
    const QString hiddenName = next.front().name;
    model.updateDrawCommands(next);
    EXPECT_FALSE(shownNames().split(' ').contains(hiddenName)) << "out of view whatever the filters";
    // Party5 and the first row are gone, which leaves 26. If the first row were Party5 itself, 27
    // would remain.
    EXPECT_EQ(shownNames().split(' ').size(), everybody.split(' ').size() - 2);
}

TEST_F(BattleListProxyTest, UnknownCreaturesShowEverywhereAndWithoutSessionEverythingShows)
{
    // No creature with this id is in the storage, so its type cannot be looked up and neither the
    // filters nor the party view can decide on it.
    std::vector<TBattleListDrawCommand> next { row(0x40000999) };
    next[0].name = "Stranger";
    // Even the rule that hides what is out of view does not apply to an unknown creature.
    next[0].isOnMap = false;
    model.updateDrawCommands(next);
    for (const bool partyView : { false, true }) {
        setOptions(partyView, { filter(EBattleListWidgetFilterKey::HIDE_PLAYERS), filter(EBattleListWidgetFilterKey::HIDE_MONSTERS) });
        EXPECT_EQ(shownNames().toStdString(), QString("Stranger").toStdString());
    }
    // The new frame does not contain the stranger, so its row goes and the 28 creatures of the
    // storage take its place.
    frame();
    // No creature passes both conditions, being in the party and not being a player, so with a
    // session this list is empty.
    setOptions(true, { filter(EBattleListWidgetFilterKey::HIDE_PLAYERS) });
    // Without a session there is no storage to look creatures up in, so neither the filter nor the
    // party view hides anything.
    proxy.setGameSession(nullptr);
    EXPECT_EQ(shownNames().toStdString(), QString(everybody).toStdString());
    proxy.setGameSession(session);
    // The options were not set again. The proxy kept them while it had no session, and setting the
    // session alone filters the rows anew.
    EXPECT_EQ(shownNames().toStdString(), QString("").toStdString());
}

TEST_F(BattleListProxyTest, SortOrdersInTurnThenTheCreatureId)
{
    struct TSortCase {
        const char* name;
        std::vector<int> sortOrder;
        std::vector<TBattleListDrawCommand> rows;
        const char* expected;
    };
    // The last argument becomes the sequence number, which the orders by age compare: the smaller
    // one became visible earlier.
    const auto make = [](uint32_t id, const char* name, float health, uint32_t visible) {
        TBattleListDrawCommand result = row(id);
        result.name = name;
        result.healthFraction = health;
        result.sequenceNumber = visible;
        return result;
    };
    // The ids are chosen so that falling back on them too early gives a wrong result. In the first
    // case "late" has id 1 and "early" id 2, but their sequence numbers 20 and 10 decide first. In
    // code units B is 66, a is 97 and b is 98, so descending gives "b a B", where a comparison
    // that ignores case would put "a" last. The final tie always goes to the smaller id.
    const TSortCase cases[] = {
        { "same health, the first visible first", { order(EBattleListSortOrder::BY_HITPOINTS_ASCENDING), order(EBattleListSortOrder::BY_AGE_ASCENDING) },
            { make(1, "late", 0.5F, 20), make(2, "early", 0.5F, 10), make(3, "weak", 0.2F, 30) }, "weak early late" },
        { "same health and visible order, the smaller id first", { order(EBattleListSortOrder::BY_HITPOINTS_ASCENDING), order(EBattleListSortOrder::BY_AGE_ASCENDING) },
            { make(9, "second", 0.5F, 10), make(4, "first", 0.5F, 10) }, "first second" },
        { "names in code-unit order, descending", { order(EBattleListSortOrder::BY_NAME_DESCENDING) },
            { make(1, "B", 1.0F, 1), make(2, "a", 1.0F, 2), make(3, "b", 1.0F, 3) }, "b a B" },
        { "no sort order", {}, { make(7, "seven", 0.1F, 1), make(5, "five", 0.9F, 2) }, "five seven" },
        { "unknown orders are skipped", { 99, order(EBattleListSortOrder::BY_AGE_DESCENDING) },
            { make(1, "old", 1.0F, 1), make(2, "young", 1.0F, 2) }, "young old" },
    };
    // These tests are about the order alone, so the session is taken away and no filter or view
    // can hide a row.
    proxy.setGameSession(nullptr);
    for (const TSortCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the order changes, so the rows of a case are inserted into a list that
        // already has its order.
        model.updateDrawCommands({});
        setOptions(false, {}, c.sortOrder);
        model.updateDrawCommands(c.rows);
        EXPECT_EQ(shownInOrder(), c.expected);
    }
}

TEST_F(BattleListProxyTest, AHealthChangeMovesTheRowInAHealthSortedList)
{
    proxy.setGameSession(nullptr);
    // Only one order is given, so equal health falls straight through to the creature id.
    setOptions(false, {}, { order(EBattleListSortOrder::BY_HITPOINTS_ASCENDING) });
    std::vector<TBattleListDrawCommand> next = rows({ 1, 2, 3 });
    next[0].name = "one";
    next[1].name = "two";
    next[2].name = "three";
    model.updateDrawCommands(next);
    // All three have full health, so the ids 1, 2 and 3 decide.
    EXPECT_EQ(shownInOrder(), "one two three");
    next[2].healthFraction = 0.8F;
    model.updateDrawCommands(next);
    // At 0.8 the third creature is the weakest and moves to the front. No options were set in
    // between, so the change of the row alone has to cause the move.
    EXPECT_EQ(shownInOrder(), "three one two");
}

TEST_F(BattleListProxyTest, AttackNextWalksTheOrderTheListShows)
{
    // Ties in every key but the id, and differences in each: the handler's order must be the proxy's.
    int round = 0;
    for (auto& [id, creature] : storage->getCreatures()) {
        // Health runs through 100, 90 and 80 while the names alternate between two spellings, so
        // each combination comes back every six creatures. That gives many ties in both keys, and
        // the names differ only in case.
        creature->setHealthPercent(static_cast<uint8_t>(100 - 10 * (round % 3)));
        creature->setName(round % 2 == 0 ? "Tarn Wight" : "tarn wight");
        ++round;
    }
    // The creatures were changed in the storage, so the model needs a new frame before the two
    // orders can be compared.
    frame();
    // Most lists here do not end with the age, so the remaining ties test whether both sides fall
    // back on the same last key.
    const std::vector<std::vector<int>> sortOrders {
        { order(EBattleListSortOrder::BY_HITPOINTS_ASCENDING), 0 },
        { order(EBattleListSortOrder::BY_NAME_DESCENDING), order(EBattleListSortOrder::BY_DISTANCE_DESCENDING) },
        { order(EBattleListSortOrder::BY_HITPOINTS_DESCENDING), order(EBattleListSortOrder::BY_NAME_ASCENDING) },
        { order(EBattleListSortOrder::BY_AGE_DESCENDING) },
    };
    for (const std::vector<int>& sortOrder : sortOrders) {
        setOptions(false, { filter(EBattleListWidgetFilterKey::HIDE_NPCS) }, sortOrder);
        // Nothing in the storage has changed since the frame above, so these are the same rows the
        // proxy works on.
        std::vector<TBattleListDrawCommand> cycle = provider.getBattleListRows();
        // Filtering and sorting exist twice, once in the proxy for display and once here for the
        // attack cycle. Both get the same options, so a change made to only one of them fails this
        // test.
        gamewindow::TBattleListGameActionHandler::filterDrawCommands(cycle, proxy.options(), *storage);
        gamewindow::TBattleListGameActionHandler::sortDrawCommands(cycle, proxy.options());
        QStringList cycleIds;
        for (const TBattleListDrawCommand& r : cycle)
            cycleIds << QString::number(r.creatureId);
        // Compared by id, because after the renaming above the names no longer tell the creatures
        // apart.
        EXPECT_EQ(cycleIds.join(' '), idsOf(proxy));
    }
}

} // namespace
