// Battle-list rows: which creatures get one, what each row carries, the target frame the
// battle-list options show, and the sequence numbers that sort newcomers.
#include "worldmap/actions/TBattleListRenderProvider.h"

#include "config/TClientOptions.h"
#include "creatures/CreatureMarkColors.h"
#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "worldmap/TWorldMapViewport.h"

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::creatures;

namespace {

// Builds rows from creatures placed around a player at (100, 100, 7) and checks them field by
// field. Each call of getBattleListRows makes a new vector in order of creature id, which is why
// tests can address rows by index. The provider also remembers things between calls: it reuses
// unchanged texts, and it gives creatures that appear after the first build a new sequence number.
// Several tests therefore depend on how many builds have run and on what changed between them.
constexpr uint32_t rowsPlayerId = 0x10000001;

class BattleListRowsTest : public ::testing::Test {
protected:
    BattleListRowsTest()
    {
        storage->setPlayerId(rowsPlayerId);
        player = storage->createCreature(rowsPlayerId);
        player->setPosition({ 100, 100, 7 });
        // Centred on the player, as the camera keeps it: the shown window covers x 93 to 107 and y 95 to 105 of
        // the player's floor.
        viewport->setCenterField({ 100, 100, 7 });
        // The switch is static and shared by all creatures in the process, so a test that changes
        // it would affect the tests after it. The value is kept here for the destructor, which
        // also runs when an assertion ends a test early.
        savedTargetFrame = TCreature::getShowTargetFrame();
    }
    ~BattleListRowsTest() override { TCreature::setShowTargetFrame(savedTargetFrame); }

    // Sets everything a row needs before the creature is marked as listed. Health 50 gives a
    // fraction of 0.5 and counts as alive; a test that wants a dead creature sets it to 0
    // afterwards.
    std::shared_ptr<TCreature> listedCreature(uint32_t id, const worldmap::TWorldMapCoordinate& position)
    {
        auto creature = storage->createCreature(id);
        creature->setName("ash crawler");
        creature->setCreatureType(TCreature::CreatureTypeMonster);
        creature->setHealthPercent(50);
        creature->setPosition(position);
        storage->setCreatureListed(id);
        return creature;
    }

    // The pointer leads into the caller's vector and is valid only as long as that vector lives
    // unchanged. It is null when the creature has no row.
    static const TBattleListDrawCommand* rowOf(const std::vector<TBattleListDrawCommand>& rows, uint32_t id)
    {
        for (const TBattleListDrawCommand& row : rows)
            if (row.creatureId == id)
                return &row;
        return nullptr;
    }

