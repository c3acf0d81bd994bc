// The candidate lists of objects and creatures: entry order, default actions and what each
// kind of place and creature offers.
#include "input/gameplay/TGenericObjectGameActionProvider.h"
#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionMarketBrowse.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionToggleBlackWhitelistStatus.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "input/gameplay/TGenericChatGameActionProvider.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "support/TLogMessageCollector.h"
#include "worldmap/actions/TInspectPlayerGameActionProvider.h"
#include "worldmap/actions/TPartyGameActionProvider.h"

#include <gtest/gtest.h>

using namespace quarn;
using namespace quarn::input;

namespace {

// The storage is told this is the player's own id, so asking for its actions takes the own
// character's path. The ids of the other creatures in these tests differ from it.
constexpr uint32_t providerPlayerId = 0x10000001;
// Serves as the place of objects on the map and as the destination the autowalk test expects back.
const worldmap::TWorldMapCoordinate providerField { 32050, 31700, 7 };

// Keeps the order of the list, so comparing the result with a literal vector checks at once which
// entries exist, how many there are and where each one stands.
std::vector<int32_t> providerTypes(const TGameActionList& actions)
{
    std::vector<int32_t> types;
    for (const auto& action : actions)
        types.push_back(action->getType());
    return types;
}

// The type of the action the smart click wraps, 0 without a smart click.
int32_t smartClickTarget(const TGameActionList& actions)
{
    // Stops at the first smart click. No test expects 0, so a list that lacks its smart click
    // fails the comparison as well.
    for (const auto& action : actions)
        if (const auto smartClick = std::dynamic_pointer_cast<TGameActionSmartClick>(action))
            return smartClick->getDefaultAction()->getType();
    return 0;
}

// Holds one provider together with the storage and the loot list it was built on. Tests change
// those shared objects or the object types, then ask for a fresh list and compare it.
class ObjectProviderTest : public ::testing::Test {
protected:
    ObjectProviderTest()
    {
        // The provider member already exists when this body runs; the id reaches it through the
        // storage they share.
        storage->setPlayerId(providerPlayerId);
        // The special ids are global, not part of the fixture. Without this copy, which the
        // destructor puts back, the supply stash id set by one test would stay in force for the
        // tests after it.
        savedSpecialIds = appearances::specialMeaningAppearanceIds;
    }
    ~ObjectProviderTest() override { appearances::specialMeaningAppearanceIds = savedSpecialIds; }

    // Types live as long as the test: instances keep a reference to theirs.
    appearances::TAppearanceType& objectType(uint16_t id)
    {
        // Each type has its own heap allocation, so a reference handed out earlier stays valid
        // when the vector grows. The loot list test relies on this: it still holds its first type
        // while it adds two more.
        types.push_back(std::make_unique<appearances::TAppearanceType>(
            appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, id)));
        return *types.back();
    }

    std::shared_ptr<appearances::TAppearanceInstance> instanceOf(const appearances::TAppearanceType& type)
    {
        // Makes a plain object without count or tier. Tests that need a stack or a tier build
        // their instance themselves.
        return std::make_shared<appearances::TObjectAppearanceInstance>(type, appearances::TAnimationInfo {});
    }

    // Stash and market are off unless a test asks for them, so the entries that depend on them
    // stay out of the other expected lists.
    TGameActionList objectActions(const std::shared_ptr<appearances::TAppearanceInstance>& instance,
        const std::shared_ptr<IGameActionContext>& location, bool stash = false, bool market = false)
    {
        TGameActionList actions;
        provider.addObjectActions(actions, instance, location, stash, market);
        return actions;
    }

    TGameActionList creatureActions(uint32_t id)
    {
        TGameActionList actions;
        provider.addCreatureActions(actions, id);
        return actions;
    }

    std::shared_ptr<creatures::TCreature> creature(uint32_t id, uint8_t creatureType, const QString& name)
    {
        // Creating the creature through the storage also registers it there, which is how the
        // provider finds it by id. The returned pointer is for further changes, such as a party
        // flag or a speech category.
        auto created = storage->createCreature(id);
        created->setCreatureType(creatureType);
        created->setName(name);
        return created;
    }

