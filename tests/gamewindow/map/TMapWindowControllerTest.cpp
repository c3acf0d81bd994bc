/*
 * Drives the map window controller against a real QML pane and checks what comes out: properties
 * of the pane, published game actions, and the state of the session's camera and highlight. For a
 * click, drag or hover, the session's camera turns the pixel into a map point, a scripted provider
 * answers with the actions a test has set, and the controller publishes the one that fits the
 * gesture. Without a session nothing is offered, so the pointer tests hand one over first. Hover,
 * highlight, lens help and camera scale are brought up to date by updateAndRender, which the tests
 * call in place of a frame.
 */
#include "gamewindow/map/TMapWindowController.h"

#include "config/PlatformCapabilities.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/draganddrop/TDragAndDropController.h"
#include "input/TGameActionBrowseField.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TGameActionContextMenu.h"
#include "input/TGameActionCreature.h"
#include "input/TGameActionLook.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionShowLenshelp.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "input/TGameActionSmartClick.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/gameplay/TWorldMapGameActionProvider.h"
#include "qmlcomponents/TLenshelpRegistry.h"
#include "qmlcomponents/TNumericalEffectOverlayQuickItem.h"
#include "qmlcomponents/TSpeechBubbleOvelayQuickItem.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "support/EventLoopWait.h"
#include "renderer/TWorldMapPicker.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapCamera.h"
#include "worldmap/TWorldMapViewport.h"

#include "../GameWindowTestSupport.h"

#include <QCursor>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using quarn::config::EClientOption;
using quarn::gamewindow::TMapWindowController;
using quarn::gamewindowtest::TGameWindowFixture;
using quarn::testsupport::waitUntil;

namespace {

// Offers the actions a test sets, wherever the map is clicked, and remembers the point asked for.
class TScriptedMapActions : public quarn::worldmap::TWorldMapGameActionProvider {
public:
    // Null sources are enough for the base, because the override below answers without them.
    TScriptedMapActions()
        : TWorldMapGameActionProvider(nullptr, nullptr)
    {
    }
    quarn::input::TGameActionList getGameActionsAtPoint(const QPoint& point) const override
    {
        points.push_back(point);
        return actions;
    }

    quarn::input::TGameActionList actions;
    // Mutable because the const override records into it. The last entry is the point asked for
    // most recently.
    mutable std::vector<QPoint> points;
};

// A session that has only the map's viewport, camera and actions.
class TMapWindowTestSession : public quarn::game::IGameSession {
public:
    // Each getter hands out the same shared object on every call, so what a test changes on the
    // camera or the actions is what the controller sees.
    std::shared_ptr<quarn::worldmap::TWorldMapViewport> getWorldMapViewport() const override { return viewport; }
    std::shared_ptr<quarn::worldmap::TWorldMapCamera> getWorldMapCamera() const override { return camera; }
    std::shared_ptr<quarn::worldmap::TWorldMapGameActionProvider> getWorldMapGameActionProvider() const override
    {
        return mapActions;
    }

    // Kept under its concrete type so that tests can set the actions and read the points, while
    // the getter above offers it as the plain provider.
    std::shared_ptr<TScriptedMapActions> mapActions = std::make_shared<TScriptedMapActions>();

