// Dragging an object over a real scene of drop areas, with the mouse and keys sent to the window.
#include "gamewindow/draganddrop/TDragAndDropController.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "client/QmlModuleRegistration.h"
#include "input/TGameActionMoveObject.h"
#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "protobuf/appearances.pb.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace quarn::gamewindow::tests {
namespace {

// Each of these ids is registered by makeFactory with one flag. The drags start with such an id,
// and the flag matters for the icon, which has separate properties for count, liquid and tier.
constexpr uint16_t flintId = 6101; // stackable
constexpr uint16_t flaskId = 6102; // holds a liquid
constexpr uint16_t circletId = 6103; // upgradeable

// Builds the appearances in memory, serializes them and has the manager load the bytes, so the
// factory works on data that went through the normal loading.
std::shared_ptr<appearances::TAppearanceInstanceFactory> makeFactory()
{
    protobuf::appearances::Appearances asset;
    // Returns the flags inside the message itself, so setting them on the result changes the asset
    // that is serialized below.
    const auto add = [&asset](uint16_t id) {
        auto* appearance = asset.add_object();
        appearance->set_id(id);
        return appearance->mutable_flags();
    };
    add(flintId)->set_cumulative(true);
    add(flaskId)->set_liquidcontainer(true);
    add(circletId)->mutable_upgradeclassification()->set_upgrade_classification(1);
    auto manager = std::make_shared<appearances::TAppearancesManager>();
    manager->loadAppearances(QByteArray::fromStdString(asset.SerializeAsString()),
        std::make_shared<sprites::TSpritesheetsMetadataManager>());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(manager);
}

// Areas A and B take objects; C takes something else; D lies mostly outside its clipping parent.
const char* const sceneQml = R"(
import QtQuick 2.15
import "qrc:/qmlcomponents"
Item {
    id: root
    width: 400
    height: 300
    property var log: []
    function note(text) {
        var l = log;
        l.push(text);
        log = l;
    }
    QuarnObjectDropArea {
        x: 0
        y: 0
        width: 100
        height: 100
        onEntered: root.note("A enter")
        onExited: root.note("A leave")
        onPositionChanged: root.note("A move " + drag.x + "," + drag.y)
        onDropped: root.note("A drop")
    }
    QuarnObjectDropArea {
        x: 150
        y: 0
        width: 100
        height: 100
        onEntered: root.note("B enter")
        onExited: root.note("B leave")
        onPositionChanged: root.note("B move")
        onDropped: root.note("B drop")
    }
    DropArea {
        keys: [ "text/plain" ]
        x: 0
        y: 150
        width: 100
        height: 100
        onEntered: root.note("C enter")
    }
    Item {
        x: 300
        y: 0
        width: 50
        height: 50
        clip: true
        QuarnObjectDropArea {
            width: 200
            height: 200
            onEntered: root.note("D enter")
            onExited: root.note("D leave")
        }
    }
    Item {
        objectName: "icon"
        property int typeid: 0
        property int cumulativeCount: 0
        property int liquidType: 0
        property int hookDirection: 0
        property int upgradeTier: 0
        visible: false
    }
}
)";

// Shows the scene in a real window and gives its root and icon to the controller. The tests then
// send mouse and key events to the window, and the drop areas write what reaches them into the
// scene's log.
class DragAndDrop : public ::testing::Test {
protected:
    DragAndDrop()
    {
        // The scene imports the application's QML components, so their types have to be registered
        // before it is created.
        client::registerQmlComponentTypes();
        QQmlComponent component(&engine);
        component.setData(sceneQml, QUrl());
        scene = qobject_cast<QQuickItem*>(component.create());
        EXPECT_TRUE(scene) << component.errorString().toStdString();
        // Puts the scene into the window for drawing and events. A visual parent does not own its
        // child, which is why the destructor deletes the scene.
        scene->setParentItem(window.contentItem());
        window.resize(400, 300);
        window.show();
        // Waits up to 30 seconds for the window to appear, so that no input is sent before it is
        // on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
        icon = scene->findChild<QQuickItem*>("icon");
        controller = std::make_unique<TDragAndDropController>(scene, icon, factory, nullptr);
    }
    // The body runs before the members are destroyed, so the scene is deleted while its window and
    // engine still exist.
    ~DragAndDrop() override { delete scene; }

