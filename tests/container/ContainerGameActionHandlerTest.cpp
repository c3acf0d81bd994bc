// The container game-action handler: moves with the stash confirmation, equips with the former
// type, stows, retrieves and depot search requests, and the actions it leaves alone.
#include "ContainerTestAssets.h"
#include "appearances/TUpgradeableObjectAppearanceInstance.h"
#include "config/TClientOptions.h"
#include "container/TContainerGameActionHandler.h"
#include "container/TContainerStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionDepotSearchRetrieve.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionOpenParentContainer.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TGameActionRequestSearchTypeInDepot.h"
#include "input/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "input/TGameActionStashStowContainerContent.h"
#include "input/TGameActionStashStowStack.h"
#include "input/TGameActionStashStowType.h"
#include "input/TGameActionTryToEquip.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"
#include "support/TLogMessageCollector.h"

#include <gtest/gtest.h>

namespace quarn::container::tests {
namespace {

using namespace protobuf::protocol;
using appearances::TObjectAppearanceInstanceTypeID;

// Returns the interface pointer so that the case tables can hold inventory, container and map
// places in the same field.
std::shared_ptr<input::IGameActionContext> inventorySlot(int32_t slot)
{
    return std::make_shared<input::TLocationInventoryGameActionContext>(slot);
}

std::shared_ptr<input::IGameActionContext> containerSlot(uint8_t containerId, int32_t slot)
{
    return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(containerId, slot, 0, 0);
}

std::shared_ptr<input::IGameActionContext> objectType(uint16_t typeId)
{
    return std::make_shared<input::TObjectApperanceTypeGameActionContext>(typeId);
}

// Builds the key under which the object counts are stored. The defaults describe a plain object of
// tier 0, so tests name a kind and tier only for upgradeable objects.
TObjectAppearanceInstanceTypeID description(uint16_t typeId, int32_t kind = TObjectAppearanceInstanceTypeID::KindPlain,
    uint8_t tier = 0)
{
    TObjectAppearanceInstanceTypeID result;
    result.typeId = typeId;
    result.kind = kind;
    result.tier = tier;
    return result;
}

// Runs a real handler on real storages and records what it emits. Actions go in through
// handleGameAction; questions come back through published, and messages for the server through
// moves, equips and stashActions. Connections to a plain lambda are direct, so the vectors are
// already filled when handleGameAction returns. A test that calls the handler repeatedly has to
// clear the vectors itself or count on from the earlier entries.
class ContainerActionHandler : public ::testing::Test {
protected:
    ContainerActionHandler()
    {
        // Switched on here because the tests for the confirmed move and for stowing container
        // content expect the question without setting the option themselves.
        options->setBoolOption(config::EClientOption::StashAskBeforeStowContainerContent, true);
        QObject::connect(&handler, &TContainerGameActionHandler::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) { published.push_back(action); });
        QObject::connect(&handler, &TContainerGameActionHandler::sendMoveObject,
            [this](const GameclientMessageMoveObject& message) { moves.push_back(message); });
        QObject::connect(&handler, &TContainerGameActionHandler::sendEquipObject,
            [this](const GameclientMessageEquipObject& message) { equips.push_back(message); });
        QObject::connect(&handler, &TContainerGameActionHandler::sendStashAction,
            [this](const GameclientMessageStashAction& message) { stashActions.push_back(message); });
        // Container 2 holds, in slot 0, the supply stash and, in slot 1, a plain buckle.
        containers->addContainer(std::make_shared<TContainer>(2, nullptr, QStringLiteral("depot locker"), 8, false,
            false, false, false, 2, 0,
            TContainerObjects { object(hoardCrateId), object(buckleId) }));
    }