    std::shared_ptr<quarn::worldmap::TWorldMapViewport> viewport
        = std::make_shared<quarn::worldmap::TWorldMapViewport>();
    std::shared_ptr<quarn::worldmap::TWorldMapCamera> camera = std::make_shared<quarn::worldmap::TWorldMapCamera>();
};

class MapWindowController : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The screen is shown before its pane is asked for. If the pane is missing, the fatal
        // assertion in SetUp keeps the test body from running with a null pointer.
        fixture.controller->showGameScreen();
        pane = fixture.controller->mapWindowPane();
        ASSERT_NE(pane, nullptr);
        // A plain left click performs the smart click, a right click opens the menu.
        mouseMapper->insertScheme(1,
            { { 0, Qt::LeftButton, Qt::NoModifier, { 198 } }, { 0, Qt::RightButton, Qt::NoModifier, { 2 } },
                { 0, Qt::LeftButton, Qt::ShiftModifier, { 9 } } });
        mouseMapper->selectScheme(1, 0);
        controller = std::make_unique<TMapWindowController>(pane, fixture.options, mouseMapper);
    }

    // Clicks at a pixel of the map item, as its mouse area reports it.
    void clickMap(int x, int y, Qt::MouseButton button)
    {
        QQuickItem* map = pane->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
        ASSERT_TRUE(map);
        // Emits the item's signal directly, so neither a shown window nor real mouse events are
        // needed. The signal takes four ints, so the button and the modifiers are passed as ints
        // too.
        QMetaObject::invokeMethod(map, "mapWindowClicked", Q_ARG(int, x), Q_ARG(int, y), Q_ARG(int, button),
            Q_ARG(int, static_cast<int>(Qt::NoModifier)));
    }

    TGameWindowFixture fixture;
    QQuickItem* pane = nullptr;
    std::shared_ptr<quarn::input::TMouseInputToGameActionMapper> mouseMapper
        = std::make_shared<quarn::input::TMouseInputToGameActionMapper>();
    // Declared last and so destroyed first, while the pane, the options and the mapper it was
    // built with still exist.
    std::unique_ptr<TMapWindowController> controller;
};

TEST_F(MapWindowController, HandsItselfToThePane)
{
    EXPECT_EQ(pane->property("mapWindowController").value<QObject*>(), controller.get());
    // 1280 wide minus nothing on the sides: the map shows 15:11 at the height the option asks for.
    EXPECT_EQ(pane->property("mapWindowHeight").toInt(), 352);
    // A height of 352 at 15:11 gives a width of 352 / 11 * 15 = 480, which is factor 1. Twice the
    // height, 704, gives factor 2 in the tests below.
    EXPECT_DOUBLE_EQ(pane->property("mapWindowScaleFactor").toDouble(), 1.0);
}

TEST_F(MapWindowController, RenderOptionsFollowTheClientOptionsOnce)
{
    QSignalSpy spy(controller.get(), &TMapWindowController::renderOptionsChanged);
    // The option is flipped, not set to a fixed value, so that it changes whatever its default is.
    fixture.options->setBoolOption(
        EClientOption::GameWindowShowTextualEffects, !fixture.options->getBoolOption(EClientOption::GameWindowShowTextualEffects));
    ASSERT_TRUE(waitUntil([&] { return spy.count() > 0; }));
    // Runs whatever is still queued after the first signal, so that a second signal for the same
    // change would be counted by the next check.
    QCoreApplication::processEvents();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(controller->getShowNumericalEffects(), fixture.options->getBoolOption(EClientOption::GameWindowShowTextualEffects));

    // An option the map window does not read changes nothing.
    fixture.options->setBoolOption(EClientOption::CooldownBarEnabled, !fixture.options->getBoolOption(EClientOption::CooldownBarEnabled));
    // A signal that must not come cannot be waited for, so the event loop gets 20 ms and the count
    // has to stay at 1.
    QTest::qWait(20);
    EXPECT_EQ(spy.count(), 1);

    // Two options changed in the same turn share one signal: the count goes from 1 to 2, and after
    // it both new values can be read.
    fixture.options->setIntOption(EClientOption::AntialiasingMode, 0);
    fixture.options->setBoolOption(EClientOption::GameWindowScaleOnlyByEvenMultiples, true);
    ASSERT_TRUE(waitUntil([&] { return spy.count() == 2; }));
    EXPECT_EQ(static_cast<int>(controller->getAntialiasingMode()), 0);
    EXPECT_TRUE(controller->getMapWindowScaleOnlyByEvenMultiples());
    EXPECT_EQ(pane->property("antialiasingMode").toInt(), 0);
}

