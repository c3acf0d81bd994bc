// What a click and a right click on the map offer: the order of the lists, the darkness and empty
// cases, the smart click's choice (creature, use, look, walking, the self click), and the battle
// list's row actions.
#include "input/gameplay/TWorldMapGameActionProvider.h"

#include "appearances/EmptyAppearanceTypes.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TGameActionReportMapBug.h"
#include "input/TGameActionSmartClick.h"
#include "input/TGameActionUse.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/TMovementIntentTargetCoordinate.h"
#include "input/gameplay/TBattleListGameActionProvider.h"
#include "input/gameplay/TGenericChatGameActionProvider.h"
#include "input/gameplay/TGenericObjectGameActionProvider.h"
#include "renderer/TWorldMapPicker.h"
#include "support/TIdTranslator.h"
#include "worldmap/actions/TInspectPlayerGameActionProvider.h"
#include "worldmap/actions/TPartyGameActionProvider.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quarn;
using namespace quarn::input;

namespace {

constexpr uint32_t clickPlayerId = 0x10000001;
// The player stands on this field unless a test moves it, which matters for the click on oneself.
const worldmap::TWorldMapCoordinate clickField { 32100, 32200, 7 };
const QPoint clickPoint { 640, 480 };

// Answers with the scene a test sets up instead of a rendered world.
class TScriptedPicker : public renderer::TWorldMapPicker {
public:
    // The base class gets null pointers, which works because both picking methods are overridden
    // and neither calls the base version.
    TScriptedPicker()
        : TWorldMapPicker(nullptr, nullptr, nullptr)
    {
    }
    renderer::TWorldMapPickResult pick(int32_t x, int32_t y) const override
    {
        // Only the exact click point hits the scene. Any other point, or a scene that was never
        // set, counts as a miss.
        return x == clickPoint.x() && y == clickPoint.y() ? result : std::nullopt;
    }
    // The point is ignored, and null stands for no creature. This answer is separate from the
    // creature placeholder inside the pick result, so a test that wants a creature under the point
    // sets both.
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> pickCreature(const QPoint&) const override
    {
        return creature;
    }

    renderer::TWorldMapPickResult result;
    std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> creature;
};

// Offers every object action twice, as a provider with overlapping sources could.
class TRepeatingObjectProvider : public TGenericObjectGameActionProvider {
public:
    using TGenericObjectGameActionProvider::TGenericObjectGameActionProvider;
    // Both calls get the same list and arguments, so each object action is appended again after
    // the first batch. Creature actions are not doubled, because only this method is overridden.
    void addObjectActions(TGameActionList& actions, const std::shared_ptr<appearances::TAppearanceInstance>& instance,
        const std::shared_ptr<IGameActionContext>& location, bool stash, bool market) const override
    {
        TGenericObjectGameActionProvider::addObjectActions(actions, instance, location, stash, market);
        TGenericObjectGameActionProvider::addObjectActions(actions, instance, location, stash, market);
    }
};

// The codes keep the order of the list, so one comparison checks both which actions are offered
// and where they stand.
std::vector<int32_t> clickTypes(const TGameActionList& actions)
{
    std::vector<int32_t> types;
    for (const auto& action : actions)
        types.push_back(action->getType());
    return types;
}

// The action the list's smart click performs.
std::shared_ptr<IGameAction> smartClickOf(const TGameActionList& actions)
{
    const auto smartClick = std::dynamic_pointer_cast<TGameActionSmartClick>(findGameActionByType(actions, 198));
    // Null comes back when the action found is not a smart click, so a caller that casts the
    // result ends up with null as well.
    return smartClick ? smartClick->getDefaultAction() : nullptr;
}

// A null action, another action class or another kind of intent all end in an empty optional. That
// is unequal to any coordinate, so a wrong choice fails the comparison instead of crashing the
// test.
std::optional<worldmap::TWorldMapCoordinate> walkTarget(const std::shared_ptr<IGameAction>& action)
{
    const auto walk = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(action);
    const auto target = walk ? std::dynamic_pointer_cast<TMovementIntentTargetCoordinate>(walk->getIntent()) : nullptr;
    return target ? std::optional<worldmap::TWorldMapCoordinate>(target->getDestination()) : std::nullopt;
}

// The tests script what the picker finds, let the provider build the list for one point and
// compare codes, order and the smart click's choice. Storage, object provider and map provider are
// the real classes; only the picker is replaced.
class WorldMapClickTest : public ::testing::Test {
protected:
    WorldMapClickTest()
    {
        storage->setPlayerId(clickPlayerId);
        player = storage->createCreature(clickPlayerId);
        player->setName("Ondra Velk");
        player->setPosition(clickField);
        // The two types differ in what a plain click should do: the ground is walked to, the lever
        // is used. Tests change the ground's default action later on.
        ground.isGround = true;
        lever.usable = true;
    }