    static std::shared_ptr<IGameActionContext> onMap()
    {
        return std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(providerField, 1);
    }
    // The parameters are in reverse of the constructor's order: inContainer(1) sets the second
    // flag, inContainer(0, 1) the first. The container id is 2 and the slot 4; the loot container
    // test expects that 2 in its callback.
    static std::shared_ptr<IGameActionContext> inContainer(uint8_t secondFlag = 0, uint8_t firstFlag = 0)
    {
        return std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 4, firstFlag, secondFlag);
    }

    appearances::TSpecialMeaningAppearanceIds savedSpecialIds;
    std::vector<std::unique_ptr<appearances::TAppearanceType>> types;
    std::shared_ptr<creatures::TCreatureStorage> storage = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> lootList
        = std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>();
    // Must stay below the storage and the loot list: members are initialized in the order of
    // declaration, and this initializer uses both.
    TGenericObjectGameActionProvider provider { storage, std::make_shared<TGenericChatGameActionProvider>(),
        std::make_shared<creatures::TPartyGameActionProvider>(storage, nullptr),
        std::make_shared<creatures::TInspectPlayerGameActionProvider>(storage, nullptr), lootList };
};

} // namespace

TEST_F(ObjectProviderTest, EntriesOfAnObjectComeInTheirOrder)
{
    // One type carries many properties at once, so a single list fixes the order among entries
    // that would rarely meet otherwise.
    appearances::TAppearanceType& wand = objectType(3075);
    wand.takeable = true;
    wand.multiUse = true;
    wand.rotatable = true;
    wand.reportable = true;
    wand.wrappable = true;
    wand.cyclopediaTypeId = 3075;
    wand.lensHelpId = 1100;
    wand.cumulative = true;
    wand.marketProperties = std::make_shared<appearances::TAppearanceMarketProperties>();
    const TGameActionList actions = objectActions(instanceOf(wand), onMap(), true, true);
    EXPECT_EQ(providerTypes(actions),
        (std::vector<int32_t> { 9, 11, 4, 20, 22, 153, 144, 259, 246, 39, 78, 195, 198, 268, 270, 271, 275 }));
    // Neither usable nor a default action: the smart click looks.
    EXPECT_EQ(smartClickTarget(actions), 9);
}

// An upgradeable object of tier 0 is a different market item than an object without tiers.
TEST_F(ObjectProviderTest, MarketBrowseCarriesTheTierOnlyOfUpgradeableObjects)
{
    appearances::TAppearanceType& blade = objectType(3301);
    blade.marketProperties = std::make_shared<appearances::TAppearanceMarketProperties>();
    // Relies on the market entry being the last of the list when the market is offered; only then
    // does the cast of back() give the browse action.
    const auto browsed = [&](const std::shared_ptr<appearances::TAppearanceInstance>& instance) {
        const TGameActionList actions = objectActions(instance, inContainer(), false, true);
        EXPECT_FALSE(actions.empty());
        return std::dynamic_pointer_cast<TGameActionMarketBrowse>(actions.back())->getItemKey();
    };
    // All three checks use the same type, so only the class and tier of the instance decide the
    // key: no tier for the plain object, 0 and 3 for the upgradeable ones.
    EXPECT_EQ(browsed(instanceOf(blade)), (market::TMarketItemKey { 3301, std::nullopt }));
    EXPECT_EQ(browsed(std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
                  blade, 0, appearances::TAnimationInfo {})),
        (market::TMarketItemKey { 3301, 0 }));
    EXPECT_EQ(browsed(std::make_shared<appearances::TUpgradeableObjectAppearanceInstance>(
                  blade, 3, appearances::TAnimationInfo {})),
        (market::TMarketItemKey { 3301, 3 }));
}

TEST_F(ObjectProviderTest, ContainersOpenInTheirWindowOrANewOne)
{
    appearances::TAppearanceType& bag = objectType(2853);
    bag.container = true;
    bag.usable = true;
    bag.takeable = true;
    // In a slot the smart click takes 26, the container's own window; on the map below it takes
    // 27, the new window, for the same bag.
    const TGameActionList inSlot = objectActions(instanceOf(bag), inContainer());
    EXPECT_EQ(providerTypes(inSlot), (std::vector<int32_t> { 9, 11, 26, 27, 253, 144, 259, 39, 78, 198 }));
    EXPECT_EQ(smartClickTarget(inSlot), 26);
    const TGameActionList onTheMap = objectActions(instanceOf(bag), onMap(), true);
    EXPECT_EQ(smartClickTarget(onTheMap), 27);
    // A container without lens help of its own gets the containers' one; it can be stowed.
    EXPECT_EQ(providerTypes(onTheMap), (std::vector<int32_t> { 9, 11, 26, 27, 253, 144, 259, 39, 78, 195, 198, 269 }));

    // The supply stash never opens in a new window and is not stowed into itself.
    appearances::specialMeaningAppearanceIds.supplyStashId = 2853;
    // Type, place and arguments are the same as in the call before; only the special id changed.
    // So the loss of 27 and 269, and the smart click going back to 26 although the bag lies on the
    // map, come from that id alone.
    const TGameActionList stash = objectActions(instanceOf(bag), onMap(), true);
    EXPECT_EQ(providerTypes(stash), (std::vector<int32_t> { 9, 11, 26, 253, 144, 259, 39, 78, 195, 198 }));
    EXPECT_EQ(smartClickTarget(stash), 26);
}

