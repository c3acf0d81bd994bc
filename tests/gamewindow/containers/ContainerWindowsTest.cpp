// Container windows with their real QML: windows appear one per turn in arrival order, coalesced property
// signals, drops on the free area, closing, and the stash confirmation's answers.
#include "gamewindow/containers/TConfirmMoveObjectToStashDialogController.h"
#include "gamewindow/containers/TContainerController.h"
#include "gamewindow/containers/TContainerStorageController.h"

#include "../DialogTestSupport.h"
#include "../sidebar/BattleListTestSupport.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "config/TSidebarOptions.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "container/TStashStorage.h"
#include "container/actions/TContainerGameActionProvider.h"
#include "gamewindow/sidebarbase/TSidebarController.h"
#include "gamewindow/sidebarbase/TSidebarManager.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionOpenContainerInSpecificSidebar.h"
#include "input/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/gameplay/TGenericObjectGameActionProvider.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

namespace quarn::gamewindow::tests {
namespace {

// The instances keep a reference to their type, so the types live as long as the program.
const appearances::TAppearanceType& carriedType(uint16_t id)
{
    // A std::map keeps its elements in place when others are inserted, so references returned
    // earlier stay valid as further ids are added.
    static std::map<uint16_t, appearances::TAppearanceType> types;
    auto [found, added] = types.try_emplace(id);
    // Only the first request for an id fills in the type. Later ones return the same object, so
    // its frame group is inserted once.
    if (added) {
        found->second.id = id;
        found->second.cumulative = true;
        found->second.insertFrameGroup(appearances::EFrameGroup::OBJECT_INITIAL, {});
    }
    return found->second;
}

// Each call makes a new instance, but instances with the same id share one type. Two calls with
// 3002 therefore give two separate objects of one kind.
container::TContainerObject object(uint16_t id, uint8_t count = 1)
{
    return std::make_shared<appearances::TCumulativeObjectAppearanceInstance>(
        carriedType(id), count, appearances::TAnimationInfo {});
}

// Session whose getters return the members below, so a test that changes containers or listens to
// handler works on the same objects that the controller gets from its session.
class TContainerTestSession : public sidebartest::TSidebarTestSession {
public:
    std::shared_ptr<container::TContainerStorage> getContainerStorage() const override { return containers; }
    std::shared_ptr<container::TContainerRenderProvider> getContainerRenderProvider() const override
    {
        return renderProvider;
    }
    std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const override
    {
        return handler;
    }
    std::shared_ptr<container::TContainerGameActionProvider> getContainerGameActionProvider() const override
    {
        return actionProvider;
    }

    // Must stay declared before the members below: members are initialised in declaration order,
    // and the render provider, the handler and the action provider are all constructed with this
    // storage.
    std::shared_ptr<container::TContainerStorage> containers = std::make_shared<container::TContainerStorage>();
    std::shared_ptr<container::TContainerRenderProvider> renderProvider
        = std::make_shared<container::TContainerRenderProvider>(containers, std::make_shared<config::TClientOptions>());
    // Only the container storage is shared with the action provider. The stash and depot search
    // storages are separate instances here, so a change made through one is not seen by the other.
    std::shared_ptr<container::TContainerProtocolMessageHandler> handler
        = std::make_shared<container::TContainerProtocolMessageHandler>(containers,
            std::make_shared<container::TStashStorage>(), std::make_shared<container::TObjectCountStorage>(),
            std::make_shared<container::TDepotSearchDetailListStorage>(),
            std::make_shared<container::TObjectAppearanceInstanceInfoStorage>(),
            std::make_shared<appearances::TAppearanceInstanceFactory>(std::make_shared<appearances::TAppearancesManager>()),
            std::make_shared<testsupport::TFakeClockService>(0));
    std::shared_ptr<container::TContainerGameActionProvider> actionProvider
        = std::make_shared<container::TContainerGameActionProvider>(containers,
            std::make_shared<container::TStashStorage>(), std::make_shared<container::TDepotSearchDetailListStorage>(),
            std::make_shared<quickloot::TQuickLootBlackWhitelistStorage>(),
            std::make_shared<input::TGenericObjectGameActionProvider>(nullptr, nullptr, nullptr, nullptr, nullptr),
            std::make_shared<appearances::TAppearanceInstanceFactory>(
                std::make_shared<appearances::TAppearancesManager>()));
};

// Builds a container that fits on one page: the total is the number of objects passed in and the
// first index is 0. Two objects in the default 8 slots give a total of 2, with six slots left
// free. Tests that need several pages construct TContainer directly.
std::shared_ptr<container::TContainer> backpack(container::TContainerID id, const QString& name,
    container::TContainerObjects objects, uint32_t slotCount = 8)
{
    const auto total = static_cast<uint32_t>(objects.size());
    return std::make_shared<container::TContainer>(
        id, object(3001), name, slotCount, false, false, true, false, total, 0, std::move(objects));
}

// Fixture with a sidebar manager and a storage controller wired to one session. The engine, window
// and mouse mapper come from the base class, so they exist before any member here is initialised.
// The session is set in the constructor body, when the controller is complete.
class ContainerWindowsTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    ContainerWindowsTest() { controller.setGameSession(containerSession); }

