/*
 * Sets up a small scene with a player and other creatures and checks what the HUD provider reports
 * about them: who is listed, which bars and marks are filled in, lightness, cover and position.
 * SetUp turns on the HUD options, centres the view on the player and creates the provider last,
 * and addCreature puts a creature both into the creature storage and on a map field. The first
 * four tests change options or data and then read infosById, which lets pending option changes
 * arrive first; the last two call the provider directly.
 */
#include "SceneTestSupport.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "creatures/TCreature.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "game/TPlayerData.h"
#include "renderer/TCreatureHUDRenderProvider.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace quarn::renderer::tests {

using config::EClientOption;
using creatures::TCreature;

namespace {

// SetUp turns these on together and the option cases turn them off together, so an option missing
// here would carry its value over from one case to the next.
const std::vector<EClientOption> hudBoolOptions { EClientOption::PlayerHudEnabled, EClientOption::PlayerShowName,
    EClientOption::PlayerHudShowBars, EClientOption::PlayerHudShowArcs, EClientOption::PlayerShowHealth,
    EClientOption::PlayerShowMana, EClientOption::PlayerShowMarks, EClientOption::CreatureHudEnabled,
    EClientOption::CreatureShowName, EClientOption::CreatureShowHealth, EClientOption::CreatureShowMarks,
    EClientOption::CreatureShowNpcIcon };

} // namespace

// The player at the centre of the view and the other creatures around, on the ground floor.
class TCreatureHUDProviderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto option : hudBoolOptions)
            scene.options->setBoolOption(option, true);
        scene.viewport->setCenterField({ 109, 105, 7 });
        // 50 of 200 hit points are 25 percent, while the creature itself is given 40, so a test
        // can tell which of the two a health bar was taken from.
        playerData->setMaxHitPoints(200);
        playerData->setHitPoints(50);
        playerData->setMaxMana(300);
        playerData->setMana(300);
        player = addCreature(1, { 109, 105, 7 });
        player->markAsPlayer();
        scene.creatures->setPlayerId(1);
        provider = std::make_unique<TCreatureHUDRenderProvider>(
            scene.storage, scene.creatures, scene.viewport, scene.provider, playerData, scene.options);
    }

    std::shared_ptr<TCreature> addCreature(uint32_t id, const worldmap::TWorldMapCoordinate& field,
        uint8_t type = TCreature::CreatureTypePlayer, uint16_t outfitId = 6)
    {
        auto creature = TCreature::create();
        creature->setId(id);
        creature->setCreatureType(type);
        creature->setHealthPercent(40);
        creature->setPosition(field);
        // Instances refer to their type, which must outlive them.
        outfitTypes.push_back(appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OUTFIT, outfitId));
        creature->setOutfitInstance(std::make_shared<TSceneOutfit>(outfitTypes.back(), picture(2)));
        scene.creatures->addCreature(creature);
        scene.place(field, { ground(), creature->getPlaceholder() });
        return creature;
    }

    std::shared_ptr<TSceneObject> ground()
    {
        return std::make_shared<TSceneObject>(
            groundType, std::vector<std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo>> { picture(1) });
    }

    std::map<uint32_t, TCreatureHUDInfo> infosById()
    {
        // The options announce their changes in the next event-loop turn.
        QCoreApplication::processEvents();
        std::map<uint32_t, TCreatureHUDInfo> byId;
        for (const auto& info : provider->getCreatureHUDInfos())
            byId.emplace(info.creatureId, info);
        return byId;
    }

    // Growing a deque at its end leaves references to its elements valid, where a vector could
    // move them and break the instances that refer to them. Declared ahead of the scene, it is
    // also destroyed after it.
    std::deque<appearances::TAppearanceType> outfitTypes;
    TSceneSession scene;
    appearances::TAppearanceType groundType = sceneType(1, [](appearances::TAppearanceType& t) { t.isGround = true; });
    std::shared_ptr<game::TPlayerData> playerData = std::make_shared<game::TPlayerData>();
    std::shared_ptr<TCreature> player;
    std::unique_ptr<TCreatureHUDRenderProvider> provider;
};