    TContainerObject object(uint16_t typeId)
    {
        // The type comes from the same factory that the handler receives, so both sides work with
        // the same set of appearance types.
        return std::make_shared<appearances::TObjectAppearanceInstance>(
            factory->getAppearanceType(appearances::EAppearanceKind::OBJECT, typeId), appearances::TAnimationInfo {});
    }

    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory = makeContainerTestFactory();
    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TContainerStorage> containers = std::make_shared<TContainerStorage>();
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> objectInfos
        = std::make_shared<TObjectAppearanceInstanceInfoStorage>();
    // Members are initialised in the order of their declaration, so the handler has to stay below
    // the options, storages and factory that its initialiser reads.
    TContainerGameActionHandler handler { options, containers, objectInfos,
        std::make_shared<protocol::TGameActionContextHelper>(), factory };
    // Holds the actions the handler hands back to the client, such as confirmation dialogs. It
    // stays empty when a request is sent straight away.
    std::vector<std::shared_ptr<input::IGameAction>> published;
    std::vector<GameclientMessageMoveObject> moves;
    std::vector<GameclientMessageEquipObject> equips;
    std::vector<GameclientMessageStashAction> stashActions;
};

TEST_F(ContainerActionHandler, MovesAndTheStashConfirmation)
{
    // confirmations and sent are the numbers of published actions and of move messages expected
    // from a single call. Both are 0 when the move is dropped.
    struct TCase {
        const char* name;
        std::shared_ptr<input::IGameActionContext> source;
        uint16_t typeId;
        std::shared_ptr<input::IGameActionContext> target;
        bool askOption;
        int confirmations;
        int sent;
    };
    // The question needs three things at once: a container as the moved object, the stash object
    // in the target slot and the option switched on. The rows take these away one at a time, and
    // the move then goes out directly. Container 2 has eight places but two objects, so slot 6 is
    // empty, and container 7 was never added. Moves onto their own place and onto the map produce
    // neither a question nor a message.
    const std::vector<TCase> cases {
        { "a backpack onto the stash asks", inventorySlot(3), travelPackId, containerSlot(2, 0), true, 1, 0 },
        { "with the option off it does not", inventorySlot(3), travelPackId, containerSlot(2, 0), false, 0, 1 },
        { "a single object onto the stash never asks", inventorySlot(5), buckleId, containerSlot(2, 0), true, 0, 1 },
        { "a backpack onto another object", inventorySlot(3), travelPackId, containerSlot(2, 1), true, 0, 1 },
        { "a backpack onto an empty slot", inventorySlot(3), travelPackId, containerSlot(2, 6), true, 0, 1 },
        { "a container that is not open", inventorySlot(3), travelPackId, containerSlot(7, 0), true, 0, 1 },
        { "back onto its own inventory slot", inventorySlot(5), buckleId, inventorySlot(5), true, 0, 0 },
        { "back onto its own container slot", containerSlot(2, 1), buckleId, containerSlot(2, 1), true, 0, 0 },
        { "from a container slot into the inventory", containerSlot(2, 1), buckleId, inventorySlot(5), true, 0, 1 },
        { "onto the map is not handled here", inventorySlot(5), buckleId,
            std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate { 100, 100, 7 }),
            true, 0, 0 },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        // The handler and its recorders live through all rows, so without clearing them the counts
        // would add up from row to row.
        published.clear();
        moves.clear();
        // Written for each row, since the second one switches the option off and the rows after it
        // need it on again.
        options->setBoolOption(config::EClientOption::StashAskBeforeStowContainerContent, test.askOption);
        handler.handleGameAction(
            std::make_shared<input::TGameActionMoveObject>(test.source, objectType(test.typeId), 1, test.target));
        EXPECT_EQ(static_cast<int>(published.size()), test.confirmations);
        EXPECT_EQ(static_cast<int>(moves.size()), test.sent);
    }
}

