/*
 * Checks that the overlay controller turns marker actions into quick items lying on their map
 * fields. Actions go in through handleGameAction, and the tests read back the stored fields, the
 * items and their geometry. The fixture puts the camera's corner on field (100, 200, 7) and hands
 * the session to the controller, because items are placed through that session's camera. After a
 * change of scale or session the tests call update() before they look again.
 */
#include "OverlayTestScene.h"

#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "qmlcomponents/TWorldMapTutorialMarkerOverlayController.h"

#include <gtest/gtest.h>

namespace quarn::worldmap::overlaytest {

namespace {

// Two calls give two markers even for one field, since each action brings its own identifier; a
// test that wants to move a marker must reuse the action.
std::shared_ptr<input::TGameActionAddGUITutorialMarker> markField(const worldmap::TWorldMapCoordinate& field)
{
    return std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(field), nullptr);
}

} // namespace

class TutorialMarkerOverlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Field (107, 207, 7) lies 7 fields right of and below the origin.
        scene.session->camera->setViewportOrigin(worldmap::TWorldMapSubfieldCoordinate(3200, 6400, 7));
        scene.session->camera->updateViewportMatrices();
        controller.setGameSession(scene.session);
    }

    // Must stay declared before the controller, which is built from scene.overlay and is destroyed
    // first.
    TOverlayTestScene scene;
    TWorldMapTutorialMarkerOverlayController controller { scene.overlay };
};

TEST_F(TutorialMarkerOverlay, AMarkerCoversItsFieldAtTheCameraScale)
{
    const auto action = markField({ 107, 207, 7 });
    controller.handleGameAction(action);
    ASSERT_EQ(controller.getMarkerItems().size(), 1U);
    auto* item = controller.getMarkerItems().begin()->second;
    EXPECT_EQ(item->getMarkerID(), action->getMarkerId());
    EXPECT_EQ(item->parentItem(), scene.overlay);
    // The overlay is the visual parent, while the controller is the QObject parent and so deletes
    // the item with itself.
    EXPECT_EQ(item->parent(), &controller);
    EXPECT_EQ(item->position(), QPointF(224, 224));
    EXPECT_EQ(item->size(), QSizeF(32, 32));

    scene.session->camera->setScaleKeepingPoint(1.5F);
    controller.update();
    // A field is 32 pixels wide at scale 1, so 32 × 1.5 = 48.
    EXPECT_EQ(item->size(), QSizeF(48, 48));
}

TEST_F(TutorialMarkerOverlay, TheSameIdentifierMovesOneItem)
{
    const auto action = markField({ 107, 207, 7 });
    controller.handleGameAction(action);
    auto* item = controller.getMarkerItems().at(action->getMarkerId());
    // The same marker again, now on a stacked object of the next field.
    action->setLocationContext(std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(
        worldmap::TWorldMapCoordinate(108, 207, 7), 1));
    controller.handleGameAction(action);
    ASSERT_EQ(controller.getMarkers().size(), 1U);
    EXPECT_EQ(controller.getMarkers().at(action->getMarkerId()), worldmap::TWorldMapCoordinate(108, 207, 7));
    ASSERT_EQ(controller.getMarkerItems().size(), 1U);
    EXPECT_EQ(controller.getMarkerItems().at(action->getMarkerId()), item);
    // Field 108 lies 8 fields right of the corner field 100: 8 × 32 = 256.
    EXPECT_EQ(item->position(), QPointF(256, 224));
}

TEST_F(TutorialMarkerOverlay, RemoveAllThenAddMakesANewItem)
{
    controller.handleGameAction(markField({ 107, 207, 7 }));
    QPointer<QQuickItem> old = controller.getMarkerItems().begin()->second;
    controller.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_TRUE(controller.getMarkers().empty());
    EXPECT_TRUE(controller.getMarkerItems().empty());
    // The item leaves the controller's map at once, but its deletion may need turns of the event
    // loop; the QPointer turns null when it happens.
    scene.spinUntil([&old] { return old.isNull(); });
    EXPECT_TRUE(old.isNull());
    controller.handleGameAction(markField({ 107, 207, 7 }));
    ASSERT_EQ(controller.getMarkerItems().size(), 1U);
    EXPECT_NE(controller.getMarkerItems().begin()->second, old.data());
}

TEST_F(TutorialMarkerOverlay, AnotherPlaceOnlyRefreshesAndNoCameraMovesNothing)
{
    controller.handleGameAction(markField({ 107, 207, 7 }));
    auto* item = controller.getMarkerItems().begin()->second;
    // A wrong position set by hand shows whether the next action places the item again.
    item->setPosition(QPointF(1, 1));
    controller.handleGameAction(std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationInventoryGameActionContext>(3), nullptr));
    EXPECT_EQ(controller.getMarkers().size(), 1U);
    EXPECT_EQ(item->position(), QPointF(224, 224));

    // Without a session there is no camera: the new marker is stored, but no item is made and the
    // existing one stays where it was put.
    controller.setGameSession(nullptr);
    item->setPosition(QPointF(1, 1));
    controller.handleGameAction(markField({ 110, 210, 7 }));
    EXPECT_EQ(controller.getMarkers().size(), 2U);
    EXPECT_EQ(controller.getMarkerItems().size(), 1U);
    EXPECT_EQ(item->position(), QPointF(1, 1));
    // The marker added without a session gets its item with the next session.
    controller.setGameSession(scene.session);
    controller.update();
    EXPECT_EQ(controller.getMarkerItems().size(), 2U);
}

} // namespace quarn::worldmap::overlaytest