TEST_F(ObjectProviderTest, CorpsesOfferQuickLootButNoTrade)
{
    appearances::TAppearanceType& corpse = objectType(4240);
    corpse.container = true;
    corpse.corpse = true;
    corpse.unmovable = true;
    // Compared with the bag on the map, 11, 144, 259 and 269 are gone, and the quick loot entry 12
    // stands right before 198.
    const auto onTheMap = providerTypes(objectActions(instanceOf(corpse), onMap()));
    EXPECT_EQ(onTheMap, (std::vector<int32_t> { 9, 26, 27, 253, 39, 78, 195, 12, 198 }));
    // In a container only when the panel allows corpses there.
    EXPECT_EQ(providerTypes(objectActions(instanceOf(corpse), inContainer(0))).back(), 198);
    // The argument 1 sets the second flag, the one by which the panel allows corpses. Searching
    // for 12 leaves the rest of the list open.
    const auto allowed = providerTypes(objectActions(instanceOf(corpse), inContainer(1)));
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), 12), allowed.end());
    // A player's corpse is never quick-looted.
    corpse.playerCorpse = true;
    // Asked on the map, where the same corpse offered 12 a moment ago, so only the player corpse
    // property can have removed it.
    const auto playerCorpse = providerTypes(objectActions(instanceOf(corpse), onMap()));
    EXPECT_EQ(std::find(playerCorpse.begin(), playerCorpse.end(), 12), playerCorpse.end());
}

TEST_F(ObjectProviderTest, TakeableObjectsToggleTheirPlaceOnTheLootList)
{
    // Collects all toggles with the object type they carry, not just the first, so a list offering
    // both 259 and 260 would fail too. The values are copied out because the actions go away with
    // the temporary list.
    const auto toggles = [&](const appearances::TAppearanceType& type) {
        std::vector<std::pair<int32_t, uint16_t>> found;
        for (const auto& action : objectActions(instanceOf(type), inContainer()))
            if (const auto* toggle = dynamic_cast<const TGameActionToggleBlackWhitelistStatus*>(action.get()))
                found.emplace_back(toggle->getType(), toggle->getTypeId());
        return found;
    };
    appearances::TAppearanceType& gem = objectType(3041);
    gem.takeable = true;
    using TToggles = std::vector<std::pair<int32_t, uint16_t>>;
    EXPECT_EQ(toggles(gem), (TToggles { { 259, 3041 } })) << "not on the list: put it there";
    // Changes the list the provider shares, so the next call sees it without rebuilding anything.
    // The assertion stops the test here if the type was not added, as the following check depends
    // on it.
    ASSERT_TRUE(lootList->addObjectTypeToLootList(3041));
    EXPECT_EQ(toggles(gem), (TToggles { { 260, 3041 } })) << "on the list: take it off";
    // The gem is still on the loot list here, so being unmovable suppresses the removal entry 260
    // as well as 259.
    gem.unmovable = true;
    EXPECT_TRUE(toggles(gem).empty()) << "unmovable";
    appearances::TAppearanceType& corpse = objectType(4240);
    // Takeable is set so that the corpse property alone accounts for the missing toggle.
    corpse.takeable = true;
    corpse.corpse = true;
    EXPECT_TRUE(toggles(corpse).empty()) << "corpse";
    appearances::TAppearanceType& stone = objectType(1285);
    EXPECT_TRUE(toggles(stone).empty()) << "not takeable";
}

