/*
 * Drives the object assignment dialog through its public calls and checks what it stores, what it
 * emits and whether its QML item exists. A small appearance asset is built from a table of flags
 * and loaded into a real factory, so the dialog's answers about an object rest on those flags. The
 * fixture collects the dialog's two outgoing signals in vectors, and the tests feed picks back in
 * as actions. A pick counts only between the start of a target selection and the action that ends
 * it, so the order of these calls matters.
 */
#include "gamewindow/actionassignment/TAssignObjectActionDialogController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "input/TGameActionSetStatusLine.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TLocationUnknownContext.h"
#include "input/TObjectCreatureGameActionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <optional>

using namespace quarn;
using quarn::appearances::TObjectAppearanceInstanceTypeID;
using quarn::config::EHotkeyUseType;
using quarn::gamewindow::TAssignObjectActionDialogController;

namespace {

using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// The ids only have to be distinct and to match between the table and the tests.
constexpr uint16_t fountain = 3000, armour = 3001, backpack = 3002, quiver = 3003, bag = 3004, rune = 3005,
                   coins = 3006, arrows = 3007, vial = 3008;

// One emission of requestAssignObject. The fixture fills it by position, so the fields must keep
// the order of the signal's arguments.
struct TRequest {
    int buttonId;
    TObjectAppearanceInstanceTypeID identity;
    EHotkeyUseType useType;
    bool smartMode;
};

// The appearance flags that one test object gets. The table fills them by position, and the last
// four are plain bools, so swapped columns would still compile.
struct TObjectFlags {
    uint16_t id;
    bool take;
    // Empty means that the asset gets no clothes entry at all, which is not the same as slot 0.
    std::optional<uint32_t> clothesSlot;
    bool container;
    bool multiUse;
    bool cumulative;
    bool ammo;
};

// The fountain and the rune differ in the take flag alone, so that flag is what gets the fountain
// refused as a pick. Backpack, quiver and bag are all containers with a slot and differ only in
// its number, which separates the slots where a container counts as equipable from those where it
// doesn't.
const TObjectFlags objects[] = {
    { fountain, false, std::nullopt, false, true, false, false },
    { armour, true, 4, false, false, false, false },
    { backpack, true, 3, true, false, false, false },
    { quiver, true, 11, true, false, false, false },
    { bag, true, 6, true, false, false, false },
    { rune, true, std::nullopt, false, true, false, false },
    { coins, true, std::nullopt, false, false, true, false },
    { arrows, true, std::nullopt, false, false, true, true },
    { vial, true, std::nullopt, false, true, false, false },
};

// Takes the way of a real asset: the protobuf message is filled, serialized and parsed again by
// the manager. The spritesheet manager passed along is freshly made, with nothing loaded into it.
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeFactory()
{
    protobuf::appearances::Appearances asset;
    for (const TObjectFlags& object : objects) {
        auto* appearance = asset.add_object();
        appearance->set_id(object.id);
        auto* flags = appearance->mutable_flags();
        flags->set_take(object.take);
        // mutable_clothes() creates the submessage by being called, so it has to stay behind this
        // check. Otherwise the rune, coins, arrows and vial would carry a clothes flag too.
        if (object.clothesSlot)
            flags->mutable_clothes()->set_slot(*object.clothesSlot);
        flags->set_container(object.container);
        flags->set_multiuse(object.multiUse);
        flags->set_cumulative(object.cumulative);
        flags->set_ammo(object.ammo);
    }
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(asset.SerializeAsString()),
        std::make_shared<sprites::TSpritesheetsMetadataManager>());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(manager);
}

// Sets the type id only. The other fields keep their defaults, which the comparisons with stored
// and requested identities rely on.
TObjectAppearanceInstanceTypeID plain(uint16_t typeId)
{
    TObjectAppearanceInstanceTypeID identity;
    identity.typeId = typeId;
    return identity;
}

// Builds the action by which the dialog learns of a pick. The location is unknown throughout, and
// only the second context varies; it may be null for a pick that hit nothing.
std::shared_ptr<input::IGameAction> picked(std::shared_ptr<input::IGameActionContext> object)
{
    return std::make_shared<input::TGameActionTargetSelected>(
        std::make_shared<input::TLocationUnknownContext>(), object);
}