    std::shared_ptr<appearances::TAppearanceInstance> instanceOf(const appearances::TAppearanceType& type)
    {
        return std::make_shared<appearances::TObjectAppearanceInstance>(type, appearances::TAnimationInfo {});
    }

    // A lit field of the player's floor with the ground at the bottom.
    renderer::TWorldMapPickResultValue& field()
    {
        // Each call starts from a fresh result, so whatever a test changed through the returned
        // reference before is gone. The reference points into the picker, so edits made through it
        // apply to the next click.
        picker->result = renderer::TWorldMapPickResultValue {};
        picker->result->field = clickField;
        picker->result->playerFloorField = clickField;
        // The pair holds the stack position and the instance; the ground lies at 0 and the tests
        // put items at 1 and above.
        picker->result->lookInstance = { 0, instanceOf(ground) };
        return *picker->result;
    }

    // The list is built anew on each call, so actions from two clicks may match in content but
    // should not be compared by pointer.
    TGameActionList click() { return provider.getGameActionsAtPoint(clickPoint); }

    testsupport::TIdTranslator translator;
    appearances::TAppearanceType ground
        = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 102);
    appearances::TAppearanceType lever
        = appearances::makeEmptyAppearanceType(appearances::EAppearanceKind::OBJECT, 2772);
    std::shared_ptr<creatures::TCreatureStorage> storage = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TGenericObjectGameActionProvider> objects = std::make_shared<TGenericObjectGameActionProvider>(
        storage, std::make_shared<TGenericChatGameActionProvider>(),
        std::make_shared<creatures::TPartyGameActionProvider>(storage, std::make_shared<game::TPlayerData>()),
        std::make_shared<creatures::TInspectPlayerGameActionProvider>(storage, nullptr), nullptr);
    std::shared_ptr<TScriptedPicker> picker = std::make_shared<TScriptedPicker>();
    // Members are built in the order they are declared. The object provider needs the storage, and
    // this one needs the picker and the object provider, so it has to stay below them.
    worldmap::TWorldMapGameActionProvider provider { picker, objects };
    std::shared_ptr<creatures::TCreature> player;
};

TEST_F(WorldMapClickTest, ALitFieldListsItsActionsInOrder)
{
    const auto item = instanceOf(lever);
    // The same lever fills all four slots at stack position 1, so the use action's location must
    // report 1 and not the ground's 0.
    renderer::TWorldMapPickResultValue& r = field();
    r.lookInstance = { 1, item };
    r.useInstance = { 1, item };
    r.moveableInstance = { 1, item };
    r.useWithInstance = { 1, item };
    EXPECT_EQ(clickTypes(click()), (std::vector<int32_t> { 41, 25, 2, 198, 9, 3, 39, 78, 37 }));
    const auto use = std::dynamic_pointer_cast<TGameActionUse>(smartClickOf(click()));
    ASSERT_TRUE(use) << "a usable object is used by a plain click";
    const auto location = std::dynamic_pointer_cast<const TLocationWorldMapCoordinateWithStackPositionContext>(
        use->getLocationContext());
    ASSERT_TRUE(location);
    EXPECT_EQ(location->getCoordinate(), clickField);
    EXPECT_EQ(location->getStackPosition(), 1);
    // The first entry, code 41, walks to the clicked field, although the smart click of the same
    // list uses the lever.
    EXPECT_EQ(walkTarget(click().front()), clickField);

    // The permission adds exactly one entry, code 171 at index 2, and leaves the order of the
    // others as it was.
    provider.setCanReportBugs(true);
    const TGameActionList reportable = click();
    EXPECT_EQ(clickTypes(reportable), (std::vector<int32_t> { 41, 25, 171, 2, 198, 9, 3, 39, 78, 37 }));
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionReportMapBug>(reportable[2])->getCoordinate(), clickField);
}