TEST_F(MapWindowController, SoftwareRendererNeverUsesTheLightMap)
{
    fixture.options->setBoolOption(EClientOption::LightEffectsEnabled, true);
    quarn::config::setActiveRenderer(3);
    // The handler is called directly because changing the renderer is not a change of a client
    // option. It also makes the new value readable at once, without the event loop.
    controller->onMapWindowControllerOptionsChanged();
    EXPECT_FALSE(controller->getUseLightMap());
    quarn::config::setActiveRenderer(1);
    // With the light option still on, only the renderer differs from the case above, so the
    // changed result comes from the renderer alone.
    controller->onMapWindowControllerOptionsChanged();
    EXPECT_TRUE(controller->getUseLightMap());
    fixture.options->setBoolOption(EClientOption::LightEffectsEnabled, false);
    controller->onMapWindowControllerOptionsChanged();
    EXPECT_FALSE(controller->getUseLightMap());
    // The active renderer belongs to the process and not to the fixture, so it is set to 0 here to
    // keep the 1 from reaching later tests.
    quarn::config::setActiveRenderer(0);
}

TEST_F(MapWindowController, ReportsTheWidthTheMapLeavesUnused)
{
    QSignalSpy spy(controller.get(), &TMapWindowController::unusedWidthChanged);
    fixture.root->setWidth(1000);
    // Fatal because last() below needs at least one recorded signal. Resizing may report more than
    // once, and the final report is the one that counts.
    ASSERT_GT(spy.count(), 0);
    EXPECT_EQ(spy.last().at(0).toInt(), pane->property("unusedWidth").toInt());
    // The map is 480 wide plus its frame; the rest beside it, less the margins, is unused.
    EXPECT_EQ(spy.last().at(0).toInt(), 1000 - 482 - 8);
}

TEST_F(MapWindowController, FrameUpdateBringsTheCameraToThePanesScale)
{
    auto session = std::make_shared<TMapWindowTestSession>();
    // A frame without a session must pass without effect. The session made above has not been
    // handed over yet, so its camera keeps the starting scale of 1.
    controller->updateAndRender();
    EXPECT_FLOAT_EQ(session->camera->getScaleFactor(), 1.0F);

    controller->setGameSession(session);
    fixture.options->setIntOption(EClientOption::MapWindowHeight, 704);
    // The root is made higher than 704 so that the requested map height fits. The check that
    // follows keeps a layout problem from looking like a camera problem.
    fixture.root->setHeight(1100);
    ASSERT_EQ(pane->property("mapWindowHeight").toInt(), 704);
    controller->updateAndRender();
    // 704 / 352 = 2, the pane's factor, has been carried over to the camera.
    EXPECT_FLOAT_EQ(session->camera->getScaleFactor(), 2.0F);

    // Without a session the camera is left alone.
    controller->setGameSession(nullptr);
    // The pane's height option goes back to the one for factor 1, so a camera that still shows 2
    // proves that this frame did not touch it.
    fixture.options->setIntOption(EClientOption::MapWindowHeight, 352);
    controller->updateAndRender();
    EXPECT_FLOAT_EQ(session->camera->getScaleFactor(), 2.0F);
}

TEST_F(MapWindowController, EnteringAndLeavingTheMapMovesTheCursorRegion)
{
    auto cursor = std::make_shared<quarn::gamewindow::TMouseCursorController>(&fixture.engine, fixture.options, fixture.clock);
    // instance() returns the shared pointer itself by reference, so a test can install its own
    // controller. It has to be reset at the end, or later tests would find a controller built on
    // this fixture's engine.
    quarn::gamewindow::TMouseCursorController::instance() = cursor;
    controller->onMapWindowEntered();
    ASSERT_FALSE(cursor->getRegions().isEmpty());
    EXPECT_EQ(cursor->getRegions().last(), quarn::gamewindow::MapWindowRegion);
    // A frame between entering and leaving must not leave a region of its own behind, since the
    // list has to be empty after the exit.
    controller->updateAndRender();
    controller->onMapWindowExited();
    EXPECT_TRUE(cursor->getRegions().isEmpty());
    quarn::gamewindow::TMouseCursorController::instance().reset();
}

