// The inventory panel with its real QML: capacity and soul points, the tactics buttons, drops on its slots,
// and the panel kind of the sidebar that makes it.
#include "gamewindow/hud/TPlayerInventoryAndStatusController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"

#include "../DialogTestSupport.h"
#include "../sidebar/BattleListTestSupport.h"

#include "config/TClientOptions.h"
#include "config/TSidebarOptions.h"
#include "game/TPlayerData.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionSetCombatMode.h"
#include "input/TGameActionSetTactics.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "shared/ImageProviders.h"

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

// Starts with known tactics, set in the constructor so that they are in place before the panel
// receives the session: attack mode 2, which the panel reports as balanced, chase off and secure
// mode on.
class TInventoryTestSession : public sidebartest::TSidebarTestSession {
public:
    TInventoryTestSession()
    {
        player->setAttackMode(2);
        player->setChaseModeEnabled(false);
        player->setSecureModeEnabled(true);
    }

    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }

    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
};

class InventoryPanelTest : public ::testing::Test, public sidebartest::TBattleListFixtureBase {
protected:
    // The order counts: the image providers and the warning counter must be in place before the
    // QML loads, otherwise pictures fail to resolve and load warnings go uncounted. The session
    // comes after the item is attached, and the final clear drops whatever was published during
    // this set-up.
    InventoryPanelTest()
    {
        quarn::shared::registerImageProviders(&engine);
        QObject::connect(&engine, &QQmlEngine::warnings,
            [this](const QList<QQmlError>& errors) { warnings += errors.size(); });
        panel.attachQuickItem(
            qmlcomponents::createQmlComponentItem(QUrl("qrc:/qml/inventory.qml"), &engine, window.contentItem(), nullptr));
        panel.setGameSession(inventorySession);
        tactics.clear();
    }

    // The tactics each published action carries: attack mode, chase, secure mode, PvP mode.
    std::vector<std::tuple<int, bool, bool, int>> publishedTactics() const
    {
        std::vector<std::tuple<int, bool, bool, int>> result;
        for (const QList<QVariant>& arguments : tactics) {
            const auto action = arguments.at(0).value<std::shared_ptr<input::IGameAction>>();
            const auto* set = dynamic_cast<const input::TGameActionSetTactics*>(action.get());
            if (set)
                result.emplace_back(set->getAttackMode(), set->getChaseMode(), set->getSecureMode(), set->getPvpMode());
        }
        return result;
    }

    int warnings = 0;
    std::shared_ptr<TInventoryTestSession> inventorySession = std::make_shared<TInventoryTestSession>();
    // Must stay above the spy, which takes its address and connects to it on construction.
    TPlayerInventoryAndStatusController panel { std::make_shared<config::TClientOptions>(), mouseMapper };
    // Records every action the panel publishes, not only tactics; the stop and drag tests read it
    // as well.
    QSignalSpy tactics { &panel, &TPlayerInventoryAndStatusController::publishGameAction };
};