TEST_F(WorldMapClickTest, DarknessMissesAndEmptyFieldsGiveShortLists)
{
    // A point that hits nothing leaves only the entry with code 37.
    EXPECT_EQ(clickTypes(provider.getGameActionsAtPoint({ 1, 1 })), std::vector<int32_t> { 37 });

    // A lit field without any object offers nothing but the walk, not even code 37.
    field().lookInstance = {};
    EXPECT_EQ(clickTypes(click()), std::vector<int32_t> { 41 });

    // field() puts the ground back, so the short list comes from the missing light and not from
    // the missing object above.
    field().lightness = 0;
    const TGameActionList dark = click();
    EXPECT_EQ(clickTypes(dark), (std::vector<int32_t> { 41, 158, 198, 37 }));
    const auto text = std::dynamic_pointer_cast<TGameActionAddTextMessage>(dark[1]);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->getText().startsWith("you_see_nothing"));
    EXPECT_EQ(text->getColour(), QColor(0, 255, 0));
    // The pointers are compared: the smart click must hold the very action that is also listed,
    // not a second copy of the message.
    EXPECT_EQ(smartClickOf(dark), dark[1]);
    // No creature is under the point, so the entry carries creature id 0.
    EXPECT_EQ(std::dynamic_pointer_cast<TGameActionCreature>(dark[3])->getCreatureId(), 0u);
}

TEST_F(WorldMapClickTest, AFreeFieldIsWalkedToAndABlockedOneLookedAt)
{
    field();
    const TGameActionList open = click();
    // The ground stands in for the missing use object; an empty use-with slot offers no target.
    EXPECT_EQ(clickTypes(open), (std::vector<int32_t> { 41, 25, 2, 198, 9, 3, 37 }));
    // The ground is not usable, so although it fills the use slot, the plain click walks instead
    // of using it.
    EXPECT_EQ(walkTarget(smartClickOf(open)), clickField);
    // The field is not rebuilt after this change, so the test relies on the instance seeing the
    // fixture's type and not a copy of it.
    ground.defaultAction = 4;
    EXPECT_EQ(walkTarget(smartClickOf(click())), clickField);
    // A type that asks to be looked at keeps the look.
    ground.defaultAction = 1;
    EXPECT_EQ(smartClickOf(click())->getType(), 9);

    // Something in the way (a wall, a monster) or a field without ground: the click looks.
    ground.defaultAction = 0;
    for (const int walkState : { 1, 2 }) {
        // field() resets the scene in each round, so only the walk state differs from the open
        // field that was walked to above.
        field().walkState = static_cast<uint8_t>(walkState);
        EXPECT_EQ(smartClickOf(click())->getType(), 9) << walkState;
    }
}

TEST_F(WorldMapClickTest, AFieldOnAnotherFloorIsWalkedToOnThePlayersFloor)
{
    renderer::TWorldMapPickResultValue& r = field();
    // The clicked field is on floor 6 and one step further on both axes, while playerFloorField
    // still names clickField on floor 7. The walk must take the latter, and the usable lever must
    // not turn the click into a use.
    r.field = { 32101, 32201, 6 };
    r.useInstance = { 1, instanceOf(lever) };
    EXPECT_EQ(walkTarget(smartClickOf(click())), clickField);
}

TEST_F(WorldMapClickTest, AHirelingIsUsedLikeAnObject)
{
    const auto hireling = storage->createCreature(0x40000010);
    hireling->setCreatureType(creatures::TCreature::CreatureTypeNpc);
    hireling->setNpcSpeechCategory(7);
    hireling->setName("quill");
    renderer::TWorldMapPickResultValue& r = field();
    r.useInstance = { 1, instanceOf(lever) };
    // The lever sits at stack position 1 and the hireling at 2, so the position in the use action
    // shows which of them was chosen. The picker's separate creature stays null here.
    r.creaturePlaceholder = { 2, hireling->getPlaceholder() };
    const TGameActionList actions = click();
    const auto use = std::dynamic_pointer_cast<TGameActionUse>(findGameActionByType(actions, 3));
    ASSERT_TRUE(use);
    const auto location = std::dynamic_pointer_cast<const TLocationWorldMapCoordinateWithStackPositionContext>(
        use->getLocationContext());
    ASSERT_TRUE(location);
    EXPECT_EQ(location->getStackPosition(), 2) << "the hireling's slot, not the lever's";
}