TEST_F(TCreatureHUDProviderTest, OptionsDecideWhoGetsADisplay)
{
    addCreature(2, { 111, 105, 7 }, TCreature::CreatureTypeMonster);
    struct TOptionCase {
        const char* name;
        std::vector<EClientOption> enabled;
        bool playerShown;
        bool monsterShown;
    };
    // With the player switch on, the name, mana or marks option is enough for a display, but arcs
    // and bars are not. The monster likewise needs its own switch and one of its own options;
    // either without the other gives nothing, and neither group of options affects the other's
    // creature.
    const std::vector<TOptionCase> cases {
        { "arcs alone",
            { EClientOption::PlayerHudEnabled, EClientOption::PlayerHudShowArcs, EClientOption::PlayerHudShowBars },
            false, false },
        { "player name", { EClientOption::PlayerHudEnabled, EClientOption::PlayerShowName }, true, false },
        { "player mana", { EClientOption::PlayerHudEnabled, EClientOption::PlayerShowMana }, true, false },
        { "player marks", { EClientOption::PlayerHudEnabled, EClientOption::PlayerShowMarks }, true, false },
        { "player options without the switch", { EClientOption::PlayerShowName, EClientOption::PlayerShowHealth },
            false, false },
        { "creature switch alone", { EClientOption::CreatureHudEnabled }, false, false },
        { "creature health", { EClientOption::CreatureHudEnabled, EClientOption::CreatureShowHealth }, false, true },
        { "npc icon", { EClientOption::CreatureHudEnabled, EClientOption::CreatureShowNpcIcon }, false, true },
        { "creature options without the switch", { EClientOption::CreatureShowName, EClientOption::CreatureShowMarks },
            false, false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto option : hudBoolOptions)
            scene.options->setBoolOption(option, false);
        for (const auto option : c.enabled)
            scene.options->setBoolOption(option, true);
        const auto infos = infosById();
        EXPECT_EQ(infos.count(1), c.playerShown ? 1U : 0U);
        EXPECT_EQ(infos.count(2), c.monsterShown ? 1U : 0U);
    }
}

TEST_F(TCreatureHUDProviderTest, WhatEachKindOfCreatureShows)
{
    const auto npc = addCreature(2, { 110, 104, 7 }, TCreature::CreatureTypeNpc);
    npc->setNpcSpeechCategory(3);
    const auto monster = addCreature(3, { 111, 104, 7 }, TCreature::CreatureTypeMonster);
    // These three flags must not reach the display of a monster, where they are expected as 0; its
    // icon is passed on unchanged.
    monster->setGuildFlag(2);
    monster->setPartyFlag(3);
    monster->setPlayerKillerMark(1);
    monster->addIcon({ creatures::TCreatureIcon { 5 }, 0 });
    const auto mySummon = addCreature(4, { 112, 104, 7 }, TCreature::CreatureTypePlayerSummon);
    // Master 1 is the player, which gives summon mark 1; master 77 below is nobody in the scene
    // and gives 2.
    mySummon->setMasterId(1);
    mySummon->setPartyFlag(4);
    mySummon->addIcon({ creatures::TCreatureIcon { 2 }, 1 });
    const auto otherSummon = addCreature(5, { 113, 104, 7 }, TCreature::CreatureTypePlayerSummon);
    otherSummon->setMasterId(77);
    const auto otherPlayer = addCreature(6, { 114, 104, 7 }, TCreature::CreatureTypePlayer);
    otherPlayer->setGuildFlag(2);
    otherPlayer->setPlayerKillerMark(3);
    otherPlayer->addIcon({ creatures::TPlayerIcon { 1 }, 9 });
    player->setPartyFlag(1);
    playerData->setMaxManaShield(100);
    playerData->setManaShield(25);

    auto infos = infosById();
    // Checked before the lookups because operator[] on the map would quietly add a default info
    // for a missing id.
    ASSERT_EQ(infos.size(), 6U);
    EXPECT_TRUE(infos[2].showName);
    EXPECT_FALSE(infos[2].showHealthBar);
    EXPECT_EQ(infos[2].stateFlags.npcSpeechCategory, 3);

    EXPECT_TRUE(infos[3].showHealthBar);
    EXPECT_EQ(infos[3].healthPercent, 40);
    EXPECT_EQ(infos[3].stateFlags.guildFlag, 0);
    EXPECT_EQ(infos[3].stateFlags.partyFlag, 0);
    EXPECT_EQ(infos[3].stateFlags.playerKillerMark, 0);
    EXPECT_EQ(infos[3].stateFlags.otherIcons, monster->getIcons());

    EXPECT_EQ(infos[4].stateFlags.summonMark, 1);
    EXPECT_EQ(infos[4].stateFlags.partyFlag, 4);
    EXPECT_TRUE(infos[4].stateFlags.otherIcons.empty());
    EXPECT_EQ(infos[5].stateFlags.summonMark, 2);

    EXPECT_EQ(infos[6].stateFlags.guildFlag, 2);
    EXPECT_EQ(infos[6].stateFlags.playerKillerMark, 3);
    EXPECT_EQ(infos[6].stateFlags.otherIcons.size(), 1U);
    EXPECT_FALSE(infos[6].isPlayer);

    // The player's own bars come from the player's data, not from the creature.
    const auto& own = infos[1];
    EXPECT_TRUE(own.isPlayer);
    EXPECT_EQ(own.healthPercent, 25);
    EXPECT_EQ(own.manaPercent, 100);
    EXPECT_EQ(own.manaShieldPercent, 25);
    EXPECT_TRUE(own.showManaShieldBar);
    EXPECT_EQ(own.stateFlags.partyFlag, 1);

    // Without marks nothing of them is copied; the arc options reach the player's display.
    scene.options->setBoolOption(EClientOption::CreatureShowMarks, false);
    scene.options->setBoolOption(EClientOption::PlayerShowMarks, false);
    scene.options->setIntOption(EClientOption::PlayerHudArcWidth, 14);
    scene.options->setFloatOption(EClientOption::PlayerHudArcOpacity, 0.25F);
    // The changed options take effect through the event-loop turn inside infosById. The assignment
    // also drops the old entries, so the reference own must not be used after it.
    infos = infosById();
    EXPECT_EQ(infos[1].stateFlags, creatures::TCreatureStateFlags {});
    EXPECT_EQ(infos[3].stateFlags, creatures::TCreatureStateFlags {});
    EXPECT_EQ(infos[4].stateFlags, creatures::TCreatureStateFlags {});
    EXPECT_EQ(infos[6].stateFlags, creatures::TCreatureStateFlags {});
    EXPECT_EQ(infos[1].arcWidth, 14);
    EXPECT_FLOAT_EQ(infos[1].arcOpacity, 0.25F);
}