// The map item reports clicks with the released button and the modifiers, and a click of both
// buttons together as one middle click.
TEST_F(MapWindowController, MapItemReportsClicksAndDrags)
{
    fixture.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fixture.window, 30000));
    QQuickItem* mapWindow = fixture.item("mapWindow");
    // The string form of the signal is used because it is declared in QML and has no C++ member to
    // point to.
    QSignalSpy clicks(mapWindow, SIGNAL(mapWindowClicked(int, int, int, int)));
    QSignalSpy drags(mapWindow, SIGNAL(mapWindowStartDrag(int, int, QObject*)));
    // QTest sends mouse events in window coordinates, so the item's point (100, 80) is mapped to
    // the scene first. The clicks must report the item's own 100 and 80 again.
    const QPoint centre = mapWindow->mapToScene(QPointF(100, 80)).toPoint();

    QTest::mouseClick(&fixture.window, Qt::RightButton, Qt::ShiftModifier, centre);
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks.at(0).at(0).toInt(), 100);
    EXPECT_EQ(clicks.at(0).at(1).toInt(), 80);
    EXPECT_EQ(clicks.at(0).at(2).toInt(), static_cast<int>(Qt::RightButton));
    EXPECT_EQ(clicks.at(0).at(3).toInt(), static_cast<int>(Qt::ShiftModifier));

    // Both buttons are down before either is released. The count then rises from 1 to 2 only, so
    // the two releases together make a single report.
    QTest::mousePress(&fixture.window, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mousePress(&fixture.window, Qt::RightButton, Qt::NoModifier, centre);
    QTest::mouseRelease(&fixture.window, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(&fixture.window, Qt::RightButton, Qt::NoModifier, centre);
    ASSERT_EQ(clicks.count(), 2);
    EXPECT_EQ(clicks.at(1).at(2).toInt(), static_cast<int>(Qt::MiddleButton));
    EXPECT_EQ(clicks.at(1).at(3).toInt(), 0);

    // Five pixels with the left button held start one drag and no click.
    QTest::mousePress(&fixture.window, Qt::LeftButton, Qt::NoModifier, centre);
    // The move of 3 pixels is too short to start a drag, and the one of 9 comes when the drag has
    // already begun and must not start a second.
    QTest::mouseMove(&fixture.window, centre + QPoint(3, 0));
    QTest::mouseMove(&fixture.window, centre + QPoint(5, 0));
    QTest::mouseMove(&fixture.window, centre + QPoint(9, 0));
    QTest::mouseRelease(&fixture.window, Qt::LeftButton, Qt::NoModifier, centre + QPoint(9, 0));
    ASSERT_EQ(drags.count(), 1);
    // The drag reports where the button was pressed, not the 105 or 109 the pointer had reached by
    // then.
    EXPECT_EQ(drags.at(0).at(0).toInt(), 100);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(MapWindowController, ClicksPublishTheChosenActionAndARightClickOpensTheFieldsMenu)
{
    using namespace quarn::input;
    auto session = std::make_shared<TMapWindowTestSession>();
    const auto look = std::make_shared<TGameActionLook>(nullptr, nullptr);
    const auto smartClick = std::make_shared<TGameActionSmartClick>(look);
    // The smart click stands third, behind two other actions, so a left click can only find it
    // through the mouse scheme and not by taking the first action. The order also differs from
    // that of the menu checked below.
    session->mapActions->actions
        = { std::make_shared<TGameActionBrowseField>(nullptr), std::make_shared<TGameActionContextMenu>(), smartClick,
              look, std::make_shared<TGameActionCreature>(38, 7), std::make_shared<TGameActionCreature>(37, 7) };
    std::vector<std::shared_ptr<IGameAction>> published;
    QObject::connect(controller.get(), &TMapWindowController::publishGameAction,
        [&published](std::shared_ptr<IGameAction> action) { published.push_back(std::move(action)); });

    // Without a session nothing is offered, so nothing happens.
    clickMap(10, 10, Qt::LeftButton);
    EXPECT_TRUE(published.empty());

    controller->setGameSession(session);
    // With a scale other than 1, the conversion from pixel to map point is part of what is tested.
    session->camera->setScaleKeepingPoint(2.0F);
    clickMap(64, 96, Qt::LeftButton);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], smartClick);
    ASSERT_FALSE(session->mapActions->points.empty());
    // The expected point is worked out with the same camera, so the test does not depend on where
    // that camera stands.
    const quarn::worldmap::TWorldMapSubfieldCoordinate mapPoint = session->camera->mapPixelToSubfield(QPoint(64, 96));
    EXPECT_EQ(session->mapActions->points.back(), QPoint(mapPoint.x, mapPoint.y));

    quarn::gamewindow::TContextMenuController menu(&fixture.engine, fixture.root, nullptr);
    // The menu lives on the stack, so the shared pointer gets a deleter that does nothing. The
    // instance is reset right after the click, and the entries are then read from the local
    // object.
    quarn::gamewindow::TContextMenuController::instance() = std::shared_ptr<quarn::gamewindow::TContextMenuController>(
        &menu, [](quarn::gamewindow::TContextMenuController*) {});
    clickMap(64, 96, Qt::RightButton);
    quarn::gamewindow::TContextMenuController::instance().reset();
    EXPECT_EQ(published.size(), 1u) << "the menu action itself is not published";
    QStringList lines;
    for (QObject* object : menu.getEntries()) {
        const auto* entry = qobject_cast<quarn::gamewindow::TContextMenuEntryItem*>(object);
        // An entry without a shortcut ends in " | " with nothing after it, which is how the
        // expected lines show that no mouse binding is offered for it.
        lines << (entry->isSeparator() ? QStringLiteral("-") : entry->getText() + " | " + entry->getShortcutString());
    }
    // The template's order with its separators; the hover highlight (37) has no entry.
    EXPECT_EQ(lines,
        (QStringList { "context_look %1 %2 %3 | context_keymodifier_shift %1 %2 %3", "context_browsefield %1 %2 %3 | ",
            "-", "context_copy_name %1 %2 %3 | " }));
}

} // namespace