TEST_F(ContainerActionHandler, ConfirmedMoveIsSentOnceWithEveryField)
{
    // Kept in a variable because the dialog carries this very object: the test later sets the flag
    // on it and compares the pointers.
    auto move = std::make_shared<input::TGameActionMoveObject>(
        inventorySlot(3), objectType(travelPackId), 1, containerSlot(2, 0));
    handler.handleGameAction(move);
    // Has to be an ASSERT, as published[0] is read next and would be out of range if nothing had
    // been asked.
    ASSERT_EQ(published.size(), 1u);
    ASSERT_TRUE(moves.empty());
    // The cast gives null if some other action was published, which the check below catches before
    // the pointer is used.
    const auto confirmation
        = std::dynamic_pointer_cast<input::TGameActionShowConfirmMoveObjectToStashDialog>(published[0]);
    ASSERT_TRUE(confirmation);
    EXPECT_EQ(confirmation->getType(), 40);
    ASSERT_EQ(confirmation->getGameAction(), move);

    // The dialog confirms the carried action and publishes it again.
    move->setConfirmed(true);
    // The same action goes through the handler a second time. Its confirmed flag is now what lets
    // it pass, as the option is still on and the target still is the stash.
    handler.handleGameAction(confirmation->getGameAction());
    EXPECT_EQ(published.size(), 1u) << "no second question";
    ASSERT_EQ(moves.size(), 1u);
    // The two ends use different parts of the position message: an inventory slot for the source,
    // a container id with slot for the destination.
    EXPECT_EQ(moves[0].source().inventory().slot(), 3);
    EXPECT_EQ(moves[0].destination().container().container_id(), 2u);
    EXPECT_EQ(moves[0].destination().container().slot(), 0u);
    EXPECT_EQ(moves[0].object().type_id(), travelPackId);
    EXPECT_EQ(moves[0].amount(), 1u);
}

TEST_F(ContainerActionHandler, EquipChoosesBetweenTheTypeAndItsFormerType)
{
    // The two lanterns are one object in two states, with the dim type as the former type of the
    // lit one. The action names the lit type in every row, and the handler decides which of the
    // two is sent.
    const auto lit = description(litLanternId);
    const auto dim = description(dimLanternId);
    // An empty equippedType leaves the inventory slot bare, and an empty sentType means that no
    // message may go out.
    struct TCase {
        const char* name;
        std::optional<uint16_t> equippedType;
        uint32_t litCarried;
        uint32_t dimCarried;
        bool smartMode;
        std::optional<uint32_t> sentType;
    };
    // What is worn decides first: with one of each carried, a worn dim lantern sends the dim type
    // and a worn lit one the lit type. With nothing worn, the lit type wins if it is carried (3
    // lit, 2 dim) and the dim type steps in if it is not (0 lit, 2 dim). Without smart mode the
    // former type is no substitute, so 0 lit and 1 dim send nothing.
    const std::vector<TCase> cases {
        { "the former type is equipped", dimLanternId, 1, 1, true, dimLanternId },
        { "the given type is equipped", litLanternId, 1, 1, true, litLanternId },
        { "only the former type is carried", std::nullopt, 0, 2, true, dimLanternId },
        { "both carried, neither equipped", std::nullopt, 3, 2, true, litLanternId },
        { "the former type not allowed", dimLanternId, 0, 1, false, std::nullopt },
        { "nothing carried", std::nullopt, 0, 0, true, std::nullopt },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        equips.clear();
        const auto inventory = containers->getInventoryContainer();
        // The slot is written in every row, with null where nothing is worn, because the inventory
        // keeps the object of the row before.
        inventory->setObject(5, test.equippedType ? object(*test.equippedType) : nullptr);
        // Both counts are set each time, zeros included, for the same reason.
        objectInfos->setCount(lit, test.litCarried);
        objectInfos->setCount(dim, test.dimCarried);
        handler.handleGameAction(std::make_shared<input::TGameActionTryToEquip>(8, lit, test.smartMode));
        // Leaves the row early, since the checks below read equips[0], which does not exist when
        // nothing was sent.
        if (!test.sentType) {
            EXPECT_TRUE(equips.empty());
            continue;
        }
        ASSERT_EQ(equips.size(), 1u);
        EXPECT_EQ(equips[0].object().type_id(), *test.sentType);
        // A plain object has no tier to name, so its subtype stays 0 whichever lantern was chosen.
        EXPECT_EQ(equips[0].object().subtype(), 0u);
    }
}

TEST_F(ContainerActionHandler, EquipOfAnUpgradeableObjectNamesItsTier)
{
    const auto circlet = description(circletId, TObjectAppearanceInstanceTypeID::KindUpgradeable, 3);
    // The handler sends nothing for an object that is not carried, so the count has to be stored
    // first, under the description with the same kind and tier as the action.
    objectInfos->setCount(circlet, 1);
    handler.handleGameAction(std::make_shared<input::TGameActionTryToEquip>(8, circlet, true));
    ASSERT_EQ(equips.size(), 1u);
    EXPECT_EQ(equips[0].object().type_id(), circletId);
    // For the upgradeable kind the subtype field carries the tier, here 3.
    EXPECT_EQ(equips[0].object().subtype(), 3u);
}