    // The content item becomes both visual parent and owner of the new item, so nobody has to
    // delete it. Uses nothing but the base's window, which is why the member initialisers below
    // may already call it.
    QQuickItem* placeholder(qreal height)
    {
        auto* item = new QQuickItem(window.contentItem());
        item->setHeight(height);
        return item;
    }

    // Requires an open window for the id. Adding a container with the same id again updates this
    // window, so the reference stays usable; once the container is removed from the storage, the
    // window leaves the map and the reference must not be used any more.
    TContainerController& windowOf(container::TContainerID id)
    {
        return *controller.containerWindows().at(id);
    }

    std::shared_ptr<config::TClientOptions> options = std::make_shared<config::TClientOptions>();
    std::shared_ptr<TContainerTestSession> containerSession = std::make_shared<TContainerTestSession>();
    std::shared_ptr<TSidebarManager> sidebarManager = std::make_shared<TSidebarManager>(
        &engine, placeholder(10000), placeholder(0), placeholder(10000), placeholder(0));
    // Declared last because it is built from the sidebar manager and the options, and so it is
    // also destroyed before the fixture lets go of them.
    TContainerStorageController controller { sidebarManager, mouseMapper, options, window.contentItem() };
};

TEST_F(ContainerWindowsTest, ABurstAppearsOnePerTurnInArrivalOrder)
{
    // Ends the login phase first; until then new windows are not placed automatically, as the next
    // test shows.
    emit containerSession->loginRampUpFinished();
    // Id 4 is added before id 1 so that arrival order and id order differ. Placing by id would put
    // the Crate first and fail the checks below.
    containerSession->containers->addContainer(backpack(4, "Satchel", { object(3002, 5) }));
    containerSession->containers->addContainer(backpack(1, "Crate", {}));
    // Both windows exist as soon as their containers are stored. Only their placing in a sidebar
    // waits for the event loop.
    ASSERT_EQ(controller.containerWindows().size(), 2u);
    EXPECT_EQ(windowOf(4).parentSidebarId(), noSidebarId);
    EXPECT_EQ(windowOf(1).parentSidebarId(), noSidebarId);
    // One pass of the event loop places exactly one window, so each pass is followed by its own
    // checks.
    QCoreApplication::processEvents();
    EXPECT_NE(windowOf(4).parentSidebarId(), noSidebarId) << "the first to arrive comes first";
    EXPECT_EQ(windowOf(1).parentSidebarId(), noSidebarId);
    QCoreApplication::processEvents();
    EXPECT_NE(windowOf(1).parentSidebarId(), noSidebarId);
    EXPECT_EQ(windowOf(4).caption(), "Satchel");
    // The container holds a single object, but the model also has rows for the seven empty slots.
    EXPECT_EQ(windowOf(4).objectList().rowCount(), 8) << "one row per slot";
    EXPECT_EQ(windowOf(4).objectID(), 3001u);
}

TEST_F(ContainerWindowsTest, WindowsOpenedDuringTheLoginAndNotPlacedByTheLayoutArePlacedWhenItEnds)
{
    containerSession->containers->addContainer(backpack(2, "Pouch", {}));
    // Asks for sidebar 0 before container 6 exists. The request has to be remembered until the
    // container arrives in the next line.
    controller.handleGameAction(std::make_shared<input::TGameActionOpenContainerInSpecificSidebar>(0, 6));
    containerSession->containers->addContainer(backpack(6, "Satchel", {}));
    QCoreApplication::processEvents();
    EXPECT_EQ(windowOf(2).parentSidebarId(), noSidebarId) << "the layout's places come first";
    emit containerSession->loginRampUpFinished();
    // Polls while running the event loop, because the number of turns until the window is placed
    // is not part of what is tested here.
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowOf(2).parentSidebarId() != noSidebarId; }));
    EXPECT_EQ(windowOf(6).parentSidebarId(), 0);

    // While the layout is being restored, new windows wait for its places.
    controller.setAutomaticPlacementEnabled(false);
    // The login is over by now, so it is the switched-off automatic placement alone that keeps
    // this window without a sidebar.
    containerSession->containers->addContainer(backpack(8, "Crate", {}));
    QCoreApplication::processEvents();
    EXPECT_EQ(windowOf(8).parentSidebarId(), noSidebarId);
    controller.setAutomaticPlacementEnabled(true);
    containerSession->containers->addContainer(backpack(9, "Bag", {}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowOf(9).parentSidebarId() != noSidebarId; }));

    // A window placed while it waited for its turn keeps its place.
    sidebarManager->setNumberOfSidebars(TSidebarManager::rightSide, 2);
    containerSession->containers->addContainer(backpack(10, "Pack", {}));
    // The window is already waiting for its automatic turn when this action puts it into sidebar
    // 1. When the turn comes, it must find the window placed and leave it there.
    controller.handleGameAction(std::make_shared<input::TGameActionOpenContainerInSpecificSidebar>(1, 10));
    QCoreApplication::processEvents();
    EXPECT_EQ(windowOf(10).parentSidebarId(), 1);
    // Checks the item tree as well as the id: the window's item must not have been put into the
    // first sidebar's pane either.
    EXPECT_EQ(sidebarManager->sidebars().at(0)->lowerPane()->childItems().count(windowOf(10).widgetQuickItem()), 0);
}