TEST_F(ObjectProviderTest, ObjectsInALootContainerOfferQuickLootOnceTheOptionsAcceptIt)
{
    appearances::TAppearanceType& pouch = objectType(2853);
    pouch.takeable = true;
    // Goes through the first flag, which marks a loot container; the second stays 0, so the rule
    // for corpses plays no part.
    const auto offersQuickLoot = [&](uint8_t firstFlag) {
        const auto types = providerTypes(objectActions(instanceOf(pouch), inContainer(0, firstFlag)));
        return std::find(types.begin(), types.end(), 12) != types.end();
    };
    EXPECT_FALSE(offersQuickLoot(1)) << "no options yet";
    std::vector<uint8_t> asked;
    bool accepted = false;
    // The callback refers to locals of the test, so flipping accepted changes its answer without
    // registering it again. The provider outlives those locals, so nothing may ask for a list
    // after the test body.
    provider.setLootContainerOptions([&](uint8_t containerId) {
        asked.push_back(containerId);
        return accepted;
    });
    EXPECT_FALSE(offersQuickLoot(1)) << "options that refuse the container";
    accepted = true;
    EXPECT_TRUE(offersQuickLoot(1));
    EXPECT_FALSE(offersQuickLoot(0)) << "the panel did not mark the container";
    // Four calls, but only two questions: the first came before the callback was set, and the last
    // had no mark on the container, so the options were not consulted. Both questions carry
    // container id 2.
    EXPECT_EQ(asked, (std::vector<uint8_t> { 2, 2 }));
}

TEST_F(ObjectProviderTest, MoveTakesTheWholeStack)
{
    appearances::TAppearanceType& coins = objectType(3031);
    coins.cumulative = true;
    coins.takeable = true;
    const auto stack
        = std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(coins, 57, appearances::TAnimationInfo {});
    // Returns -1 when there is no move entry, which keeps a missing move apart from a move with a
    // wrong count.
    const auto countOf = [](const TGameActionList& actions) {
        for (const auto& action : actions)
            if (const auto move = std::dynamic_pointer_cast<TGameActionMoveObject>(action))
                return static_cast<int>(move->getCount());
        return -1;
    };
    EXPECT_EQ(countOf(objectActions(stack, inContainer())), 57);
    appearances::TAppearanceType& sword = objectType(3264);
    sword.takeable = true;
    // A plain instance has no count of its own and moves as 1.
    EXPECT_EQ(countOf(objectActions(instanceOf(sword), inContainer())), 1);
}

TEST_F(ObjectProviderTest, DefaultActionsByTheTypesChoice)
{
    appearances::TAppearanceType& lever = objectType(2772);
    lever.usable = true;
    // No default action is chosen yet, so being usable decides and the smart click uses the lever.
    EXPECT_EQ(smartClickTarget(objectActions(instanceOf(lever), onMap())), 3);
    // The type's choice wins over usability: the lever is still usable, yet the smart click now
    // looks.
    lever.defaultAction = 1;
    EXPECT_EQ(smartClickTarget(objectActions(instanceOf(lever), onMap())), 9);
    lever.defaultAction = 2;
    EXPECT_EQ(smartClickTarget(objectActions(instanceOf(lever), onMap())), 3);

    // Autowalk: a walk onto the field on the map, a look anywhere else.
    lever.defaultAction = 4;
    EXPECT_EQ(smartClickTarget(objectActions(instanceOf(lever), inContainer())), 9);
    const TGameActionList onTheMap = objectActions(instanceOf(lever), onMap());
    // An assertion rather than an expectation, because the loop below checks nothing if the list
    // has no smart click.
    ASSERT_EQ(smartClickTarget(onTheMap), 41);
    for (const auto& action : onTheMap) {
        if (const auto smartClick = std::dynamic_pointer_cast<TGameActionSmartClick>(action)) {
            // Unwraps smart click, movement intent and target in turn, to show that the walk leads
            // to the field given as the location and not merely that some walk is offered.
            const auto walk
                = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(smartClick->getDefaultAction());
            ASSERT_TRUE(walk);
            const auto target = std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(walk->getIntent());
            ASSERT_TRUE(target);
            EXPECT_EQ(target->getDestination(), providerField);
        }
    }
}

TEST_F(ObjectProviderTest, UnknownDefaultActionCountsAsNone)
{
    // Has to exist before the first list is requested, since the warning is raised while the
    // actions are being built.
    testsupport::TLogMessageCollector warnings(QtWarningMsg);
    appearances::TAppearanceType& lever = objectType(2773);
    // 7 is not a known choice, so the provider falls back to the rule for types without one: use
    // when usable (3), look otherwise (9). The warning names the type by its id, 2773.
    lever.defaultAction = 7;
    lever.usable = true;
    EXPECT_EQ(smartClickTarget(objectActions(instanceOf(lever), onMap())), 3);
    lever.usable = false;
    EXPECT_EQ(smartClickTarget(objectActions(instanceOf(lever), onMap())), 9);
    EXPECT_TRUE(warnings.text().contains("2773")) << warnings.text().toStdString();
}