TEST_F(MapWindowController, OverlaysLieOverTheMapAndTutorialMarkersArriveAsGameActions)
{
    QQuickItem* map = pane->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
    ASSERT_NE(map, nullptr);
    // findChild with a type gives null when the name exists but the item is of another class, so
    // the null check below covers the class as well.
    auto* numbers = pane->findChild<quarn::worldmap::TNumericalEffectOverlayQuickItem*>(
        QStringLiteral("numericalEffectOverlay"));
    auto* bubbles
        = pane->findChild<quarn::worldmap::TSpeechBubbleOvelayQuickItem*>(QStringLiteral("speechBubbleOvelay"));
    auto* huds = pane->findChild<QQuickItem*>(QStringLiteral("worldmapCreatureHUDOverlay"));
    auto* markers = pane->findChild<QQuickItem*>(QStringLiteral("tutorialMarkerOverlay"));
    for (QQuickItem* overlay : std::initializer_list<QQuickItem*> { numbers, bubbles, huds, markers }) {
        ASSERT_NE(overlay, nullptr);
        // With the map as parent and the same size as the map, a position in an overlay is the
        // same position in the map item, without any offset.
        EXPECT_EQ(overlay->parentItem(), map);
        EXPECT_EQ(overlay->size(), map->size());
    }

    // Without a session a marker is kept but not shown.
    const auto marker = std::make_shared<quarn::input::TGameActionAddGUITutorialMarker>(
        std::make_shared<quarn::input::TLocationWorldMapCoordinateContext>(
            quarn::worldmap::TWorldMapCoordinate(105, 105, 7)),
        nullptr);
    // The marker arrives before there is a session and must not be lost: it is sent once here, and
    // its item appears after the session and a frame.
    controller->handleGameAction(marker);
    EXPECT_TRUE(markers->childItems().isEmpty());
    controller->setGameSession(std::make_shared<TMapWindowTestSession>());
    controller->updateAndRender();
    ASSERT_EQ(markers->childItems().size(), 1);
    EXPECT_NE(qobject_cast<quarn::qmlcomponents::TTutorialMarkerQuickItem*>(markers->childItems().front()), nullptr);
    // The same marker object is sent again, so the controller has to recognise it and not add a
    // second item.
    controller->handleGameAction(marker);
    controller->updateAndRender();
    EXPECT_EQ(markers->childItems().size(), 1) << "the same marker moves its item";

    EXPECT_TRUE(numbers->isVisible());
    // The option arrives with the next round of the event loop.
    fixture.options->setBoolOption(EClientOption::GameWindowShowTextualEffects, false);
    // The wait is needed because the overlay does not follow the option inside the setter call.
    EXPECT_TRUE(waitUntil([&] { return !numbers->isVisible(); }));
}