TEST_F(ContainerWindowsTest, PropertySignalsAreCoalescedAndObjectChangesNeedNone)
{
    containerSession->containers->addContainer(backpack(2, "Pouch", { object(3002, 5) }));
    TContainerController& pouch = windowOf(2);
    // Lets the signals caused by opening the window go out first, so that both spies start
    // counting from zero.
    QCoreApplication::processEvents();
    QSignalSpy properties(&pouch, &TContainerController::containerPropertyChanged);
    QSignalSpy rows(&pouch.objectList(), &QAbstractItemModel::dataChanged);
    // Replacing an object reaches the view through the list model's dataChanged. Nothing about the
    // container itself changed, so its property signal must stay silent.
    containerSession->containers->changeObjectInContainer(2, 0, object(3003, 7));
    QCoreApplication::processEvents();
    EXPECT_EQ(properties.count(), 0);
    EXPECT_GE(rows.count(), 1);

    // The same id again updates the open window instead of creating another, so pouch stays valid.
    // The name changes and the slots grow from 8 to 12.
    containerSession->containers->addContainer(backpack(2, "Renamed pouch", { object(3002, 5) }, 12));
    // A second change within the same turn. Together with the one above it must lead to one
    // property signal, not two.
    containerSession->containers->createObjectInContainer(2, 0, object(3004));
    EXPECT_EQ(properties.count(), 0) << "announced on the next turn";
    QCoreApplication::processEvents();
    EXPECT_EQ(properties.count(), 1);
    EXPECT_EQ(pouch.caption(), "Renamed Pouch") << "words capitalised";
    EXPECT_EQ(pouch.numberOfContainerSlots(), 12u);
}

TEST_F(ContainerWindowsTest, ADropOnTheFreeAreaLetsTheServerChooseTheSlot)
{
    containerSession->containers->addContainer(backpack(3, "Bag", { object(3002, 5), object(3003) }));
    // The count of 5 is what the resulting move must carry over; source and object are not needed
    // for that.
    const input::TGameActionMoveObject dragged(nullptr, nullptr, 5);
    // The view reports the free area as slot -1, which goes out as 255. A real slot is kept, even
    // when it is occupied: slot 1 holds object 3003 here. This container starts at index 0, so
    // nothing is added to the slot.
    for (const auto& [slot, target] : std::vector<std::pair<int, int>> { { -1, 255 }, { 1, 1 } }) {
        SCOPED_TRACE(slot);
        const auto move = windowOf(3).moveDroppedOnSlot(slot, dragged);
        ASSERT_NE(move, nullptr);
        const auto* destination
            = dynamic_cast<input::TLocationContainerWithSlotGameActionContext*>(move->getDestinationLocationContext().get());
        ASSERT_NE(destination, nullptr);
        EXPECT_EQ(destination->getContainerId(), 3);
        EXPECT_EQ(destination->getSlot(), target);
        EXPECT_EQ(move->getCount(), 5);
    }
    // This controller never gets a session, so a drop yields no move at all.
    TContainerController loose(7, mouseMapper, options, nullptr, &engine);
    EXPECT_EQ(loose.moveDroppedOnSlot(-1, dragged), nullptr) << "no session";
}