// After this action the dialog no longer picks, ignores later picks and shows itself again if it
// was hidden for the selection.
std::shared_ptr<input::IGameAction> targetSelectionFinished()
{
    return std::make_shared<input::TGameActionSimple>(79);
}

// Gives each test a fresh dialog with a working factory and empty records, so counts and indexes
// in the tests start from zero.
class TAssignObjectActionDialogControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the first showing, because without a factory the dialog can't resolve
        // an object.
        dialog.setAppearanceInstanceFactory(makeFactory());
        // Plain vectors keep the typed arguments, so the tests can compare identities and cast
        // actions without unpacking variants.
        QObject::connect(&dialog, &TAssignObjectActionDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });
        QObject::connect(&dialog, &TAssignObjectActionDialogController::requestAssignObject,
            [this](int buttonId, TObjectAppearanceInstanceTypeID identity, EHotkeyUseType useType, bool smartMode) {
                requests.push_back({ buttonId, identity, useType, smartMode });
            });
    }

    // Members are built from top to bottom and destroyed in reverse. Translator, engine and root
    // item therefore exist before the dialog, which is given pointers to the last two, and outlive
    // it.
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickItem root;
    TAssignObjectActionDialogController dialog { 1, &engine, &root };
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::vector<TRequest> requests;
};

} // namespace

TEST_F(TAssignObjectActionDialogControllerTest, ANewButtonFirstPicksAndOnlyAnObjectOpensTheDialog)
{
    // There is no object to show yet, so the dialog publishes one action and waits for a pick
    // instead of opening.
    dialog.openForButton(9);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getType(), 77);
    EXPECT_TRUE(dialog.isPicking());

    // A creature, a bare location and a null context pass without any reaction. The size of 2
    // expected after the next pick proves that these three published nothing.
    dialog.handleGameAction(picked(std::make_shared<input::TObjectCreatureGameActionContext>(0x10000001)));
    dialog.handleGameAction(picked(std::make_shared<input::TLocationUnknownContext>()));
    dialog.handleGameAction(picked(nullptr));
    EXPECT_EQ(dialog.getQmlItem(), nullptr);

    // The fountain is an object, but one that can't be taken. The refusal is published as a status
    // line and the dialog stays closed.
    dialog.handleGameAction(picked(std::make_shared<input::TObjectApperanceTypeGameActionContext>(fountain)));
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    ASSERT_EQ(published.size(), 2u);
    const auto statusLine = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(published[1]);
    ASSERT_TRUE(statusLine);
    EXPECT_EQ(statusLine->getText(), qtTrId("invalid_object"));

    dialog.handleGameAction(targetSelectionFinished());
    EXPECT_FALSE(dialog.isPicking());
    EXPECT_EQ(dialog.getQmlItem(), nullptr) << "a dialog that never was shown stays closed";

    // The armour would be accepted during a selection, so it is the ended selection and not the
    // object that keeps the dialog closed here.
    dialog.handleGameAction(picked(std::make_shared<input::TObjectApperanceTypeGameActionContext>(armour)));
    EXPECT_EQ(dialog.getQmlItem(), nullptr) << "picks outside target selection are ignored";
}