TEST_F(TCreatureHUDProviderTest, LightnessFollowsTheLightMap)
{
    addCreature(2, { 111, 105, 7 }, TCreature::CreatureTypeMonster);
    scene.options->setBoolOption(EClientOption::LightEffectsEnabled, true);
    scene.options->setFloatOption(EClientOption::LightAmbientLevel, 0.0F);
    scene.options->setRendererIndex(1);
    scene.light->setAmbientLight({ 0, QColor(0, 0, 0) });
    scene.provider->update();
    auto infos = infosById();
    // With black ambient light the player's field still has 102 of 255, or 40 percent, while the
    // monster two fields away has none. Switching the effects off gives both the full 255.
    EXPECT_EQ(infos[1].lightness, 102);
    EXPECT_EQ(infos[2].lightness, 0);

    scene.options->setBoolOption(EClientOption::LightEffectsEnabled, false);
    scene.provider->update();
    infos = infosById();
    EXPECT_EQ(infos[1].lightness, 255);
    EXPECT_EQ(infos[2].lightness, 255);
}

TEST_F(TCreatureHUDProviderTest, GroundBetweenCreatureAndViewerCovers)
{
    const auto under = addCreature(2, { 112, 105, 7 }, TCreature::CreatureTypeMonster);
    // One floor up, the field that covers a creature is shifted by one in x and y: for 112, 105 on
    // floor 7 it is 113, 106 on floor 6. The same sum for the player gives 110, 106, where nothing
    // is placed yet, so the player is not covered.
    scene.place({ 113, 106, 6 }, { ground() });
    EXPECT_TRUE(infosById()[2].covered);
    EXPECT_FALSE(infosById()[1].covered);
    // A roof over the player makes the ground floor the topmost visible one: nothing on it is covered.
    scene.place({ 110, 106, 6 }, { ground() });
    // The ground above the creature is still in place; the field placed over the player alone
    // changes the answer from covered to not covered.
    EXPECT_FALSE(infosById()[2].covered);
}

TEST_F(TCreatureHUDProviderTest, ThePlayerKeepsItsDisplayOffTheMap)
{
    // The player's creature stays at 109, 105 and the view alone moves away; with no other
    // creature added, the one info left has to be the player's.
    scene.viewport->setCenterField({ 150, 150, 7 });
    const auto infos = provider->getCreatureHUDInfos();
    ASSERT_EQ(infos.size(), 1U);
    EXPECT_EQ(infos[0].creatureId, 1U);
}

TEST_F(TCreatureHUDProviderTest, TallOutfitsRaiseTheAnchor)
{
    struct TAnchorCase {
        uint16_t outfitId;
        bool mounted;
        int dx;
        int dy;
    };
    // The shifts are added to the drawn position. Outfit 6 gets none even when mounted; 1102 takes
    // 5 off x and 12 off y, or 17 off y with a mount, while 1173 takes 22 off y with one.
    const std::vector<TAnchorCase> cases { { 6, false, 0, 0 }, { 6, true, 0, 0 }, { 1102, false, -5, -12 },
        { 1102, true, -5, -17 }, { 1103, false, -5, -12 }, { 1173, false, -5, -12 }, { 1173, true, -5, -22 },
        { 1174, true, -5, -22 } };
    // Ids start at 10 to keep clear of the player's 1. The creatures can share a field, since each
    // is passed to the provider by itself.
    uint32_t id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outfitId);
        const auto creature = addCreature(id, { 111, 103, 7 }, TCreature::CreatureTypeMonster, c.outfitId);
        creature->setMounted(c.mounted ? 1 : 0);
        // Read after the mount is set, so that anything the mount does to the drawn position is in
        // the base and the table holds just the extra shift.
        const auto drawn = creature->getDisplacedSubfieldPosition();
        const auto info = provider->createCreatureHUDInfo(*creature, 0);
        EXPECT_EQ(info.position.x, drawn.x + c.dx);
        EXPECT_EQ(info.position.y, drawn.y + c.dy);
        EXPECT_EQ(info.position.z, drawn.z);
        ++id;
    }
}

} // namespace quarn::renderer::tests