namespace {

// Finds a field only left of the map's middle, at one field per 32 map pixels from (1000, 1000, 7).
class THalfMapPicker : public quarn::renderer::TWorldMapPicker {
public:
    THalfMapPicker()
        : TWorldMapPicker(nullptr, nullptr, nullptr)
    {
    }
    quarn::renderer::TWorldMapFieldPick pickField(int32_t x, int32_t y) const override
    {
        quarn::renderer::TWorldMapFieldPick pick;
        // 240 is half of the 480 pixel map at scale 1. A map point of (72, 40) gives (1002, 1001,
        // 7) through integer division, while x = 300 finds nothing and leaves the coordinate at
        // its default.
        pick.found = x < 240;
        if (pick.found)
            pick.coordinate = quarn::worldmap::TWorldMapCoordinate(1000 + x / 32, 1000 + y / 32, 7);
        return pick;
    }
};

// Remembers what the map window asks it to highlight.
class THighlightRecorder : public quarn::renderer::TWorldMapRenderProvider {
public:
    THighlightRecorder()
        : TWorldMapRenderProvider(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    // Every call is kept, so back() is the current highlight and the size tells how often it was
    // set. The coordinate (0, 0, 0) is what arrives when no field is to be highlighted.
    void setHighlightedField(const quarn::worldmap::TWorldMapCoordinate& field) override { fields.push_back(field); }
    std::vector<quarn::worldmap::TWorldMapCoordinate> fields;
};

// Adds the picker and the highlight recorder that drops and hovering need. The clicks tested above
// work with the smaller session.
class TPointerTestSession : public TMapWindowTestSession {
public:
    std::shared_ptr<quarn::renderer::TWorldMapPicker> getWorldMapPicker() const override { return picker; }
    std::shared_ptr<quarn::renderer::TWorldMapRenderProvider> getWorldMapRenderProvider() const override
    {
        return highlights;
    }
    std::shared_ptr<THalfMapPicker> picker = std::make_shared<THalfMapPicker>();
    std::shared_ptr<THighlightRecorder> highlights = std::make_shared<THighlightRecorder>();
};

class MapWindowPointer : public MapWindowController {
protected:
    void SetUp() override
    {
        // The base SetUp comes first because it makes the pane and the controller used in the
        // lines after it.
        MapWindowController::SetUp();
        controller->setGameSession(session);
        QObject::connect(controller.get(), &TMapWindowController::publishGameAction,
            [this](std::shared_ptr<quarn::input::IGameAction> action) { published.push_back(std::move(action)); });
        map = pane->findChild<QQuickItem*>(QStringLiteral("mapWindow"));
        ASSERT_NE(map, nullptr);
    }
    // Runs even when a failed assertion has ended the test early, so a cursor installed by
    // enterMapWithCursorAt never reaches the next test. Without one the reset does nothing.
    void TearDown() override { quarn::gamewindow::TMouseCursorController::instance().reset(); }

    // A move that knows its source, its object and its count but no destination, which is supplied
    // by the field under the drop.
    std::shared_ptr<quarn::input::TGameActionMoveObject> stackMove(uint8_t count)
    {
        return std::make_shared<quarn::input::TGameActionMoveObject>(
            std::make_shared<quarn::input::TLocationWorldMapCoordinateContext>(
                quarn::worldmap::TWorldMapCoordinate(1002, 1001, 7)),
            std::make_shared<quarn::input::TObjectApperanceTypeGameActionContext>(3031), count);
    }
    quarn::gamewindow::TDragAndDropController* drag() const { return fixture.controller->getDragAndDropController(); }
    // The cursor controller must be installed before the map is entered, because entering adds the
    // map's region to it. updateAndRender takes no position, so the real pointer is moved, which
    // needs the point mapped from item to scene to screen.
    void enterMapWithCursorAt(QPointF local)
    {
        auto cursor = std::make_shared<quarn::gamewindow::TMouseCursorController>(
            &fixture.engine, fixture.options, fixture.clock);
        quarn::gamewindow::TMouseCursorController::instance() = cursor;
        controller->onMapWindowEntered();
        QCursor::setPos(fixture.window.mapToGlobal(map->mapToScene(local).toPoint()));
    }