    std::shared_ptr<TCreatureStorage> storage = std::make_shared<TCreatureStorage>();
    std::shared_ptr<worldmap::TWorldMapViewport> viewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    // Built from the three pointers above, which have to be declared first. The player data is not
    // kept by the fixture, as no test here changes it.
    TBattleListRenderProvider provider { storage, viewport, std::make_shared<game::TPlayerData>(), options };
    std::shared_ptr<TCreature> player;
    bool savedTargetFrame = true;
};

TEST_F(BattleListRowsTest, RowsCarryTheCreatureInIdOrder)
{
    // Created before the creature with the smaller id, so the expected order cannot come from the
    // order of creation.
    const auto far = listedCreature(0x40000003, { 97, 104, 7 });
    const auto near = listedCreature(0x40000002, { 101, 99, 7 });
    near->addIcon({ TCreatureIcon { 5 }, 0 });
    near->addIcon({ TPlayerIcon { 2 }, 0 });
    near->setGuildFlag(3);
    near->setManaPercent(20);
    near->setVocation(4);
    // Out of sight, but a member of the player's shared-experience party: listed anywhere.
    const auto partner = storage->createCreature(0x10000004);
    partner->setName("Tova Renn");
    partner->setPosition({ 100, 100, 9 });
    partner->setPartyFlag(3);
    partner->setHealthPercent(100);
    // The dead and unlisted creatures get no row.
    listedCreature(0x40000005, { 100, 101, 7 })->setHealthPercent(0);
    // Stands inside the shown window and lacks only the listed mark, so that mark alone decides.
    storage->createCreature(0x40000006)->setPosition({ 100, 102, 7 });
    storage->setHighlightedCreature(0x40000002);

    const std::vector<TBattleListDrawCommand> rows = provider.getBattleListRows();
    std::vector<uint32_t> ids;
    for (const TBattleListDrawCommand& row : rows)
        ids.push_back(row.creatureId);
    EXPECT_EQ(ids, (std::vector<uint32_t> { 0x10000004, 0x40000002, 0x40000003 }));

    const TBattleListDrawCommand& nearRow = rows[1];
    // The creature is named "ash crawler"; the row carries the name with capitals.
    EXPECT_EQ(nearRow.name, "Ash Crawler");
    EXPECT_FLOAT_EQ(nearRow.healthFraction, 0.5F);
    EXPECT_EQ(nearRow.healthColour, QColor(192, 192, 0));
    EXPECT_FLOAT_EQ(nearRow.manaFraction, 0.2F);
    // The distance is the larger of the two axis offsets. From (100, 100), the field (101, 99)
    // gives 1, and (97, 104) with offsets 3 and 4 gives 4.
    EXPECT_EQ(nearRow.distance, 1);
    EXPECT_TRUE(nearRow.isHighlighted);
    EXPECT_TRUE(nearRow.isFiendish);
    EXPECT_TRUE(nearRow.isOnMap);
    EXPECT_FALSE(nearRow.isPartyPlayer);
    EXPECT_EQ(nearRow.vocation, 4);
    EXPECT_EQ(nearRow.extra, 0);
    EXPECT_EQ(nearRow.stateFlags.guildFlag, 3);
    // Both icons stay in the flags, although only the creature icon gets an image below.
    EXPECT_EQ(nearRow.stateFlags.otherIcons.size(), 2u);
    // Only creature icons make images; then the four strips, empty where the value is 0.
    EXPECT_EQ(nearRow.stateImages,
        (QStringList {
            "image://creaturestateflags-othercreatureicons/4", "", "image://creaturestateflags-guild/2", "", "" }));

    EXPECT_EQ(rows[2].distance, 4);
    EXPECT_FALSE(rows[2].isHighlighted);
    EXPECT_FALSE(rows[2].isFiendish);
    const TBattleListDrawCommand& partnerRow = rows[0];
    EXPECT_EQ(partnerRow.distance, 0) << "floors do not count";
    EXPECT_TRUE(partnerRow.isPartyPlayer);
    EXPECT_FALSE(partnerRow.isOnMap);
    EXPECT_EQ(partnerRow.healthColour, QColor(0, 192, 0));
    // This row has no icon image, so index 2 is the party strip, after the summon and guild
    // strips.
    EXPECT_EQ(partnerRow.stateImages[2], "image://creaturestateflags-party/2");
}

// The rows of a frame take the texts of unchanged frames and state marks from the frame before; a creature whose
// marks or frame changed since gets them anew.
TEST_F(BattleListRowsTest, TheNextBuildKeepsUnchangedTextsAndMakesChangedOnesAnew)
{
    const auto steady = listedCreature(0x40000002, { 101, 99, 7 });
    const auto changing = listedCreature(0x40000003, { 97, 104, 7 });
    steady->setGuildFlag(3);
    // Switched on before the first build, so that the frame appearing in the second build is due
    // to the attack alone.
    options->setBoolOption(config::EClientOption::GameWindowShowTargetFrame, true);
    const std::vector<TBattleListDrawCommand> first = provider.getBattleListRows();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_TRUE(first[1].frameColourNames.isEmpty());

    changing->setGuildFlag(3);
    changing->setPartyFlag(3);
    storage->setAttackedCreature(0x40000003);
    // A move changes the distance from 1 to 2 but no mark, so the texts of this row can be kept.
    steady->setPosition({ 102, 99, 7 });
    const std::vector<TBattleListDrawCommand> next = provider.getBattleListRows();
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0].distance, 2);
    EXPECT_EQ(next[0].stateImages, first[0].stateImages);
    // Equal content would not show this, because a list made anew would be equal too. The check
    // asks whether both lists use the same buffer, which works only while the first rows are still
    // alive and unmodified.
    EXPECT_TRUE(next[0].stateImages.isSharedWith(first[0].stateImages)) << "not made anew";
    EXPECT_EQ(next[1].stateImages,
        (QStringList { "", "image://creaturestateflags-guild/2", "image://creaturestateflags-party/2", "" }));
    EXPECT_EQ(next[1].frameColours, QVector<QColor> { attackTargetMarkColor });
    EXPECT_EQ(next[1].frameColourNames, QStringList { "#ff0000" });

    // And back: the attack ends, the frame goes.
    storage->setAttackedCreature(0);
    // The texts kept from the build before must not outlive the frame: both the colours and their
    // names have to be gone.
    const std::vector<TBattleListDrawCommand> last = provider.getBattleListRows();
    ASSERT_EQ(last.size(), 2u);
    EXPECT_TRUE(last[1].frameColours.isEmpty());
    EXPECT_TRUE(last[1].frameColourNames.isEmpty());
}