// The QML numbers the slots of the shown page; the server counts them over the whole container. On the second page
// of eight slots the page's second slot is the container's tenth object, for what is dragged from it as for what is
// dropped on it; the page buttons offer only the pages there are.
TEST_F(ContainerWindowsTest, OnALaterPageTheSlotsCountOverTheWholeContainer)
{
    // The counts 9 to 16 match the objects' places in the whole container, counted from one, so
    // the tenth object has count 10.
    container::TContainerObjects page;
    for (uint8_t count = 9; count <= 16; ++count)
        page.push_back(object(3031, count));
    // 30 objects in pages of 8 make four pages, the last with 6 objects. The first index of 8
    // makes this the second page.
    containerSession->containers->addContainer(std::make_shared<container::TContainer>(
        6, object(3001), "coin satchel", 8, true, false, true, true, 30, 8, page));
    TContainerController& satchel = windowOf(6);
    QSignalSpy published(&satchel, &TContainerController::publishGameAction);
    // Slot 1 of the page plus the first index 8 gives slot 9 of the container.
    satchel.onSlotTargetSelected(1);
    ASSERT_EQ(published.count(), 1);
    // The signal carries a pointer to the base interface, and the value must be read as exactly
    // that type before it can be cast to the concrete action.
    const auto picked = std::dynamic_pointer_cast<input::TGameActionTargetSelected>(
        published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>());
    ASSERT_NE(picked, nullptr);
    const auto* from
        = dynamic_cast<input::TLocationContainerWithSlotGameActionContext*>(picked->getLocationContext().get());
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->getSlot(), 9) << "the object the player took";

    // The way back needs the same offset: a drop on slot 1 of the page must also go to 8 + 1 = 9.
    const auto move = satchel.moveDroppedOnSlot(1, input::TGameActionMoveObject(nullptr, nullptr, 1));
    ASSERT_NE(move, nullptr);
    const auto* to = dynamic_cast<input::TLocationContainerWithSlotGameActionContext*>(
        move->getDestinationLocationContext().get());
    ASSERT_NE(to, nullptr);
    EXPECT_EQ(to->getSlot(), 9) << "where the player dropped it";

    QCoreApplication::processEvents();
    // Searches anew on each call, so the checks after an update look at the current items. A name
    // that is not found gives null, which the assertion below catches before the buttons are used.
    const auto button
        = [&](const char* name) { return dialogtest::findItems(windowOf(6).widgetQuickItem(), name).value(0); };
    ASSERT_NE(button("containerPreviousPageButton"), nullptr);
    EXPECT_TRUE(button("containerPreviousPageButton")->isEnabled()) << "page 2 of 4";
    EXPECT_TRUE(button("containerNextPageButton")->isEnabled());
    // First index 0 is page 0 / 8 + 1 = 1, with nothing before it. First index 24 is page 24 / 8 +
    // 1 = 4, and since 24 + 8 is past the total of 30, nothing follows.
    for (const auto& [firstIndex, previous, next] :
        std::vector<std::tuple<uint32_t, bool, bool>> { { 0, false, true }, { 24, true, false } }) {
        SCOPED_TRACE(firstIndex);
        // Both pages are sent with the same eight objects, as only the page number and the buttons
        // are checked here.
        containerSession->containers->addContainer(std::make_shared<container::TContainer>(
            6, object(3001), "coin satchel", 8, true, false, true, true, 30, firstIndex, page));
        // The buttons are read after a turn of the event loop, because property changes are
        // announced only then.
        QCoreApplication::processEvents();
        EXPECT_EQ(windowOf(6).currentPage(), firstIndex / 8 + 1);
        EXPECT_EQ(button("containerPreviousPageButton")->isEnabled(), previous);
        EXPECT_EQ(button("containerNextPageButton")->isEnabled(), next);
    }
}