    std::shared_ptr<TPointerTestSession> session = std::make_shared<TPointerTestSession>();
    std::vector<std::shared_ptr<quarn::input::IGameAction>> published;
    QQuickItem* map = nullptr;
};

TEST_F(MapWindowPointer, ADragNeedsAMoveAndADropNeedsAField)
{
    ASSERT_NE(drag(), nullptr);
    QMetaObject::invokeMethod(map, "mapWindowStartDrag", Q_ARG(int, 40), Q_ARG(int, 40), Q_ARG(QObject*, map));
    EXPECT_EQ(drag()->takeDragPayload(), nullptr) << "nothing to move";

    const auto move = stackMove(1);
    // The move stands behind a look action, so the drag has to search the list for it and not take
    // the first entry.
    session->mapActions->actions = { std::make_shared<quarn::input::TGameActionLook>(nullptr, nullptr), move };
    QMetaObject::invokeMethod(map, "mapWindowStartDrag", Q_ARG(int, 40), Q_ARG(int, 40), Q_ARG(QObject*, map));
    QTest::keyClick(&fixture.window, Qt::Key_Escape);
    // x = 300 lies beyond the picker's limit of 240, so the drop finds no field.
    QMetaObject::invokeMethod(map, "mapWindowDragDropped", Q_ARG(int, 300), Q_ARG(int, 40));
    EXPECT_TRUE(published.empty()) << "no field under the drop, no move";

    QMetaObject::invokeMethod(map, "mapWindowStartDrag", Q_ARG(int, 40), Q_ARG(int, 40), Q_ARG(QObject*, map));
    // The key press does not discard the payload: the drop after it still publishes the move.
    QTest::keyClick(&fixture.window, Qt::Key_Escape);
    QMetaObject::invokeMethod(map, "mapWindowDragDropped", Q_ARG(int, 72), Q_ARG(int, 40));
    ASSERT_EQ(published.size(), 1u);
    const auto* moved = dynamic_cast<quarn::input::TGameActionMoveObject*>(published[0].get());
    ASSERT_NE(moved, nullptr);
    // The published move is built from the dragged one: it keeps the very same source context and
    // gains the field of the drop as its destination.
    EXPECT_EQ(moved->getSourceLocationContext(), move->getSourceLocationContext());
    const auto* to = dynamic_cast<const quarn::input::TLocationWorldMapCoordinateContext*>(
        moved->getDestinationLocationContext().get());
    ASSERT_NE(to, nullptr);
    // The expected field goes through the same camera and picker as the drop, so no fixed
    // coordinate has to be assumed.
    const auto expected = session->picker->pickField(
        session->camera->mapPixelToSubfield(QPoint(72, 40)).x, session->camera->mapPixelToSubfield(QPoint(72, 40)).y);
    EXPECT_EQ(to->getCoordinate(), expected.coordinate);

    QMetaObject::invokeMethod(map, "mapWindowDragDropped", Q_ARG(int, 72), Q_ARG(int, 40));
    EXPECT_EQ(published.size(), 1u) << "the payload went with the first drop";
}

TEST_F(MapWindowPointer, AStackDroppedAsksForTheAmountAsTheOptionSays)
{
    // With 37 objects there is an amount to choose. The drag test above uses a count of 1 and gets
    // its move at once.
    session->mapActions->actions = { stackMove(37) };
    fixture.options->setBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll, false);
    QMetaObject::invokeMethod(map, "mapWindowStartDrag", Q_ARG(int, 40), Q_ARG(int, 40), Q_ARG(QObject*, map));
    QTest::keyClick(&fixture.window, Qt::Key_Escape);
    QMetaObject::invokeMethod(map, "mapWindowDragDropped", Q_ARG(int, 150), Q_ARG(int, 40));
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->getType(), 80);
}

TEST_F(MapWindowPointer, TheFirstChosenTargetIsPublished)
{
    const auto first = std::make_shared<quarn::input::TGameActionTargetSelected>(nullptr, nullptr);
    // Two targets of the same class follow an action of another kind. Comparing pointers, not
    // types, is what tells the first target from the second.
    session->mapActions->actions = { std::make_shared<quarn::input::TGameActionSimple>(78), first,
        std::make_shared<quarn::input::TGameActionTargetSelected>(nullptr, nullptr) };
    QMetaObject::invokeMethod(map, "mapWindowTargetSelected", Q_ARG(int, 40), Q_ARG(int, 40));
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], first);
}