// The rows are the creatures the map shows: the 15 x 11 fields around the player, on a floor higher the fields one
// further down and right, which the map draws there. The viewport's extra columns and rows around that window are not
// shown, and a creature standing there has no row.
TEST_F(BattleListRowsTest, RowsAreTheCreaturesOfTheShownWindowOnly)
{
    // On floor 7 the window is x 93 to 107 and y 95 to 105, and each edge is tested with the field
    // just beyond it. On floor 6 it moves by one to x 94 to 108 and y 96 to 106: the two listed
    // cases are its opposite corners. So (93, 100) has a row on floor 7 but not on floor 6.
    const struct {
        worldmap::TWorldMapCoordinate position;
        bool listed;
    } cases[] = {
        { { 93, 100, 7 }, true },
        { { 92, 100, 7 }, false },
        { { 107, 100, 7 }, true },
        { { 108, 100, 7 }, false },
        { { 109, 100, 7 }, false },
        { { 100, 95, 7 }, true },
        { { 100, 94, 7 }, false },
        { { 100, 105, 7 }, true },
        { { 100, 106, 7 }, false },
        { { 100, 107, 7 }, false },
        { { 94, 96, 6 }, true },
        { { 108, 106, 6 }, true },
        { { 93, 100, 6 }, false },
        { { 100, 107, 6 }, false },
    };
    uint32_t id = 0x40000010;
    for (const auto& c : cases)
        listedCreature(++id, c.position);
    const std::vector<TBattleListDrawCommand> rows = provider.getBattleListRows();
    // Both loops have to start from the same number, as the id is the only link between a case and
    // its creature.
    id = 0x40000010;
    for (const auto& c : cases) {
        // The id moves on even when no row is found, which keeps the later cases in step.
        const TBattleListDrawCommand* row = rowOf(rows, ++id);
        EXPECT_EQ(row != nullptr, c.listed) << c.position.x << "," << c.position.y << "," << c.position.z;
        if (row)
            EXPECT_TRUE(row->isOnMap);
    }
}

TEST_F(BattleListRowsTest, NoPlayerCreatureNoRows)
{
    listedCreature(0x40000002, { 101, 99, 7 });
    // The listed creature would have a row otherwise, so the empty result comes from the missing
    // player.
    storage->setPlayerId(0);
    EXPECT_TRUE(provider.getBattleListRows().empty());
}