TEST_F(ContainerActionHandler, StowActions)
{
    // Three requests go in: a stack from a container, a whole type from the inventory and a type
    // from the map. The first two arrive in that order and the third is dropped, which leaves two
    // messages.
    handler.handleGameAction(std::make_shared<input::TGameActionStashStowStack>(
        containerSlot(2, 1), objectType(ambergrisId), uint8_t(100)));
    handler.handleGameAction(std::make_shared<input::TGameActionStashStowType>(inventorySlot(10), objectType(ambergrisId)));
    handler.handleGameAction(std::make_shared<input::TGameActionStashStowType>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate { 1, 1, 7 }),
        objectType(ambergrisId)));
    ASSERT_EQ(stashActions.size(), 2u) << "a stow from the map is not handled";
    EXPECT_EQ(stashActions[0].action(), STASH_ACTION_STOW);
    EXPECT_EQ(stashActions[0].amount(), 100u);
    EXPECT_EQ(stashActions[0].position().container().container_id(), 2u);
    EXPECT_EQ(stashActions[0].object().type_id(), ambergrisId);
    EXPECT_EQ(stashActions[1].action(), STASH_ACTION_STOWALLOFTYPE);
    EXPECT_EQ(stashActions[1].position().inventory().slot(), 10);

    stashActions.clear();
    // Stowing the content of a container is subject to the same option as moving one onto the
    // stash, so the first call only publishes a question.
    const auto content
        = std::make_shared<input::TGameActionStashStowContainerContent>(inventorySlot(3), objectType(travelPackId), false);
    handler.handleGameAction(content);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_TRUE(stashActions.empty());
    // The flag is set on the same action, and the second call then sends it. The published count
    // staying at 1 shows that the question is not repeated.
    content->setConfirmed(true);
    handler.handleGameAction(content);
    EXPECT_EQ(published.size(), 1u);
    ASSERT_EQ(stashActions.size(), 1u);
    EXPECT_EQ(stashActions[0].action(), STASH_ACTION_STOWCONTAINERCONTENT);
}

TEST_F(ContainerActionHandler, RetrieveSources)
{
    struct TCase {
        const char* name;
        int32_t source;
        bool sent;
    };
    // Only 0 and 1 are known sources. The rows 2 and -1 lie directly beside them on either side,
    // so they test both ends of the check.
    const std::vector<TCase> cases {
        { "the stash", 0, true },
        { "the depot search", 1, true },
        { "outside the table", 2, false },
        { "negative", -1, false },
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.name);
        stashActions.clear();
        // Created anew for each row, so that a message logged for one source is not counted for
        // the next.
        testsupport::TLogMessageCollector critical;
        // The amount 70000 does not fit into 16 bits; cut to that width it would arrive as 4464.
        // An unknown source must be logged and dropped without an exception.
        EXPECT_NO_THROW(handler.handleGameAction(std::make_shared<input::TGameActionStashRetrieve>(ambergrisId, 70000, test.source)));
        ASSERT_EQ(stashActions.size(), test.sent ? 1u : 0u);
        if (test.sent) {
            EXPECT_EQ(stashActions[0].action(), STASH_ACTION_RETRIEVE);
            EXPECT_EQ(stashActions[0].object().type_id(), ambergrisId);
            EXPECT_EQ(stashActions[0].amount(), 70000u);
            EXPECT_EQ(static_cast<int32_t>(stashActions[0].retrieve_source()), test.source);
            EXPECT_TRUE(critical.messages().isEmpty());
        } else {
            // The text names the rejected number, so a log entry is enough to tell which value
            // came in.
            EXPECT_EQ(critical.text(), QStringLiteral("EStashRetrieveSource %1 couldn't be converted").arg(test.source));
        }
    }
}