    // Wraps an object in the move action that a drag carries. The source location and the count of
    // 1 are the same for each drag, and only the object differs.
    std::shared_ptr<input::IGameAction> move(std::shared_ptr<input::IGameActionContext> object)
    {
        return std::make_shared<input::TGameActionMoveObject>(
            std::make_shared<input::TLocationInventoryGameActionContext>(6), object, 1);
    }
    void startDrag(uint16_t typeId = flintId)
    {
        // The button has to be down before the drag begins, or its release would not count later.
        // The point (380, 280) lies outside the drop areas, so the press itself enters none.
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(380, 280));
        controller->startDrag(scene, move(std::make_shared<input::TObjectApperanceTypeGameActionContext>(typeId)));
    }
    void moveTo(QPoint point)
    {
        QTest::mouseMove(&window, point);
        // Handles pending events at once, so each move is finished before the test goes on.
        QCoreApplication::processEvents();
    }
    // Returns the entries since the last call and empties the log, so each expectation covers only
    // the steps just before it. Pending events are handled first, so that late notes are included.
    QStringList takeLog()
    {
        QCoreApplication::processEvents();
        const QStringList log = scene->property("log").toStringList();
        scene->setProperty("log", QVariantList());
        return log;
    }

    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* scene = nullptr;
    QQuickItem* icon = nullptr;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> factory = makeFactory();
    std::unique_ptr<TDragAndDropController> controller;
};

TEST_F(DragAndDrop, PassingFromAreaToAreaLeavesOneAndEntersTheOther)
{
    startDrag();
    EXPECT_TRUE(icon->isVisible());
    // The first point inside an area gives an enter and no move. The second, (30, 40), gives the
    // move, and its coordinates are unchanged because area A starts at the scene's origin. At
    // (160, 20) the pointer is in B, which begins at x 150, and A is left before B is entered.
    moveTo({ 20, 20 });
    moveTo({ 30, 40 });
    moveTo({ 160, 20 });
    moveTo({ 170, 30 });
    EXPECT_EQ(takeLog(), (QStringList { "A enter", "A move 30,40", "A leave", "B enter", "B move" }));

    // The release is at the last position and still reports one move before the drop. The
    // modifiers held at this moment are kept for whoever handles the drop.
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier, QPoint(170, 30));
    EXPECT_EQ(takeLog(), (QStringList { "B move", "B drop" })) << "a drop, and no leave";
    EXPECT_EQ(controller->dropModifiers(), Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(icon->property("typeid").toInt(), 0);

    moveTo({ 20, 20 });
    EXPECT_TRUE(takeLog().isEmpty()) << "the drag is over";
    // The payload outlives the drag until someone takes it. Taking it empties the controller, so
    // the second call gives null.
    ASSERT_NE(controller->takeDragPayload(), nullptr);
    EXPECT_EQ(controller->takeDragPayload(), nullptr) << "the payload is handed over once";
}

TEST_F(DragAndDrop, OnlyAreasForObjectsAndTheirVisiblePartsAreFound)
{
    startDrag();
    // This point lies in C, which accepts only "text/plain".
    moveTo({ 20, 160 });
    // D is 200 by 200 and would contain (320, 120), but its parent clips it to 50 by 50.
    moveTo({ 320, 120 });
    EXPECT_TRUE(takeLog().isEmpty()) << "other keys, and the part outside the clip";
    moveTo({ 320, 20 });
    EXPECT_EQ(takeLog(), (QStringList { "D enter" }));
    // The point (320, 160) is again within D's own size but outside the clip. The release
    // therefore counts as outside: D is left and nothing is dropped.
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::AltModifier, QPoint(320, 160));
    EXPECT_EQ(takeLog(), (QStringList { "D leave" })) << "a release outside every area drops nothing";
    EXPECT_NE(controller->takeDragPayload(), nullptr) << "the payload waits for the next drag";
}