TEST_F(BattleListRowsTest, EitherTargetOptionShowsTheRedFrameOnlyInTheRows)
{
    const auto target = listedCreature(0x40000002, { 101, 99, 7 });
    storage->setAttackedCreature(0x40000002);
    // Turns the frame off for the map, so a frame in the rows can come only from the two options.
    TCreature::setShowTargetFrame(false);
    struct TFrameCase {
        bool frameOption;
        bool highlightOption;
        bool shown;
    };
    for (const TFrameCase& frame :
        { TFrameCase { false, true, true }, TFrameCase { true, false, true }, TFrameCase { false, false, false } }) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(frame.frameOption).arg(frame.highlightOption).toStdString());
        // Both options are set in every round, so nothing is left over from the round before.
        // Either one is enough for the frame; with both off, even the attacked creature has none.
        options->setBoolOption(config::EClientOption::GameWindowShowTargetFrame, frame.frameOption);
        options->setBoolOption(config::EClientOption::GameWindowShowTargetHighlight, frame.highlightOption);
        const auto rows = provider.getBattleListRows();
        ASSERT_EQ(rows.size(), 1u);
        const QVector<QColor> expected = frame.shown ? QVector<QColor> { attackTargetMarkColor } : QVector<QColor> {};
        EXPECT_EQ(rows[0].frameColours, expected);
        EXPECT_EQ(rows[0].frameColourNames, frame.shown ? QStringList { "#ff0000" } : QStringList {});
        // Building the rows must leave the static switch as it was. If it stayed on, the target
        // would get its frame on the map as well.
        EXPECT_FALSE(TCreature::getShowTargetFrame()) << "the map's own switch is back";
        EXPECT_TRUE(target->getWorldMapFrameColours().empty());
    }
}

TEST_F(BattleListRowsTest, OnlyReturningCreaturesSortAsNew)
{
    const auto first = listedCreature(0x40000002, { 101, 99, 7 });
    const auto second = listedCreature(0x40000003, { 102, 99, 7 });
    // Read after listing and before any build, so a later difference comes from what happens after
    // this point.
    const uint32_t firstNumber = first->getSequenceNumber();
    const uint32_t secondNumber = second->getSequenceNumber();
    provider.getBattleListRows();
    EXPECT_EQ(first->getSequenceNumber(), firstNumber) << "the first build takes everybody as already seen";
    EXPECT_EQ(second->getSequenceNumber(), secondNumber);

    storage->clearCreatureListed(0x40000003);
    // This build gives the provider a frame without the creature, so that it counts as returning
    // when it is listed again.
    provider.getBattleListRows();
    storage->setCreatureListed(0x40000003);
    const auto rows = provider.getBattleListRows();
    EXPECT_EQ(first->getSequenceNumber(), firstNumber) << "staying keeps the number";
    EXPECT_GT(second->getSequenceNumber(), firstNumber);
    EXPECT_GT(second->getSequenceNumber(), secondNumber);
    ASSERT_EQ(rows.size(), 2u);
    // The new number is already in the rows of the same build, so the creature sorts as new
    // without waiting for another one.
    EXPECT_EQ(rows[1].sequenceNumber, second->getSequenceNumber());

    // A newcomer after the first build sorts as new at once.
    const auto third = listedCreature(0x40000004, { 103, 99, 7 });
    // Taken right before the build. The rise below shows that getBattleListRows itself writes to
    // the creature and is not a plain read.
    const uint32_t thirdNumber = third->getSequenceNumber();
    provider.getBattleListRows();
    EXPECT_GT(third->getSequenceNumber(), thirdNumber);
}

TEST_F(BattleListRowsTest, SummonsAreMarkedByTheirMaster)
{
    const auto own = listedCreature(0x40000002, { 101, 99, 7 });
    own->setCreatureType(TCreature::CreatureTypePlayerSummon);
    own->setMasterId(rowsPlayerId);
    const auto foreign = listedCreature(0x40000003, { 102, 99, 7 });
    foreign->setCreatureType(TCreature::CreatureTypePlayerSummon);
    // No creature with this id exists in the storage. The summon still gets a mark, as it is
    // enough that its master is not the player.
    foreign->setMasterId(0x10000077);
    const auto rows = provider.getBattleListRows();
    ASSERT_EQ(rows.size(), 2u);
    // Mark 1 is for the player's own summon and mark 2 for someone else's. The image number is
    // again one less than the mark.
    EXPECT_EQ(rows[0].stateFlags.summonMark, 1);
    EXPECT_EQ(rows[0].stateImages[0], "image://creaturestateflags-summon/0");
    EXPECT_EQ(rows[1].stateFlags.summonMark, 2);
    EXPECT_EQ(rows[1].stateImages[0], "image://creaturestateflags-summon/1");
}

} // namespace