TEST_F(InventoryPanelTest, CapacityInWholeUnitsAndTheItemLoadsCleanly)
{
    ASSERT_NE(panel.panelQuickItem(), nullptr);
    EXPECT_EQ(warnings, 0);
    EXPECT_EQ(panel.panelQuickItem()->property("inventoryContainerSlotsModel").toList().size(), 12);
    struct TCase {
        uint32_t free;
        int shown;
        bool zero;
    };
    // The stored value is in hundredths and the shown one drops the remainder: 12'345 gives 123.
    // The zero flag follows the stored value, so 99 shows 0 but does not count as zero.
    for (const TCase& c : std::vector<TCase> { { 12'345, 123, false }, { 0, 0, true }, { 99, 0, false } }) {
        SCOPED_TRACE(c.free);
        inventorySession->player->setFreeCapacity(c.free);
        // Lets any update that was queued by the setter run before the panel is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(panel.capacity(), c.shown);
        EXPECT_EQ(panel.hasZeroCapacity(), c.zero);
    }
}

TEST_F(InventoryPanelTest, TacticsArePublishedOnlyWhenTheyChange)
{
    QSignalSpy combat(&panel, &TPlayerInventoryAndStatusController::combatModeChanged);
    ASSERT_TRUE(panel.combatBalanced());
    panel.onCombatModeBalancedRequested();
    EXPECT_TRUE(publishedTactics().empty()) << "balanced while balanced";
    // The signal fires once even though the mode stayed the same and no action went out.
    EXPECT_EQ(combat.count(), 1);

    // Read before the toggle, so the expected rows can use its opposite instead of a fixed value.
    const bool chase = panel.chaseEnabled();
    panel.onToggleChaseMode();
    panel.onCombatModeOffensiveRequested();
    panel.onPvPModeRedFistRequested();
    panel.onPvPModeRedFistRequested();
    panel.onSecureModeEnabledRequested(panel.secureModeEnabled());
    const bool secure = panel.secureModeEnabled();
    // Five requests lead to three actions. Each action carries the full set, so earlier changes
    // stay in later rows: the toggle gives attack mode 2 with chase flipped, offensive turns 2
    // into 1, and red fist turns the last value from 0 into 3. The second red fist and the request
    // for the current secure mode add nothing.
    EXPECT_EQ(publishedTactics(), (std::vector<std::tuple<int, bool, bool, int>> {
                                      { 2, !chase, secure, 0 }, { 1, !chase, secure, 0 }, { 1, !chase, secure, 3 } }));
    EXPECT_EQ(inventorySession->sidebarOptions->sidebarPanelsOptions().attackMode, 1) << "kept for the character";

    // Mode 7 is ignored, so the count stays at the three actions from above.
    panel.handleGameAction(std::make_shared<input::TGameActionSetCombatMode>(7));
    EXPECT_EQ(publishedTactics().size(), 3u) << "no such mode";
}

TEST_F(InventoryPanelTest, ADropOnASlotMovesThereAndTheStopButtonStops)
{
    // Both contexts are null because the drop needs only the count from the dragged action; the
    // destination is made from the slot number.
    const input::TGameActionMoveObject dragged(nullptr, nullptr, 3);
    const auto move = panel.moveDroppedOnSlot(3, dragged);
    ASSERT_NE(move, nullptr);
    const auto* target = dynamic_cast<input::TLocationInventoryGameActionContext*>(move->getDestinationLocationContext().get());
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getSlot(), 3);
    EXPECT_EQ(move->getCount(), 3);

    // Emits the QML item's own signal, which tests the connection between the item and the
    // controller.
    QMetaObject::invokeMethod(panel.panelQuickItem(), "stopClicked");
    // Exactly one action also shows that moveDroppedOnSlot only returned its move and published
    // nothing.
    ASSERT_EQ(tactics.count(), 1);
    EXPECT_EQ(tactics.at(0).at(0).value<std::shared_ptr<input::IGameAction>>()->getType(), 192);

    // Without a session no move is made, and callers get null.
    panel.setGameSession(nullptr);
    EXPECT_EQ(panel.moveDroppedOnSlot(3, dragged), nullptr);
}

TEST_F(InventoryPanelTest, AnObjectDraggedOntoASlotIsMovedThere)
{
    QQuickItem icon;
    TDragAndDropController drag(window.contentItem(), &icon, nullptr, nullptr);
    // The drag controller has to be reachable under this name from the QML before the drag starts.
    engine.rootContext()->setContextProperty("quarnDragAndDropController", &drag);
    window.show();
    // Mouse events need a window that is really on screen, so the test waits up to 30 seconds for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    QQuickItem* armourSlot = nullptr;
    // The drop areas share one object name; the slot number sits on the parent item, so that is
    // where slot 4 is told apart.
    for (QQuickItem* area : dialogtest::findItems(panel.panelQuickItem(), "containerSlotDropArea"))
        if (area->parentItem()->property("slotId").toInt() == 4)
            armourSlot = area;
    ASSERT_NE(armourSlot, nullptr);
    // The centre of the drop area in scene coordinates, which are also the window coordinates that
    // the mouse calls expect.
    const QPoint target = armourSlot->mapToScene(QPointF(armourSlot->width() / 2, armourSlot->height() / 2)).toPoint();

    tactics.clear();
    // The button must be down before the drag begins, so that the later move and release belong to
    // one press.
    QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(1, 1));
    drag.startDrag(panel.panelQuickItem(),
        std::make_shared<input::TGameActionMoveObject>(
            std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, 0, 0, 0),
            std::make_shared<input::TObjectApperanceTypeGameActionContext>(3002), 1));
    QTest::mouseMove(&window, target);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, target);
    QCoreApplication::processEvents();
    ASSERT_EQ(tactics.count(), 1);
    // The raw pointer stays valid only because the spy still holds a shared pointer to the action;
    // do not clear the spy before the last use of it.
    const auto* move = dynamic_cast<const input::TGameActionMoveObject*>(
        tactics.at(0).at(0).value<std::shared_ptr<input::IGameAction>>().get());
    ASSERT_NE(move, nullptr);
    const auto* destination
        = dynamic_cast<input::TLocationInventoryGameActionContext*>(move->getDestinationLocationContext().get());
    ASSERT_NE(destination, nullptr);
    EXPECT_EQ(destination->getSlot(), 4);
    // The engine belongs to the fixture and outlives the local drag controller, so the property is
    // reset before that object goes away.
    engine.rootContext()->setContextProperty("quarnDragAndDropController", nullptr);
}

} // namespace
} // namespace quarn::gamewindow::tests