TEST_F(ObjectProviderTest, OwnCharacterIsNeverAttackedOrMessaged)
{
    creature(providerPlayerId, creatures::TCreature::CreatureTypePlayer, "Aldric Vennmoor");
    const TGameActionList actions = creatureActions(providerPlayerId);
    // Outside a party the own character offers only its inspection among the party entries.
    EXPECT_EQ(providerTypes(actions), (std::vector<int32_t> { 102, 64, 82, 16, 38, 78, 10, 198, 37 }));
    EXPECT_EQ(smartClickTarget(actions), 10);
    storage->getCreature(providerPlayerId)->setMounted(1);
    // Index 1 held 64 in the list above; mounting swaps that entry for 65 in the same place.
    EXPECT_EQ(providerTypes(creatureActions(providerPlayerId))[1], 65);
}

TEST_F(ObjectProviderTest, CreatureListsByKind)
{
    creature(0x10000002, creatures::TCreature::CreatureTypePlayer, "Brenna Quill");
    creature(0x40000003, creatures::TCreature::CreatureTypeMonster, "marsh lurker");
    creature(0x80000004, creatures::TCreature::CreatureTypeNpc, "Odo the Ferryman");
    auto hireling = creature(0x80000005, creatures::TCreature::CreatureTypeNpc, "Pim");
    // Only the speech category sets this creature apart from the other NPC. In its list 35 gives
    // way to 102, 151 and 225, while 70 stays first.
    hireling->setNpcSpeechCategory(7);

    const TGameActionList player = creatureActions(0x10000002);
    // Without the own creature no party entry; the inspection entries follow the report.
    EXPECT_EQ(providerTypes(player), (std::vector<int32_t> { 33, 35, 44, 149, 123, 150, 14, 13, 38, 78, 10, 198, 37 }));
    EXPECT_EQ(smartClickTarget(player), 33);

    // For the attacked creature 34 takes the place of 33, and the smart click follows it.
    storage->setAttackedCreature(0x40000003);
    const TGameActionList attacked = creatureActions(0x40000003);
    EXPECT_EQ(providerTypes(attacked), (std::vector<int32_t> { 34, 35, 38, 78, 10, 198, 37 }));
    EXPECT_EQ(smartClickTarget(attacked), 34);
    // Has to be cleared before the follow check, or the list would still begin with 34. Following
    // then replaces 35 with 36 and leaves 33 as it was.
    storage->setAttackedCreature(0);
    storage->setFollowedCreature(0x40000003);
    EXPECT_EQ(providerTypes(creatureActions(0x40000003)), (std::vector<int32_t> { 33, 36, 38, 78, 10, 198, 37 }));

    const TGameActionList npc = creatureActions(0x80000004);
    EXPECT_EQ(providerTypes(npc), (std::vector<int32_t> { 70, 35, 38, 78, 10, 198, 37 }));
    EXPECT_EQ(smartClickTarget(npc), 70);

    EXPECT_EQ(
        providerTypes(creatureActions(0x80000005)), (std::vector<int32_t> { 70, 102, 151, 225, 38, 78, 10, 198, 37 }));
}

TEST_F(ObjectProviderTest, PartyMembersAreLookedAtAndUnknownCreaturesOfferOnlyTheirId)
{
    auto member = creature(0x10000006, creatures::TCreature::CreatureTypePlayer, "Corwen Ashby");
    // Not just any party flag counts: with 5 the smart click looks at the player (10), with 2 it
    // stays at 33, as for a player outside the party.
    member->setPartyFlag(5);
    EXPECT_EQ(smartClickTarget(creatureActions(0x10000006)), 10);
    member->setPartyFlag(2);
    EXPECT_EQ(smartClickTarget(creatureActions(0x10000006)), 33);

    const TGameActionList unknown = creatureActions(0x10009999);
    // Also guards the access to unknown[0] in the next line, which needs a list that is not empty.
    ASSERT_EQ(providerTypes(unknown), std::vector<int32_t> { 37 });
    // The id asked for is not carried over: for a creature the storage does not know, the action
    // holds 0.
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionCreature>(unknown[0])->getCreatureId(), 0u);
}