TEST_F(ContainerActionHandler, DepotSearchRequests)
{
    std::vector<GameclientMessageDepotSearchType> searches;
    std::vector<GameclientMessageDepotSearchRetrieve> retrieves;
    int opened = 0;
    int closed = 0;
    std::vector<GameclientMessageOpenParentContainer> parents;
    // These lambdas hold references to local variables, so the signals may only be raised while
    // the test body is running.
    QObject::connect(&handler, &TContainerGameActionHandler::sendDepotSearchType,
        [&](const GameclientMessageDepotSearchType& message) { searches.push_back(message); });
    QObject::connect(&handler, &TContainerGameActionHandler::sendDepotSearchRetrieve,
        [&](const GameclientMessageDepotSearchRetrieve& message) { retrieves.push_back(message); });
    QObject::connect(&handler, &TContainerGameActionHandler::sendOpenDepotSearch, [&] { ++opened; });
    QObject::connect(&handler, &TContainerGameActionHandler::sendCloseDepotSearch, [&] { ++closed; });
    QObject::connect(&handler, &TContainerGameActionHandler::sendOpenParentContainer,
        [&](const GameclientMessageOpenParentContainer& message) { parents.push_back(message); });

    // These two actions carry nothing but their type number. Together they must raise one open and
    // one close signal, and neither twice.
    handler.handleGameAction(std::make_shared<input::TGameActionSimple>(30));
    handler.handleGameAction(std::make_shared<input::TGameActionSimple>(31));
    // The flag says whether the tier counts. With true the message names tier 2; with false the
    // tier field is left unset, which is not the same as tier 0.
    handler.handleGameAction(std::make_shared<input::TGameActionRequestSearchTypeInDepot>(circletId, true, 2));
    handler.handleGameAction(std::make_shared<input::TGameActionRequestSearchTypeInDepot>(buckleId, false, 0));
    handler.handleGameAction(std::make_shared<input::TGameActionOpenParentContainer>(containerSlot(2, 1)));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
    ASSERT_EQ(searches.size(), 2u);
    EXPECT_EQ(searches[0].object_type().type_id(), circletId);
    EXPECT_EQ(searches[0].object_type().tier(), 2u);
    EXPECT_FALSE(searches[1].object_type().has_tier());
    ASSERT_EQ(parents.size(), 1u);
    EXPECT_EQ(parents[0].position().container().container_id(), 2u);

    testsupport::TLogMessageCollector critical;
    // Here the valid sources are 1 for the depot and 2 for the inbox, unlike the stash retrieve,
    // where they are 0 and 1. The values 0 and 3 beside them are rejected with one critical
    // message each, so four calls give two requests and two messages.
    for (const int32_t source : { 1, 2, 0, 3 })
        EXPECT_NO_THROW(handler.handleGameAction(
            std::make_shared<input::TGameActionDepotSearchRetrieve>(circletId, true, 1, source)));
    ASSERT_EQ(retrieves.size(), 2u);
    EXPECT_EQ(retrieves[0].source(), DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT);
    EXPECT_EQ(retrieves[1].source(), DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
    EXPECT_EQ(retrieves[1].object_type().tier(), 1u);
    EXPECT_EQ(critical.messages().size(), 2);
}

TEST_F(ContainerActionHandler, TutorialMarkers)
{
    handler.handleGameAction(std::make_shared<input::TGameActionAddGUITutorialMarker>(inventorySlot(4), nullptr));
    // Kept so that the id stored in the container can be compared with the marker id of the
    // action.
    const auto onSlot = std::make_shared<input::TGameActionAddGUITutorialMarker>(containerSlot(2, 1), nullptr);
    handler.handleGameAction(onSlot);
    handler.handleGameAction(std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(worldmap::TWorldMapCoordinate { 1, 1, 7 }),
        nullptr));
    // A value of 0 means that a slot has no marker, so any other value proves that the inventory
    // was marked.
    EXPECT_NE(containers->getInventoryContainer()->getTutorialMarker(4), 0u);
    EXPECT_EQ(containers->getContainer(2)->getTutorialMarker(1), static_cast<uint32_t>(onSlot->getMarkerId()));

    // One action clears the inventory and the open container alike, without naming a place.
    handler.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(containers->getInventoryContainer()->getTutorialMarker(4), 0u);
    EXPECT_EQ(containers->getContainer(2)->getTutorialMarker(1), 0u);
    // Markers exist only in the client's own storages: setting and removing them neither sends a
    // message nor publishes an action.
    EXPECT_TRUE(moves.empty() && equips.empty() && stashActions.empty() && published.empty());
}

} // namespace
} // namespace quarn::container::tests