TEST_F(WorldMapClickTest, ACreatureUnderThePointBringsItsActionsAndItsSmartClick)
{
    const auto monster = storage->createCreature(0x40000020);
    monster->setCreatureType(creatures::TCreature::CreatureTypeMonster);
    renderer::TWorldMapPickResultValue& r = field();
    r.creaturePlaceholder = { 1, monster->getPlaceholder() };
    // The pick result and the creature pick name the same monster, as they would for one point on
    // the map.
    picker->creature = monster->getPlaceholder();
    const TGameActionList actions = click();
    EXPECT_EQ(smartClickOf(actions)->getType(), 33) << "a plain click attacks the monster";
    // Creature and field can each bring a smart click. Just one may remain, and it has to be the
    // creature's attack, code 33.
    EXPECT_EQ(std::count_if(actions.begin(), actions.end(), [](const auto& a) { return a->getType() == 198; }), 1);
    EXPECT_EQ(clickTypes(actions).back(), 37);
}

TEST_F(WorldMapClickTest, ClickingOnYourselfLooksAtYourself)
{
    renderer::TWorldMapPickResultValue& r = field();
    r.creaturePlaceholder = { 1, player->getPlaceholder() };
    picker->creature = player->getPlaceholder();
    const auto self = std::dynamic_pointer_cast<TGameActionCreature>(smartClickOf(click()));
    ASSERT_TRUE(self);
    EXPECT_EQ(self->getType(), 10);
    EXPECT_EQ(self->getCreatureId(), clickPlayerId);

    // Standing elsewhere, the field is walked to.
    player->setPosition({ 32100, 32199, 7 });
    EXPECT_EQ(walkTarget(smartClickOf(click())), clickField);
}

TEST_F(WorldMapClickTest, EveryListHoldsOneActionPerType)
{
    renderer::TWorldMapPickResultValue& r = field();
    const auto item = instanceOf(lever);
    r.lookInstance = { 1, item };
    r.useInstance = { 1, item };
    r.moveableInstance = { 1, item };
    r.useWithInstance = { 1, item };
    // The scene is the full one of the ordered list test and the expected codes are the same, so
    // each doubled action must have been dropped without disturbing the order.
    worldmap::TWorldMapGameActionProvider repeating { picker,
        std::make_shared<TRepeatingObjectProvider>(storage, std::make_shared<TGenericChatGameActionProvider>(),
            std::make_shared<creatures::TPartyGameActionProvider>(storage, nullptr),
            std::make_shared<creatures::TInspectPlayerGameActionProvider>(storage, nullptr), nullptr) };
    EXPECT_EQ(clickTypes(repeating.getGameActionsAtPoint(clickPoint)),
        (std::vector<int32_t> { 41, 25, 2, 198, 9, 3, 39, 78, 37 }));
}

TEST_F(WorldMapClickTest, BattleListRowsOfferTheCreatureThenTheMenu)
{
    const auto monster = storage->createCreature(0x40000020);
    monster->setCreatureType(creatures::TCreature::CreatureTypeMonster);
    const creatures::TBattleListGameActionProvider rows { objects };
    // The expected list is taken from the object provider itself, so this test pins only that a
    // row passes those actions on in order and adds code 2 at the end.
    TGameActionList expected;
    objects->addCreatureActions(expected, 0x40000020);
    std::vector<int32_t> types = clickTypes(expected);
    types.push_back(2);
    EXPECT_EQ(clickTypes(rows.getBattleListGameActions(0x40000020)), types);
    // No creature with id 77 was created, so the row falls back to code 37 followed by the same
    // last entry.
    EXPECT_EQ(clickTypes(rows.getBattleListGameActions(77)), (std::vector<int32_t> { 37, 2 }));
}

} // namespace