TEST_F(TAssignObjectActionDialogControllerTest, APickedObjectGetsItsIdentityAndUseType)
{
    // One pick and what the dialog must store for it. The first field only labels failures in the
    // trace.
    struct TCase {
        const char* object;
        std::shared_ptr<input::TObjectApperanceTypeGameActionContext> context;
        int32_t kind;
        uint8_t liquid;
        uint8_t count;
        uint8_t tier;
        EHotkeyUseType useType;
    };
    using Kind = appearances::TObjectInstanceDescription;
    // Coins arrive in the same context type as armour, yet their cumulative flag turns them into
    // KindCumulative with count 1. Liquid 7 and tier 2 come from their own context types.
    // Multi-use objects start with SelectUseTarget and armour with Equip, while the bag, a
    // container with a slot, starts with plain Use.
    const TCase cases[] = {
        { "armour", std::make_shared<input::TObjectApperanceTypeGameActionContext>(armour), Kind::KindPlain, 0, 0, 0,
            EHotkeyUseType::Equip },
        { "bag", std::make_shared<input::TObjectApperanceTypeGameActionContext>(bag), Kind::KindPlain, 0, 0, 0,
            EHotkeyUseType::Use },
        { "rune", std::make_shared<input::TObjectApperanceTypeGameActionContext>(rune), Kind::KindPlain, 0, 0, 0,
            EHotkeyUseType::SelectUseTarget },
        { "coins", std::make_shared<input::TObjectApperanceTypeGameActionContext>(coins), Kind::KindCumulative, 0, 1, 0,
            EHotkeyUseType::Use },
        { "vial", std::make_shared<input::TLiquidObjectApperanceTypeGameActionContext>(vial, 7), Kind::KindLiquid, 7, 0,
            0, EHotkeyUseType::SelectUseTarget },
        { "armour of tier 2", std::make_shared<input::TUpgradeableObjectApperanceTypeGameActionContext>(armour, 2),
            Kind::KindUpgradeable, 0, 0, 2, EHotkeyUseType::Equip },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.object);
        // Picks count only during a target selection, so each round starts a new one.
        dialog.openForButton(4);
        dialog.handleGameAction(picked(testCase.context));
        const TObjectAppearanceInstanceTypeID& identity = dialog.objectTypeID();
        EXPECT_EQ(identity.typeId, testCase.context->getTypeId());
        EXPECT_EQ(identity.kind, testCase.kind);
        EXPECT_EQ(identity.liquid, testCase.liquid);
        EXPECT_EQ(identity.count, testCase.count);
        EXPECT_EQ(identity.tier, testCase.tier);
        EXPECT_EQ(dialog.useObjectType(), static_cast<int>(testCase.useType));
        EXPECT_EQ(dialog.objectID(), testCase.context->getTypeId());
        EXPECT_FALSE(dialog.smartModeEnabled());
        // The accepted pick opens the dialog by itself; no action that ends the selection was
        // sent.
        ASSERT_NE(dialog.getQmlItem(), nullptr);
        EXPECT_EQ(dialog.getQmlItem()->property("controller").value<QObject*>(), &dialog);
    }
}

TEST_F(TAssignObjectActionDialogControllerTest, WornContainersAreEquipableOnlyOutsideTheBackAndQuiverSlots)
{
    struct TCase {
        uint16_t object;
        bool equipable;
        bool multiUse;
    };
    // Armour is equipable through its clothes slot, and the arrows through the ammo flag without
    // any slot. A container in slot 3 or 11 is not equipable, but the bag in slot 6 is. Coins are
    // cumulative like the arrows but lack the ammo flag, so they come out false.
    const TCase cases[] = {
        { armour, true, false },
        { backpack, false, false },
        { quiver, false, false },
        { bag, true, false },
        { arrows, true, false },
        { rune, false, true },
        { coins, false, false },
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.object);
        // The use type is the same in each row, so differing answers can only come from the flags
        // of the object.
        dialog.showDialog(1, plain(testCase.object), EHotkeyUseType::Use, false, false);
        EXPECT_EQ(dialog.canBeEquiped(), testCase.equipable);
        EXPECT_EQ(dialog.canBeMultiUsed(), testCase.multiUse);
        // Holds for the equipable rows as well: with the use type Use, being wearable alone
        // doesn't offer smart mode.
        EXPECT_FALSE(dialog.canHaveSmartMode());
    }
}