TEST_F(ContainerWindowsTest, ClosingSendsHidesAndForgetsTheHeight)
{
    containerSession->containers->addContainer(backpack(5, "Quiver", {}));
    TContainerController& quiver = windowOf(5);
    quiver.setInitialContentHeightAndMaximized(90, true);
    // Stores an entry for container 5, which the assertion below confirms. Without it, the check
    // after closing would pass even if closing removed nothing.
    quiver.saveWidgetOptions();
    ASSERT_EQ(containerSession->sidebarOptions->containersOptions().count(5), 1u);
    std::vector<uint32_t> sent;
    QObject::connect(containerSession->handler.get(), &container::TContainerProtocolMessageHandler::sendCloseContainerMessage,
        [&sent](const protobuf::protocol::GameclientMessageCloseContainer& message) {
            sent.push_back(message.container_index());
        });
    QSignalSpy closed(&quiver, &TContainerController::widgetClosed);
    // One request has four effects: the close message with the container's id, one widgetClosed,
    // the hidden item and the removal of the saved options.
    quiver.onRequestClose();
    EXPECT_EQ(sent, std::vector<uint32_t> { 5 });
    EXPECT_EQ(closed.count(), 1);
    // The window hides without waiting for the container to be removed. It stays in the map until
    // the storage drops the container, which is why quiver can still be used here.
    EXPECT_FALSE(quiver.widgetQuickItem()->isVisible());
    EXPECT_EQ(containerSession->sidebarOptions->containersOptions().count(5), 0u);

    // Stands for the server's confirmation. From here on quiver must not be touched, as its window
    // is gone from the map.
    containerSession->containers->removeContainer(5);
    EXPECT_EQ(controller.containerWindows().count(5), 0u);
}

TEST_F(ContainerWindowsTest, StashConfirmationAnswers)
{
    TConfirmMoveObjectToStashDialogController dialog(options, &engine, window.contentItem());
    QSignalSpy published(&dialog, &TConfirmMoveObjectToStashDialogController::publishGameAction);
    // Switched on explicitly, so that the later checks can tell an option left alone from one that
    // was turned off.
    options->setBoolOption(config::EClientOption::StashAskBeforeStowContainerContent, true);
    // Returns the move it asked about, so that a test can check that the very same object is
    // published after a yes.
    auto ask = [&] {
        auto move = std::make_shared<input::TGameActionMoveObject>(nullptr, nullptr, 1);
        dialog.handleGameAction(std::make_shared<input::TGameActionShowConfirmMoveObjectToStashDialog>(move));
        return move;
    };

    ask();
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    // Emits the button's clicked signal directly, without mouse events, so the position and size
    // of the button play no part.
    QMetaObject::invokeMethod(
        dialogtest::findItems(dialog.getQmlItem(), "confirmMoveToStashNoButton").value(0), "clicked");
    // A no drops the move and leaves the option on, so the next question is asked as before.
    EXPECT_EQ(published.count(), 0);
    EXPECT_TRUE(options->getBoolOption(config::EClientOption::StashAskBeforeStowContainerContent));

    // Asks again with the same dialog and a new move. Nothing has been published so far, so the
    // count of 1 below belongs to this answer alone.
    const auto move = ask();
    QQuickItem* checkBox = dialogtest::findItems(dialog.getQmlItem(), "dontAskAgainCheckbox").value(0);
    ASSERT_NE(checkBox, nullptr);
    EXPECT_FALSE(checkBox->property("checked").toBool());
    // Ticking the box has to be followed by a yes here: the option is checked after both, when the
    // answer has been given.
    checkBox->setProperty("checked", true);
    QMetaObject::invokeMethod(
        dialogtest::findItems(dialog.getQmlItem(), "confirmMoveToStashYesButton").value(0), "clicked");
    ASSERT_EQ(published.count(), 1);
    // Compares pointers: the original move is sent on, now marked as confirmed, and not a copy of
    // it.
    EXPECT_EQ(published.at(0).at(0).value<std::shared_ptr<input::IGameAction>>(), move);
    EXPECT_TRUE(move->isConfirmed());
    EXPECT_FALSE(options->getBoolOption(config::EClientOption::StashAskBeforeStowContainerContent));
}

} // namespace
} // namespace quarn::gamewindow::tests