// Whatever ends the drag, the area under the pointer gets a leave and no drop, the icon disappears
// and the payload stays available.
TEST_F(DragAndDrop, EndingWithoutADropLeavesTheArea)
{
    const struct {
        const char* name;
        // A release only counts for a button that is down: the right one is pressed before the drag begins.
        bool rightHeld;
        std::function<void(QQuickWindow&)> end;
    } enders[] = {
        { "escape", false, [](QQuickWindow& w) { QTest::keyPress(&w, Qt::Key_Escape); } },
        { "press", false, [](QQuickWindow& w) { QTest::mousePress(&w, Qt::RightButton, {}, QPoint(20, 20)); } },
        { "right release", true,
            [](QQuickWindow& w) { QTest::mouseRelease(&w, Qt::RightButton, {}, QPoint(20, 20)); } },
        { "application change", false,
            [](QQuickWindow&) {
                // Sent straight to the application object, because the test cannot make the window
                // system deactivate it.
                QApplicationStateChangeEvent inactive(Qt::ApplicationInactive);
                QCoreApplication::sendEvent(QCoreApplication::instance(), &inactive);
            } },
    };
    for (const auto& ender : enders) {
        // A press during the drag would end it, as the "press" case shows. The right button
        // therefore goes down before startDrag.
        if (ender.rightHeld)
            QTest::mousePress(&window, Qt::RightButton, {}, QPoint(380, 280));
        startDrag();
        moveTo({ 20, 20 });
        ender.end(window);
        EXPECT_EQ(takeLog(), (QStringList { "A enter", "A leave" })) << ender.name;
        EXPECT_FALSE(icon->isVisible()) << ender.name;
        // The left button is still down when the drag ends early. Its late release over A must not
        // be taken for a drop.
        QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(20, 20));
        EXPECT_TRUE(takeLog().isEmpty()) << ender.name;
        EXPECT_NE(controller->takeDragPayload(), nullptr) << ender.name;
        // The "press" case leaves the right button down. Letting go of it here gives the next case
        // a clean start.
        if (QGuiApplication::mouseButtons() & Qt::RightButton)
            QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(20, 20));
    }
}

TEST_F(DragAndDrop, TheIconShowsOnePieceTheLiquidOrTheTierBesideThePointer)
{
    struct TCase {
        const char* name;
        std::shared_ptr<input::IGameActionContext> object;
        int count;
        int liquid;
        int tier;
    };
    // Each row expects a value only in the property its object kind uses, and 0 in the other. The
    // count is 1 in all three, even for the stackable object.
    const TCase cases[] = {
        { "stack", std::make_shared<input::TObjectApperanceTypeGameActionContext>(flintId), 1, 0, 0 },
        { "liquid", std::make_shared<input::TLiquidObjectApperanceTypeGameActionContext>(flaskId, 5), 1, 5, 0 },
        { "tier", std::make_shared<input::TUpgradeableObjectApperanceTypeGameActionContext>(circletId, 2), 1, 0, 2 },
    };
    for (const TCase& c : cases) {
        // Starts without a mouse press, since these drags are ended by Escape and not by a
        // release.
        controller->startDrag(scene, move(c.object));
        moveTo({ 60, 70 });
        EXPECT_EQ(icon->property("typeid").toInt(),
            static_cast<const input::TObjectApperanceTypeGameActionContext&>(*c.object).getTypeId())
            << c.name;
        EXPECT_EQ(icon->property("cumulativeCount").toInt(), c.count) << c.name;
        EXPECT_EQ(icon->property("liquidType").toInt(), c.liquid) << c.name;
        EXPECT_EQ(icon->property("upgradeTier").toInt(), c.tier) << c.name;
        // The icon sits 10 pixels right of and below the pointer: with the pointer at (60, 70) it
        // is at (70, 80). The expected value is read from the cursor and mapped into the window,
        // which matches the scene's coordinates because the scene lies at the window's origin.
        EXPECT_EQ(icon->position(), window.mapFromGlobal(QCursor::pos()) + QPointF(10, 10)) << c.name;
        QTest::keyPress(&window, Qt::Key_Escape);
    }
}

TEST_F(DragAndDrop, TheEngineHandsOutItsController)
{
    // Before the context property is set, the lookup gives null. Afterwards it finds the
    // controller under exactly the name used below, so the two have to stay the same.
    EXPECT_EQ(TDragAndDropController::getDragAndDropController(engine.rootContext()), nullptr);
    engine.rootContext()->setContextProperty("quarnDragAndDropController", controller.get());
    EXPECT_EQ(TDragAndDropController::getDragAndDropController(engine.rootContext()), controller.get());
}

} // namespace
} // namespace quarn::gamewindow::tests