TEST_F(MapWindowPointer, HoverAndHighlightFollowThePointerUnlessADialogIsOpen)
{
    const auto hover = std::make_shared<quarn::input::TGameActionCreature>(37, 7);
    session->mapActions->actions = { hover };
    enterMapWithCursorAt({ 40, 40 });

    fixture.options->setBoolOption(EClientOption::MouseHighlightTarget, false);
    controller->updateAndRender();
    // Both the hover action and the highlight depend on the option, so the frame just run must
    // leave both lists empty.
    EXPECT_TRUE(published.empty()) << "hovering publishes only with the highlight option";
    EXPECT_TRUE(session->highlights->fields.empty());

    fixture.options->setBoolOption(EClientOption::MouseHighlightTarget, true);
    controller->updateAndRender();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], hover);
    ASSERT_EQ(session->highlights->fields.size(), 1u);
    // The exact field depends on the camera and the real pointer, so the check only asks for a
    // field other than (0, 0, 0).
    EXPECT_NE(session->highlights->fields.back(), quarn::worldmap::TWorldMapCoordinate(0, 0, 0));

    // The dialog stack must be in place before the dialog is shown, as it is through the stack
    // that an open dialog becomes known to others. It is reset straight after the frame so that no
    // other test finds it.
    quarn::gamewindow::TDialogStackController::instance()
        = std::make_shared<quarn::gamewindow::TDialogStackController>(nullptr);
    quarn::gamewindow::TMessageDialogController dialog(&fixture.engine, fixture.root, nullptr);
    dialog.showMessage("", "", {});
    controller->updateAndRender();
    quarn::gamewindow::TDialogStackController::instance().reset();
    EXPECT_EQ(published.size(), 1u) << "no hover behind a dialog";
    // The open dialog does not just stop new highlights: the frame also takes back the old one by
    // sending (0, 0, 0).
    EXPECT_EQ(session->highlights->fields.back(), quarn::worldmap::TWorldMapCoordinate(0, 0, 0));
}

TEST_F(MapWindowPointer, LensHelpCoversTheFieldOnceAndIsHiddenOnce)
{
    // The pane shows the map at twice its size; the frame brings the camera there.
    fixture.options->setIntOption(EClientOption::MapWindowHeight, 704);
    fixture.root->setHeight(1100);
    const auto help = std::make_shared<quarn::input::TGameActionShowLenshelp>(
        4, quarn::worldmap::TWorldMapCoordinate(1001, 1002, 7));
    session->mapActions->actions = { help };
    enterMapWithCursorAt({ 40, 40 });
    quarn::qmlcomponents::lenshelpRegistry().setLenshelpEnabled(true);
    controller->updateAndRender();
    ASSERT_FLOAT_EQ(session->camera->getScaleFactor(), 2.0F);
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0], help);
    // The corner is taken at 1008 and 1009, each 7 more than the field's 1001 and 1002, and 7 is
    // also the field's third coordinate.
    const QPointF corner = map->mapToScene(session->camera->getViewMatrix().map(QPointF(32 * 1008, 32 * 1009)));
    // At scale 2 a field of 32 map pixels covers 64. A margin of 2 on each side makes it 68 and
    // moves the corner back by 2.
    EXPECT_EQ(help->getRectangle(), QRectF(corner - QPointF(2, 2), QSizeF(68, 68)));

    // With no help offered any more, the first frame hides it and the second has nothing left to
    // hide, so the count ends at 2 and not 3.
    session->mapActions->actions.clear();
    controller->updateAndRender();
    controller->updateAndRender();
    // The registry is shared by the whole process, so it is switched off before the fatal check
    // below, which could otherwise end the test with lens help still enabled.
    quarn::qmlcomponents::lenshelpRegistry().setLenshelpEnabled(false);
    ASSERT_EQ(published.size(), 2u) << "hidden once";
    EXPECT_EQ(published[1]->getType(), 196);
}

} // namespace