TEST_F(TAssignObjectActionDialogControllerTest, ApplyRequestsTheObjectAndApplyAtOnceOpensNothing)
{
    QSignalSpy changed(&dialog, &TAssignObjectActionDialogController::changed);
    // Kind and tier are set together, as the pick of tier 2 armour in the earlier test stores
    // them.
    TObjectAppearanceInstanceTypeID tierTwo = plain(armour);
    tierTwo.kind = appearances::TObjectInstanceDescription::KindUpgradeable;
    tierTwo.tier = 2;

    // The last argument asks for the request at once, so it goes out with no click and no QML item
    // is created.
    dialog.showDialog(8, tierTwo, EHotkeyUseType::Equip, true, true);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(changed.count(), 3) << "the object, then the use type and the smart mode that differ";
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].buttonId, 8);
    EXPECT_EQ(requests[0].identity, tierTwo);
    EXPECT_EQ(requests[0].useType, EHotkeyUseType::Equip);
    EXPECT_TRUE(requests[0].smartMode);
    EXPECT_EQ(dialog.upgradeTier(), 2u);

    // With the last argument false, showing sends nothing: the two clicks alone raise the count
    // from 1 to 3.
    dialog.showDialog(8, plain(rune), EHotkeyUseType::SelectUseTarget, false, false);
    dialog.onApplyClicked(static_cast<int>(EHotkeyUseType::UseOnYourself), false);
    // The number 17 still leads to a request, but with UseOnYourself from the click before.
    dialog.onApplyClicked(17, false);
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].useType, EHotkeyUseType::UseOnYourself)
        << "a number that is no use type keeps the chosen one";
    EXPECT_NE(dialog.getQmlItem(), nullptr);

    // OK sends a request like Apply and then closes. The click carries only use type and smart
    // mode, so the rune must come from the dialog's own state.
    dialog.onOkClicked(static_cast<int>(EHotkeyUseType::UseOnTarget), false);
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[3].useType, EHotkeyUseType::UseOnTarget);
    EXPECT_EQ(requests[3].identity, plain(rune));
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
}

TEST_F(TAssignObjectActionDialogControllerTest, TheEndOfPickingShowsTheHiddenDialogAgain)
{
    dialog.showDialog(2, plain(rune), EHotkeyUseType::SelectUseTarget, false, false);
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    // The item is hidden and not destroyed, so it can be asked for its visibility and shown again
    // later.
    dialog.startTargetSelection();
    EXPECT_FALSE(dialog.getQmlItem()->isVisible());

    // The refused fountain must not replace the rune. This dialog was open before the selection,
    // so its end brings it back, unlike in the first test, where nothing had been shown.
    dialog.handleGameAction(picked(std::make_shared<input::TObjectApperanceTypeGameActionContext>(fountain)));
    dialog.handleGameAction(targetSelectionFinished());
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_TRUE(dialog.getQmlItem()->isVisible());
    EXPECT_EQ(dialog.objectID(), rune) << "the refused pick kept the object";
}

TEST_F(TAssignObjectActionDialogControllerTest, DroppingTheFactoryOrAnUnknownLiquidBreaksNothing)
{
    // An identity can carry a liquid number that the dialog doesn't know. The object itself must
    // still be resolved, with EMPTY reported as its liquid.
    TObjectAppearanceInstanceTypeID oddLiquid = plain(vial);
    oddLiquid.kind = appearances::TObjectInstanceDescription::KindLiquid;
    oddLiquid.liquid = 200;
    dialog.showDialog(1, oddLiquid, EHotkeyUseType::Use, false, false);
    EXPECT_EQ(dialog.objectID(), vial);
    EXPECT_EQ(dialog.liquidType(), TObjectInfo::ELiquidType::EMPTY);

    QSignalSpy changed(&dialog, &TAssignObjectActionDialogController::changed);
    // Only the first call changes the value, so two calls give one signal.
    dialog.setClientSettingSmoothFiltering(true);
    dialog.setClientSettingSmoothFiltering(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(dialog.clientSettingSmoothFiltering());

    // Without a factory the object's id reads as 0 and both checks say no, while the count falls
    // back to 1 and not to 0.
    dialog.setAppearanceInstanceFactory(nullptr);
    dialog.showDialog(1, plain(armour), EHotkeyUseType::Use, false, false);
    EXPECT_EQ(dialog.objectID(), 0u);
    EXPECT_EQ(dialog.objectCount(), 1u);
    EXPECT_FALSE(dialog.canBeEquiped());
    EXPECT_FALSE(dialog.canBeMultiUsed());

    dialog.openForButton(3);
    dialog.handleGameAction(picked(std::make_shared<input::TObjectApperanceTypeGameActionContext>(armour)));
    ASSERT_FALSE(published.empty());
    EXPECT_TRUE(std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(published.back()))
        << "without a factory no object can be told apart, so the pick is refused";
    // The stored identity is kept apart from the resolved object: it still names the armour,
    // although objectID() gave 0 for it above.
    EXPECT_EQ(dialog.objectTypeID(), plain(armour)) << "from the earlier showing";
}
