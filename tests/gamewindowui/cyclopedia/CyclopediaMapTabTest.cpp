// The cyclopedia's map tab and its page, with a real "MinimapRenderer" item, in a shown window of the test's X
// server: which field a pixel names, what a click offers and selects, the hover tooltips, the mouse cursor, the
// selection panel's objects, the confirmations and what they send.
#include "gamewindow/cyclopedia/TCyclopediaMapDialogController.h"

#include "CyclopediaMapTestSupport.h"

#include "config/TClientOptions.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TGameActionCyclopediaMapSelectionItem.h"
#include "cyclopedia/data/TAreaData.h"
#include "gamewindow/dialogframework/TMessageDialogButton.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "gamewindow/cyclopedia/TCyclopediaCreatureInfo.h"
#include "gamewindow/cyclopedia/TCyclopediaCreatureOccurrencesInfo.h"
#include "gamewindow/cyclopedia/TCyclopediaMapSelectionInfoPassage.h"
#include "gamewindow/cyclopedia/TCyclopediaMapSelectionInfoSubArea.h"
#include "input/MouseControlTables.h"
#include "input/TGameActionOpenCyclopedia.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/render/TMinimapRenderInfoStorage.h"
#include "minimap/render/TMinimapRendererQuickItem.h"
#include "renderer/TResourceSpritesManager.h"
#include "shared/RaceTables.h"
#include "shared/TextFormatters.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "worldmap/TWorldMapCamera.h"

#include "../../gamewindow/DialogTestSupport.h"
#include "../TDialogWindowTest.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarn::gamewindow {
namespace {

using cyclopediamaptest::TCyclopediaMapTestSession;
using worldmap::TWorldMapCoordinate;

// Handed over as a context's scale it means "leave the scale as it is": the centring test expects
// no scale request for it. NaN compares unequal even to itself, so code that looks for it has to
// use an isnan check, not ==.
constexpr float noScale = std::numeric_limits<float>::quiet_NaN();

// Keeps the order of the list, so that comparing two results checks which actions are offered and
// also which of them comes first.
std::vector<int32_t> typesOf(const input::TGameActionList& actions)
{
    std::vector<int32_t> types;
    for (const auto& action : actions)
        types.push_back(action->getType());
    return types;
}

// The map tab's page filling a shown 760 × 480 window, its renderer item at the window's top left; the camera's
// top-left field is (31990, 30990) on the ground floor at 32 pixels per field, and the icons are 20 pixels wide.
// Every panel of the page is shown.
class CyclopediaMapTab : public gamewindowuitest::TDialogWindowTest {
protected:
    CyclopediaMapTab()
        : TDialogWindowTest(QSize(760, 480))
    {
    }

    // The order matters: the control schemes and the page come first, then the page's pictures and
    // the session's options, then the tab's storages, and only then the link between page and tab.
    // A failed ASSERT here leaves the method early, and googletest then skips the test's body but
    // still runs TearDown.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TDialogWindowTest::SetUp());
        // The display's pointer stays off the window: only the test's own events hover the map.
        QCursor::setPos(window.screen()->geometry().bottomRight());
        for (const auto& [scheme, table] : input::mouseControlTables())
            mouseControl->insertScheme(scheme, table);
        // A scheme can be chosen only after the loop has inserted the tables.
        mouseControl->selectScheme(1, 0);
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/CyclopediaMapDialog.qml")));
        // create() gives null when the QML does not load, and the assertion below then prints the
        // component's own errors. The page has no QObject parent that would delete it, so the
        // unique_ptr owns it; setParentItem only places it in the window's scene.
        page.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_NE(page, nullptr) << component.errorString().toStdString();
        page->setParentItem(window.contentItem());
        page->setSize(window.size());
        renderer = qobject_cast<qmlcomponents::TMinimapRendererQuickItem*>(
            find(page.get(), QStringLiteral("cyclopediaMapRenderer")));
        ASSERT_NE(renderer, nullptr);
        for (int32_t sheet = 2; sheet <= 9; ++sheet) {
            auto& entry = icons.getOrCreateResourceSpriteEntry(sheet);
            entry.image = QImage(20 * 20, 20, QImage::Format_ARGB32);
            entry.iconWidth = 20;
            entry.iconHeight = 20;
            entry.name = QString(":/test-sheet-%1.png").arg(sheet);
        }
        // The address of a fixture member goes to the renderer item, so the icons must outlive the
        // page. They are declared before it, and TearDown drops the page first.
        renderInfos()->setResourceSpritesManager(&icons);
        renderInfos()->setCyclopediaMapStaticDataStorage(session->staticData);
        // The options are switched on before the session reaches the tab, so passages, markers of
        // kind 1 and the panels are already enabled when the tab first reads them.
        session->mapOptions->setShowPassageMarker(true);
        session->mapOptions->addSelectedMarker(1);
        session->mapOptions->setShowNavigation(true);
        session->mapOptions->setShowAreaAndSubAreaInfo(true);
        tab.setCyclopediaMapStaticDataStorage(session->staticData);
        tab.setMinimapMarkerStorage(session->markers);
        tab.setGameSession(session);
        // The page hands its renderer item to the tab, as in the cyclopedia.
        page->setProperty("controller", QVariant::fromValue<QObject*>(&tab));
        // Lets work queued by the new session and renderer item run first. The camera is placed
        // afterwards, so nothing still pending from the set-up moves it away from the field that
        // the tests calculate with.
        testsupport::settleTimers(0);
        lookAt(31990, 30990, 7);
        // Connected last, so that each test starts with an empty list and counts only the actions
        // it causes itself.
        QObject::connect(&tab, &TCyclopediaMapDialogController::publishGameAction,
            [this](std::shared_ptr<input::IGameAction> action) { published.push_back(action); });
    }
    // Takes things down against the order of their use: the open question, then the page while tab
    // and engine still live, then the cursor controller, and the window's own fixture last.
    void TearDown() override
    {
        tab.confirmationDialog()->close();
        page.reset();
        // The controller is held in a static, so one installed by the cursor test would outlive
        // this fixture and the engine whose address it was given.
        TMouseCursorController::instance().reset();
        // Override cursors form a stack in Qt and one call takes off one entry, so the loop runs
        // until none is left. A leftover cursor would show up in the next test of the process.
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
        TDialogWindowTest::TearDown();
    }

    const std::shared_ptr<minimap::TMinimapRenderInfoStorage>& renderInfos() const
    {
        return renderer->getRenderInfoStorage();
    }
    std::shared_ptr<worldmap::TWorldMapCamera> camera() const { return renderInfos()->getCamera(); }
    // Takes fields and stores subfields, 32 to a field: 31990 becomes 1023680. The scale is set
    // first and the origin last, so the top-left corner is exactly the one asked for, whatever the
    // scale change does to the origin.
    void lookAt(int32_t x, int32_t y, int32_t z, float scale = 1.0F)
    {
        camera()->setScaleKeepingPoint(scale);
        camera()->setViewportOrigin({ x * 32, y * 32, z });
    }
    // The middle of the field on the camera's floor, in the renderer item.
    QPoint pixelOf(int32_t x, int32_t y) const
    {
        // The inverse of what fieldAtPixel does, for a field's middle. With the origin at field
        // 31990 and scale 1, field 32000 gives 10 × 32 + 16 = 336; at scale 0.5 it gives 168. The
        // result lies outside the item when the field is out of view, so tests call lookAt first.
        const auto origin = camera()->getViewportOrigin();
        const float scale = camera()->getScaleFactor();
        return QPoint(static_cast<int>(((x * 32 + 16) - origin.x) * scale),
            static_cast<int>(((y * 32 + 16) - origin.y) * scale));
    }
    QPoint windowPointOf(int32_t x, int32_t y) const { return renderer->mapToScene(pixelOf(x, y)).toPoint(); }
    // A click on the field once the window has laid out what changed.
    void clickField(int32_t x, int32_t y, Qt::MouseButton button = Qt::LeftButton)
    {
        // A click goes to whatever lies under the point at that moment, so a panel that is still
        // being laid out could take it in place of the map.
        ASSERT_NO_FATAL_FAILURE(waitForLayout());
        QTest::mouseClick(&window, button, Qt::NoModifier, windowPointOf(x, y));
    }
    // The pointer moved onto the field's middle: the map takes a move only once the pointer is over it.
    void hoverField(int32_t x, int32_t y)
    {
        // Two moves one pixel apart: the first brings the pointer over the map and the second is
        // the move the map takes. They also make a repeated hover of the same field count as a new
        // movement.
        QTest::mouseMove(&window, windowPointOf(x, y) + QPoint(1, 0));
        QTest::mouseMove(&window, windowPointOf(x, y));
    }
    // The pointer moved off the map, to the window's bottom right corner beside the panels.
    void leaveMap() { QTest::mouseMove(&window, QPoint(window.width() - 2, window.height() - 2)); }
    // A left click on the field, whose selection item the client's router hands back to the tab.
    void selectByClick(int32_t x, int32_t y)
    {
        // Plays the router's part: the click only publishes an action, and the selection changes
        // when that action is handed back. Counting from the size before the click lets a test
        // select several times. A failed ASSERT leaves only this helper, which is why callers wrap
        // it in ASSERT_NO_FATAL_FAILURE.
        const size_t before = published.size();
        clickField(x, y);
        ASSERT_EQ(published.size(), before + 1) << "the click publishes the selection item";
        tab.handleGameAction(published.back());
    }
    void setMarker(const TWorldMapCoordinate& at) { session->markers->setMarker({ at, 1, "ferry note", {} }); }
    // A click on Yes or No of the question shown, once its buttons are laid out.
    void answerConfirmation(bool yes)
    {
        // Finds the wanted button in two steps: the controller's button list gives the label that
        // belongs to the YES or NO identifier, and the drawn button with that label as its text is
        // then clicked. Position and wording of the buttons may therefore change without touching
        // the tests.
        QQuickItem* dialog = tab.confirmationDialog()->getQmlItem();
        ASSERT_TRUE(dialog && dialog->isVisible());
        const auto& buttons = tab.confirmationDialog()->getButtons();
        const auto answer = std::find_if(buttons.begin(), buttons.end(), [yes](const TMessageDialogButton* button) {
            return button->getIdentifier() == (yes ? TMessageDialogButton::YES : TMessageDialogButton::NO);
        });
        ASSERT_NE(answer, buttons.end());
        ASSERT_NO_FATAL_FAILURE(waitForLayout());
        QQuickItem* shown = nullptr;
        // value(0) gives null for an item without children, so such a button is passed over and
        // not dereferenced.
        for (QQuickItem* candidate : dialogtest::findItems(dialog, QStringLiteral("messageDialogButton")))
            if (candidate->childItems().value(0)
                && candidate->childItems().value(0)->property("text").toString() == (*answer)->getLabel())
                shown = candidate;
        ASSERT_NE(shown, nullptr);
        click(shown);
        // Checked without waiting: the question has to be gone by the time the click returns,
        // because tests open the next one straight away.
        EXPECT_EQ(tab.confirmationDialog()->getQmlItem(), nullptr) << "the answer closes the question";
    }
    // A click on the page's item of that name, once it is laid out.
    void clickOnPage(const QString& name)
    {
        ASSERT_NO_FATAL_FAILURE(waitForLayout());
        QQuickItem* item = find(page.get(), name);
        ASSERT_TRUE(item && item->isVisible()) << name.toStdString();
        click(item);
    }
    // An empty string stands for "no question shown", so comparing it with an expected message
    // fails cleanly when the dialog never opened.
    QString shownConfirmation() const
    {
        QQuickItem* item = tab.confirmationDialog()->getQmlItem();
        return item ? item->property("message").toString() : QString();
    }

    testsupport::TIdTranslator translator;
    // Members are destroyed in reverse order of declaration, so this one and the mouse control
    // outlive the tab, and the tab outlives the page. Keep that order when adding members, since
    // the page and the tab hold pointers to what stands above them.
    sprites::TResourceSpritesManager icons;
    std::shared_ptr<input::TMouseInputToGameActionMapper> mouseControl
        = std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<TCyclopediaMapTestSession> session = std::make_shared<TCyclopediaMapTestSession>();
    TCyclopediaMapDialogController tab { mouseControl, &engine, window.contentItem() };
    std::unique_ptr<QQuickItem> page;
    // Only observes the item, which belongs to the page's tree. It turns null when the page is
    // deleted and does not keep a dangling address.
    QPointer<qmlcomponents::TMinimapRendererQuickItem> renderer;
    std::vector<std::shared_ptr<input::IGameAction>> published;
};

TEST_F(CyclopediaMapTab, APixelNamesTheFieldAtEachScaleAndFloor)
{
    struct TCase {
        float scale;
        int32_t floor;
        QPoint pixel;
        TWorldMapCoordinate field;
    };
    // A pixel is divided by the scale and then by 32, rounding down. (100, 50) at scale 1 is 3.1
    // and 1.6 fields, so 3 and 1 are added to the corner; at 0.5 it is 6.25 and 3.1, so 6 and 3.
    // Pixel 399 at 0.5 is 798 subfields, or 24 fields. Floor 8 gives the same fields as floor 7,
    // with only z changed.
    const TCase cases[] = {
        { 1.0F, 7, { 0, 0 }, { 31990, 30990, 7 } },
        { 1.0F, 7, { 100, 50 }, { 31993, 30991, 7 } },
        { 1.0F, 8, { 100, 50 }, { 31993, 30991, 8 } },
        { 0.5F, 7, { 100, 50 }, { 31996, 30993, 7 } },
        { 0.5F, 8, { 399, 399 }, { 32014, 31014, 8 } },
    };
    for (const TCase& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.scale << " floor " << entry.floor);
        lookAt(31990, 30990, entry.floor, entry.scale);
        EXPECT_EQ(tab.fieldAtPixel(entry.pixel), entry.field);
    }
}

TEST_F(CyclopediaMapTab, ClickCandidatesPutTheSelectionFirstThenTheMarkersOrTheFieldsActions)
{
    setMarker({ 31995, 30995, 7 });
    session->map->addPassage({ 32000, 31000, 7 }, { 10, 11 });
    // Lets the new marker and passage reach the map before any pixel is asked about.
    testsupport::settleTimers(0);
    // Walk, smart click, teleport and the context menu lead every list.
    const std::vector<int32_t> place { 41, 198, 24, 2 };
    // Builds a whole expected list around the common middle: withPlace({ 279 }, { 87, 89 }) is
    // 279, 41, 198, 24, 2, 87, 89. Type 279 is the selection item, present only where something
    // can be selected; a field with a marker ends in 87 and 89, one without in 86.
    const auto withPlace = [&place](std::initializer_list<int32_t> first, std::initializer_list<int32_t> last) {
        std::vector<int32_t> types(first);
        types.insert(types.end(), place.begin(), place.end());
        types.insert(types.end(), last);
        return types;
    };
    struct TCase {
        const char* what;
        int32_t floor;
        TWorldMapCoordinate field;
        std::vector<int32_t> types;
    };
    // The two fields of sub-area 11 on floor 7 differ only in the mask, so being inside its
    // rectangle is not enough to select it. Seen from floor 6 the same spot appears one field
    // further on each axis, hence 32086, 30886 in place of 32085, 30885.
    const TCase cases[] = {
        { "a marker's field in sub-area 10", 7, { 31995, 30995, 7 }, withPlace({ 279 }, { 87, 89 }) },
        { "the passage before its sub-area", 7, { 32000, 31000, 7 }, withPlace({ 279 }, { 86 }) },
        { "sub-area 11 where its mask is white", 7, { 32085, 30885, 7 }, withPlace({ 279 }, { 86 }) },
        { "the same field of sub-area 11 seen from floor 6", 6, { 32086, 30886, 6 }, withPlace({ 279 }, { 86 }) },
        { "sub-area 11 where its mask is clear", 7, { 32120, 30885, 7 }, withPlace({}, { 86 }) },
        { "beyond every sub-area", 7, { 32200, 31200, 7 }, withPlace({}, { 86 }) },
        { "underground under sub-area 10", 8, { 31995, 31005, 8 }, withPlace({}, { 86 }) },
    };
    for (const TCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        // Puts each field two fields inside the view, so the pixel asked about is (80, 80) in all
        // cases: 2 × 32 + 16.
        lookAt(entry.field.x - 2, entry.field.y - 2, entry.floor);
        const QPoint pixel = pixelOf(entry.field.x, entry.field.y);
        const input::TGameActionList candidates = tab.buildClickCandidates(pixel.x(), pixel.y());
        EXPECT_EQ(typesOf(candidates), entry.types);
    }
    // The passage's selection item holds the passage, which comes before sub-area 10 under it.
    lookAt(31998, 30998, 7);
    const auto onPassage = tab.buildClickCandidates(pixelOf(32000, 31000).x(), pixelOf(32000, 31000).y());
    // The cast is unchecked and relies on the loop above, which expects type 279 at the front of
    // this field's list.
    const auto& item = static_cast<const input::TGameActionCyclopediaMapSelectionItem&>(*onPassage.front());
    // which() is the position of the held type within the boost variant, so reordering the
    // variant's types changes this number without a compile error.
    EXPECT_EQ(item.getAreaData().data.which(), 6);
    // On the ground floor the sub-area's item holds the sub-area's own record.
    lookAt(32083, 30883, 7);
    const auto onSubArea = tab.buildClickCandidates(pixelOf(32085, 30885).x(), pixelOf(32085, 30885).y());
    const auto& subAreaItem = static_cast<const input::TGameActionCyclopediaMapSelectionItem&>(*onSubArea.front());
    const auto* subArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&subAreaItem.getAreaData().data);
    ASSERT_NE(subArea, nullptr);
    EXPECT_EQ(subArea->subAreaId, 11);
    // The record names the sub-area's own corner and not the clicked field, which is five fields
    // further on each axis.
    EXPECT_EQ(subAreaItem.getAreaData().volume.highestTopLeftCoordinate, TWorldMapCoordinate(32080, 30880, 7));
}

TEST_F(CyclopediaMapTab, AClickSelectsOrOpensTheContextMenuAndAHousePublishesOneTurnLater)
{
    session->map->addPassage({ 32000, 31000, 7 }, { 10 });
    testsupport::settleTimers(0);
    lookAt(31998, 30998, 7);
    // The left click resolves to the selection item; the router hands it back to the tab.
    clickField(32000, 31000);
    ASSERT_EQ(published.size(), 1u);
    tab.handleGameAction(published.front());
    ASSERT_TRUE(qobject_cast<TCyclopediaMapSelectionInfoPassage*>(tab.selectedItem()));
    // The remembered selection is a variant: a passage is kept by its coordinate, while a sub-area
    // is kept by its 16-bit id, as the test of the stored selection shows.
    EXPECT_TRUE(std::holds_alternative<TWorldMapCoordinate>(session->mapOptions->getLastSelection()));
    EXPECT_EQ(find(page.get(), QStringLiteral("cyclopediaMapSelectionPanel"))->property("caption").toString(),
        qtTrId("cyclopedia_map_passage"))
        << "the panel shows the passage";
    // A right click resolves to the context menu, which this test's client has none of: nothing is published.
    clickField(32005, 31005, Qt::RightButton);
    EXPECT_EQ(published.size(), 1u);

    worldmap::TGenericWorldMapAreaData house { worldmap::makeFieldVolume({ 32001, 31001, 7 }),
        worldmap::THouseMarkerWorldMapAreaData { 2042, 1 } };
    // A house is not selected on the map; its selection item makes the tab ask for the
    // cyclopedia's house page instead. That request comes from a later turn of the event loop, so
    // the count is checked both before and after the timers have run.
    tab.handleGameAction(std::make_shared<input::TGameActionCyclopediaMapSelectionItem>(house));
    EXPECT_EQ(published.size(), 1u) << "not before the next turn of the event loop";
    testsupport::settleTimers(0);
    ASSERT_EQ(published.size(), 2u);
    const auto& open = static_cast<const input::TGameActionOpenCyclopedia&>(*published.back());
    EXPECT_EQ(open.getType(), 246);
    // Kind 5 is also what opens the dialog on its houses tab, and the house id must come through
    // unchanged from the marker's data.
    EXPECT_EQ(open.getOpenKind(), 5);
    EXPECT_EQ(open.getHouseId(), 2042u);
}

TEST_F(CyclopediaMapTab, CentringKeepsANaNScaleAndTheOriginContextCentresOnThePlayer)
{
    // Counts requests and not the scale itself, because asking for the same scale again would not
    // show in the camera.
    QSignalSpy scaleRequests(&tab, &TCyclopediaMapDialogController::requestSetScaleFactor);
    // Centring takes effect only after the event loop has turned, so each check of the camera in
    // this test follows a settleTimers call.
    tab.centerAtWorldMapCoordinate({ 32100, 30900, 7 });
    testsupport::settleTimers(0);
    EXPECT_EQ(scaleRequests.count(), 0);
    EXPECT_EQ(camera()->getScaleFactor(), 1.0F);
    const QPoint centre(static_cast<int>(renderer->width() / 2), static_cast<int>(renderer->height() / 2));
    EXPECT_EQ(tab.fieldAtPixel(centre), TWorldMapCoordinate(32100, 30900, 7));

    // A corner of all zeros is no place on the map but a request for the player's field. The 0.5
    // is a real scale, so exactly one request goes out.
    tab.restoreContext(TMapInfoCyclopediaContext { { 0, 0, 0 }, 0.5F });
    ASSERT_EQ(scaleRequests.count(), 1);
    EXPECT_EQ(scaleRequests.front().front().toFloat(), 0.5F);
    testsupport::settleTimers(0);
    EXPECT_EQ(tab.fieldAtPixel(centre), TWorldMapCoordinate(32010, 31010, 7)) << "the player's field";

    // Any other corner is taken as the view's top left, in subfields, and is not centred; reading
    // the context back must return the same corner. The count stays at one because the scale is
    // NaN.
    tab.restoreContext(TMapInfoCyclopediaContext { { 31000 * 32, 30000 * 32, 6 }, noScale });
    EXPECT_EQ(scaleRequests.count(), 1);
    testsupport::settleTimers(0);
    const auto context = boost::get<TMapInfoCyclopediaContext>(tab.currentContext());
    EXPECT_EQ(context.corner.x, 31000 * 32);
    EXPECT_EQ(context.corner.z, 6);
    // Each tab accepts only its own kind of context, so a history entry must go back to the tab it
    // came from.
    EXPECT_THROW(tab.restoreContext(THousesInfoCyclopediaContext {}), std::invalid_argument);
}

TEST_F(CyclopediaMapTab, WithoutARendererItemHoverClickAndCentringDoNothing)
{
    // Hiding the tab makes it let go of the renderer item, while the page stays in the window and
    // still passes on mouse events. The tab's handlers therefore run without an item and have to
    // cope with that.
    tab.hideDialogTab();
    QSignalSpy tooltip(&tab, &TCyclopediaMapDialogController::currentTooltipChanged);
    const worldmap::TWorldMapSubfieldCoordinate origin = camera()->getViewportOrigin();
    hoverField(31990, 30990);
    clickField(31990, 30990);
    // The rose's centre centres the map on the player.
    clickOnPage(QStringLiteral("cyclopediaMapRose"));
    // Centring is deferred, so without this turn the camera check below would pass even if a move
    // were on its way.
    testsupport::settleTimers(0);
    EXPECT_TRUE(tab.buildClickCandidates(10, 10).empty());
    EXPECT_EQ(tooltip.count(), 0);
    EXPECT_TRUE(published.empty());
    EXPECT_FALSE(tab.mouseCursorTimer().isActive());
    const worldmap::TWorldMapSubfieldCoordinate after = camera()->getViewportOrigin();
    EXPECT_TRUE(after.x == origin.x && after.y == origin.y && after.z == origin.z) << "the camera stays";
}

TEST_F(CyclopediaMapTab, HoverOffersTheTextOfTheFirstRecordAndShowsItHalfASecondAfterTheLastMove)
{
    // Only reached viewpoints are drawn.
    session->map->setViewpoints(10, 7, { { { 31995, 30995, 7 }, 1 } });
    session->map->addPassage({ 32000, 31000, 7 }, { 10, 11 });
    session->map->addPassage({ 32002, 31000, 7 }, { 99, 11 });
    setMarker({ 31998, 30993, 7 });
    testsupport::settleTimers(0);
    QSignalSpy shown(&tab, &TCyclopediaMapDialogController::showTooltip);
    // Reads the text straight after the move: the tab sets it at once, and only the signal that
    // shows it waits for the timer.
    const auto hover = [this](int32_t x, int32_t y) {
        hoverField(x, y);
        return tab.currentTooltip();
    };

    EXPECT_EQ(hover(31995, 30995), qtTrId("viewpoint_tooltip"));
    EXPECT_TRUE(tab.tooltipTimer().isActive());
    EXPECT_TRUE(tab.mouseCursorTimer().isActive());
    // The two waits add up to 600 ms, more than the half second since the first hover but only 300
    // ms since the second. No tooltip at that point proves that a new move starts the wait again.
    QTest::qWait(300);
    hover(31995, 30995);
    QTest::qWait(300);
    EXPECT_EQ(shown.count(), 0) << "the second hover restarted the wait";
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown.count() == 1; }, 1000));
    QQuickItem* tooltip = find(page.get(), QStringLiteral("cyclopediaMapTooltip"));
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->isVisible());
    EXPECT_EQ(tooltip->property("text").toString(), qtTrId("viewpoint_tooltip"));

    // Reached through the passage's list of sub-areas, 10 and 11, whose names are joined in that
    // order with a comma.
    EXPECT_EQ(hover(32000, 31000), qtTrId("passage_tooltip").arg("Harrowmere, Northern Forest"));
    // Sub-area 99 is unknown: its empty name leaves out the separator.
    EXPECT_EQ(hover(32002, 31000), qtTrId("passage_tooltip").arg("Northern Forest"));
    EXPECT_EQ(hover(31998, 30993), "ferry note");
    // Sub-area 10 alone has no text: no tooltip, and the wait is cancelled.
    EXPECT_EQ(hover(31992, 31000), QString());
    EXPECT_FALSE(tab.tooltipTimer().isActive());

    // Leaving the map stops both timers but does not clear the text, so a stopped timer, and not
    // an empty text, tells that no tooltip is due.
    hover(31995, 30995);
    leaveMap();
    EXPECT_FALSE(tab.tooltipTimer().isActive());
    EXPECT_FALSE(tab.mouseCursorTimer().isActive());
    EXPECT_EQ(tab.currentTooltip(), qtTrId("viewpoint_tooltip")) << "the text stays";
}

TEST_F(CyclopediaMapTab, HouseMarkersNameTheHouseAndTheirState)
{
    struct TCase {
        int32_t state;
        const char* stateId;
    };
    const TCase cases[] = { { 0, "house_owned_tooltip" }, { 1, "house_auctioned_tooltip" },
        { 2, "house_not_auctionable_tooltip" }, { 3, nullptr } };
    for (const TCase& entry : cases) {
        SCOPED_TRACE(entry.state);
        worldmap::TGenericWorldMapAreaData house { worldmap::makeFieldVolume({ 32001, 31001, 7 }),
            worldmap::THouseMarkerWorldMapAreaData { 0xFFFFFF, entry.state } };
        // The expected name comes from the same table the tab reads, so the test holds whatever
        // that table returns for this id.
        const QString name = cyclopedia::getStaticHouseData(0xFFFFFF).name;
        // A state without a text of its own leaves the line break after the name in place.
        const QString expected = entry.stateId ? name + "\n" + qtTrId(entry.stateId) : name + "\n";
        EXPECT_EQ(tab.tooltipTextForMapAreaData(house), expected);
    }
}

TEST_F(CyclopediaMapTab, TheCursorShowsTheWalkOnlyWithinReachOnThePlayersFloor)
{
    auto clock = std::make_shared<testsupport::TFakeClockService>();
    // The controller is reached through a static instance, so the test puts its own there, with a
    // clock it controls, before the first hover; TearDown removes it.
    TMouseCursorController::instance()
        = std::make_shared<TMouseCursorController>(&engine, std::make_shared<config::TClientOptions>(), clock);
    // Every plain left click on the map walks.
    input::TMouseControlTable walking { { 9, Qt::LeftButton, 0, { 41 } } };
    mouseControl->insertScheme(1, walking);
    // The scheme is chosen again after its table is replaced, here and further down, so that the
    // mapper works with the new table.
    mouseControl->selectScheme(1, 0);
    // Both pictures are brought to the same format, because QImage compares unequal when formats
    // differ.
    const auto shownImage = [] {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
    };
    // Through a pixmap as the cursor's picture goes: its half-transparent edges come back rounded.
    const auto cursorPicture = [](const char* path) {
        return QPixmap::fromImage(QImage(path)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage defaultPicture = cursorPicture(":/cursors/cursor-default.png");
    const QImage rejectPicture = cursorPicture(":/cursors/cursor-default-reject.png");
    // Moves the display's real pointer as well as sending the window its events, since the cursor
    // belongs to the display. The wait then gives the tab's cursor timer time to run.
    const auto pointAt = [&](int32_t x, int32_t y) {
        QCursor::setPos(window.mapToGlobal(windowPointOf(x, y)));
        hoverField(x, y);
        testsupport::settleTimers(120);
    };

    lookAt(31990, 30990, 7);
    pointAt(32000, 31000);
    ASSERT_TRUE(TMouseCursorController::instance()->getRegions().contains(CyclopediaMapRegion));
    // Neither the reject nor the default picture: a possible walk has one of its own. The player
    // stands at 32010, 31010, ten fields away on each axis.
    EXPECT_NE(shownImage(), rejectPicture) << "a walk within reach";
    EXPECT_NE(shownImage(), defaultPicture);

    // Now 200 fields away on each axis, well past the limit of 110.
    session->player->setPosition({ 31800, 30800, 7 });
    pointAt(32000, 31000);
    EXPECT_EQ(shownImage(), rejectPicture) << "more than 110 fields away";

    // Same x and y as the target, so the floor alone is what rules the walk out.
    session->player->setPosition({ 32000, 31000, 8 });
    pointAt(32000, 31000);
    EXPECT_EQ(shownImage(), rejectPicture) << "on another floor";

    // With an empty table the click does nothing, so there is nothing to reject and the default
    // picture returns, although the player is still on the other floor.
    mouseControl->insertScheme(1, {});
    mouseControl->selectScheme(1, 0);
    pointAt(32000, 31000);
    EXPECT_EQ(shownImage(), defaultPicture) << "no walk";

    leaveMap();
    EXPECT_FALSE(TMouseCursorController::instance()->getRegions().contains(CyclopediaMapRegion));
}

TEST_F(CyclopediaMapTab, SelectionObjectsAreReusedByKindAndReplacedOnesReleased)
{
    // 2500 donated of a threshold of 10000 is the 0.25 expected below. The explored share is also
    // 0.25 but comes from the separate exploration data.
    session->map->setAreaDonations({ { 1, { 1, true, 2500 } } }, 10000);
    session->map->setAreaExplorationData({ { 1, { 1, 1, 0.25F } } }, {}, {});
    tab.selectArea(2);
    auto* area = qobject_cast<TCyclopediaMapSelectionInfoArea*>(tab.selectedItem());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->areaName(), "Isle of Reject");
    EXPECT_TRUE(area->rejectDonations());
    // Watches the object itself: choosing another area must refill it and signal once, so that the
    // page's bindings update without a new object.
    QSignalSpy areaChanged(area, &TCyclopediaMapSelectionInfoArea::infoChanged);
    tab.selectArea(1);
    EXPECT_EQ(tab.selectedItem(), area) << "the same object for another area";
    EXPECT_EQ(areaChanged.count(), 1);
    EXPECT_EQ(area->areaName(), "Mainland");
    EXPECT_EQ(area->areaDonationString(), "2,500");
    EXPECT_EQ(area->areaDonationThreshold(), "10,000");
    EXPECT_DOUBLE_EQ(area->percentUnlockedImprovedRespawn(), 0.25);
    EXPECT_FLOAT_EQ(static_cast<float>(area->percentExplored()), 0.25F);
    // At 0.0625 a field is 2 pixels wide, so the view holds enough ground for both sub-areas at
    // once.
    lookAt(31980, 30870, 7, 0.0625F);
    EXPECT_EQ(renderInfos()->getHighlightedSubareas().size(), 2u) << "both sub-areas of the area blink";

    // Turns null when the object is deleted, which lets the test see the release without touching
    // freed memory.
    const QPointer<QObject> replaced(area);
    // The small scale still applies, so the click lands at pixel (31, 251): 15 × 2 + 1 and 125 × 2
    // + 1.
    ASSERT_NO_FATAL_FAILURE(selectByClick(31995, 30995));
    auto* subArea = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(tab.selectedItem());
    ASSERT_TRUE(subArea);
    EXPECT_NE(static_cast<QObject*>(subArea), replaced.data());
    EXPECT_EQ(subArea->subAreaName(), "Harrowmere");
    EXPECT_EQ(subArea->areaName(), "Mainland");
    EXPECT_EQ(session->map->getClickedArea(), 10);
    testsupport::settleTimers(0);
    // Objects given to deleteLater are not reliably deleted by an ordinary round of events in a
    // test that never returns to the main loop, so their delete events are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(replaced.isNull()) << "the area object is released";
    ASSERT_EQ(renderInfos()->getHighlightedSubareas().size(), 1u);

    // The creatures' object is replaced on every refill; the old one goes too.
    const QPointer<QObject> creatures(subArea->creatureOccurrences());
    ASSERT_FALSE(creatures.isNull());
    // As a child it would go with the sub-area's object at the latest, but that object is reused
    // for a long time. Each refill must therefore release the old child itself, or they would pile
    // up.
    EXPECT_EQ(creatures->parent(), subArea);
    ASSERT_NO_FATAL_FAILURE(selectByClick(31995, 30995));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(creatures.isNull());
    EXPECT_EQ(tab.selectedItem(), subArea);
}

TEST_F(CyclopediaMapTab, ViewpointsCountSevenWhenExploredTheServersOnesOrNone)
{
    // The total of 5 is given apart from the list: three viewpoints are listed and two of them
    // carry a 1, so sub-area 11 counts 5 with 2 found.
    session->map->setViewpoints(11, 5, { { { 32090, 30890, 7 }, 1 }, { { 32091, 30890, 7 }, 0 },
                                           { { 32092, 30890, 7 }, 1 } });
    struct TCase {
        const char* what;
        std::map<uint16_t, cyclopedia::TCyclopediaMapAreaExploration> areas;
        std::set<uint16_t> explored;
        uint16_t subArea;
        TWorldMapCoordinate field;
        int count;
        int found;
    };
    // The first match decides: an explored area or sub-area counts 7 of 7, the sub-area being
    // explored takes the server's numbers, and the rest show 0 of 0. Sub-area 11 is the one being
    // explored throughout, since only the exploration data changes between cases.
    const TCase cases[] = {
        { "the explored area's sub-area", { { 1, { 1, 3, 1.0F } } }, {}, 10, { 31995, 30995, 7 }, 7, 7 },
        { "an explored sub-area", {}, { 12 }, 12, { 31815, 30815, 7 }, 7, 7 },
        { "the sub-area being explored", {}, {}, 11, { 32085, 30885, 7 }, 5, 2 },
        { "a foreign sub-area", {}, {}, 10, { 31995, 30995, 7 }, 0, 0 },
    };
    // Sub-area 12 is clicked where its mask is white, all of it, and away from its name, which takes its own clicks.
    cyclopediamaptest::resolveMapMask(*session->staticData, "subarea-12.png", QSize(32, 32), 32);
    for (const TCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        session->map->setAreaExplorationData(entry.areas, entry.explored, {});
        lookAt(entry.field.x - 2, entry.field.y - 2, entry.field.z);
        ASSERT_NO_FATAL_FAILURE(selectByClick(entry.field.x, entry.field.y));
        const auto* subArea = qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(tab.selectedItem());
        ASSERT_TRUE(subArea);
        EXPECT_EQ(subArea->subAreaID(), entry.subArea);
        EXPECT_EQ(subArea->viewpointsCount(), entry.count);
        EXPECT_EQ(subArea->viewpointsFound(), entry.found);
    }
    tab.selectArea(2);
    // No donations were set, so there is no threshold to divide by; the share has to be a plain 0,
    // since NaN would fail this comparison.
    EXPECT_DOUBLE_EQ(static_cast<TCyclopediaMapSelectionInfoArea*>(tab.selectedItem())->percentUnlockedImprovedRespawn(),
        0.0)
        << "without a threshold";
}

TEST_F(CyclopediaMapTab, CreaturesAreNamedWhenKnownAndPassagesListTheirSubAreas)
{
    // The second number sorts the creature: 0 puts it among the common ones and 1 among the rare.
    // Only 4464 is then made known, so each group holds one case of the naming.
    session->map->setSubAreaMonsters(11, { { 4464, 0 }, { 4465, 1 } });
    session->map->setMonsterRaceKnown(4464, true);
    // Given as 11 before 10 on purpose: the result must come out sorted, which puts sub-area 11 at
    // index 1.
    session->map->addPassage({ 32000, 31000, 7 }, { 11, 10 });
    testsupport::settleTimers(0);
    lookAt(31998, 30998, 7);
    ASSERT_NO_FATAL_FAILURE(selectByClick(32000, 31000));
    const auto* passage = qobject_cast<TCyclopediaMapSelectionInfoPassage*>(tab.selectedItem());
    ASSERT_TRUE(passage);
    EXPECT_EQ(renderInfos()->getHighlightedSubareas().size(), 0u);
    const QList<QObject*> reachable = passage->reachableCreatureOccurrences();
    ASSERT_EQ(reachable.size(), 2);
    const auto* forest = qobject_cast<TCyclopediaCreatureOccurrencesInfo*>(reachable.at(1));
    ASSERT_TRUE(forest);
    EXPECT_EQ(forest->subAreaID(), 11) << "in ascending sub-area id";
    ASSERT_EQ(forest->commonCreatures().size(), 1);
    ASSERT_EQ(forest->rareCreatures().size(), 1);
    EXPECT_TRUE(forest->dynamicCreatures().isEmpty());
    const auto* known = qobject_cast<TCyclopediaCreatureInfo*>(forest->commonCreatures().front());
    const auto* unknown = qobject_cast<TCyclopediaCreatureInfo*>(forest->rareCreatures().front());
    EXPECT_FALSE(known->isUnknown());
    EXPECT_EQ(known->raceName(), ::shared::capitalizeWords(::shared::getMonsterRaceInfo(4464).name));
    EXPECT_TRUE(unknown->isUnknown());
    EXPECT_EQ(unknown->raceName(), qtTrId("monsters_unknown_name"));
    // Sub-area 10 has no creatures set, so both entries come from sub-area 11.
    EXPECT_EQ(dialogtest::findItems(page.get(), QStringLiteral("cyclopediaMapCreature")).size(), 2)
        << "the panel lists both creatures";

    // As a stored selection brings it back.
    tab.selectPassage({ 32001, 31000, 7 });
    // The object is the same one refilled, so the pointer taken earlier is still valid and now
    // shows an empty list.
    EXPECT_EQ(tab.selectedItem(), passage);
    EXPECT_TRUE(passage->reachableCreatureOccurrences().isEmpty()) << "a passage the server never named";
}

TEST_F(CyclopediaMapTab, TheRendererItemLetsGoOfTheSessionWhenTheTabIsHiddenOrTheSessionEnds)
{
    // The item lives on until QML deletes it; a session it kept would outlive the client's services.
    const std::weak_ptr<TCyclopediaMapTestSession> held = session;
    tab.setGameSession(nullptr);
    session.reset();
    EXPECT_TRUE(held.expired()) << "a new (empty) session reaches the item";

    session = std::make_shared<TCyclopediaMapTestSession>();
    const std::weak_ptr<TCyclopediaMapTestSession> second = session;
    tab.setGameSession(session);
    tab.setMinimapRendererQuickItem(renderer);
    // The tab is hidden while the session is still set. If hiding did not clear the item, the tab
    // would no longer reach it when the session ends, and the item would keep the session alive.
    tab.hideDialogTab();
    tab.setGameSession(nullptr);
    session.reset();
    EXPECT_TRUE(second.expired()) << "hiding the tab releases the item's session";
}

TEST_F(CyclopediaMapTab, TheStoredSelectionComesBackWhenTheTabIsShown)
{
    session->mapOptions->setLastSelectedArea(1);
    tab.showDialogTab();
    EXPECT_EQ(qobject_cast<TCyclopediaMapSelectionInfoArea*>(tab.selectedItem())->areaID(), 1);
    session->mapOptions->setLastSelectedArea(999);
    tab.showDialogTab();
    // An id the static data does not know leaves the earlier selection standing, whereas 0 below
    // clears it.
    EXPECT_EQ(qobject_cast<TCyclopediaMapSelectionInfoArea*>(tab.selectedItem())->areaID(), 1) << "unknown id";
    session->mapOptions->setLastSelectedArea(0);
    tab.showDialogTab();
    EXPECT_EQ(tab.selectedItem(), nullptr);

    cyclopedia::TAreaData clicked;
    clicked.kind = 0;
    clicked.areaId = 11;
    // A click reported by area data with kind 0 selects the sub-area of that id and also stores
    // it, so that it comes back the next time the tab is shown.
    tab.onAreaClicked(clicked);
    EXPECT_EQ(qobject_cast<TCyclopediaMapSelectionInfoSubArea*>(tab.selectedItem())->subAreaID(), 11);
    EXPECT_EQ(std::get<uint16_t>(session->mapOptions->getLastSelection()), 11);
}

TEST_F(CyclopediaMapTab, ExploringAsksTheRightQuestionAndSendsOnlyAfterYes)
{
    struct TCase {
        const char* what;
        uint16_t exploring;
        std::set<uint16_t> explored;
        QString message;
    };
    // The question depends on what would be lost. Progress in the same or another sub-area is
    // named in the message, but a fully explored other sub-area has nothing left to lose, so the
    // plain question is asked.
    const TCase cases[] = {
        { "none explored yet", 0, {}, qtTrId("cyclopediamap_confirm_generate_viewpoints").arg("Harrowmere") },
        { "the same sub-area", 10, {}, qtTrId("cyclopediamap_confirm_reset_viewpoints").arg("Harrowmere") },
        { "another sub-area", 11, {},
            qtTrId("cyclopediamap_confirm_reset_viewpoints_other").arg("Harrowmere", "Northern Forest") },
        { "another, fully explored", 11, { 11 }, qtTrId("cyclopediamap_confirm_generate_viewpoints").arg("Harrowmere") },
    };
    ASSERT_NO_FATAL_FAILURE(selectByClick(31995, 30995));
    for (const TCase& entry : cases) {
        SCOPED_TRACE(entry.what);
        // The session keeps its viewpoints from one case to the next, so the case without any must
        // stay first in the table.
        if (entry.exploring != 0)
            session->map->setViewpoints(entry.exploring, 4, {});
        session->map->setAreaExplorationData({}, entry.explored, {});
        ASSERT_NO_FATAL_FAILURE(clickOnPage(QStringLiteral("cyclopediaMapStartExploring")));
        EXPECT_EQ(shownConfirmation(), entry.message);
        // Answering No closes the question for the next case, and together the four refusals show
        // that nothing is sent without a Yes.
        ASSERT_NO_FATAL_FAILURE(answerConfirmation(false));
    }
    EXPECT_TRUE(session->sentMapActions.empty()) << "no was answered";
    ASSERT_NO_FATAL_FAILURE(clickOnPage(QStringLiteral("cyclopediaMapStartExploring")));
    ASSERT_NO_FATAL_FAILURE(answerConfirmation(true));
    ASSERT_EQ(session->sentMapActions.size(), 1u);
    // The message carries the sub-area to be explored, 10, and not sub-area 11, whose exploration
    // was running.
    EXPECT_EQ(session->sentMapActions.front().reset_area_id(), 10u);
}

TEST_F(CyclopediaMapTab, ADonationShowsItsAmountGroupedAndANegativeOneIsRefused)
{
    // The area as another screen shows it on the map.
    tab.selectArea(1);
    ASSERT_NO_FATAL_FAILURE(clickOnPage(QStringLiteral("cyclopediaMapDonationAmount")));
    // Goes over a std::string because a bare literal is an array that includes its closing zero,
    // which would be sent as one more key.
    for (const char digit : std::string("1000000"))
        QTest::keyClick(&window, digit);
    EXPECT_EQ(find(page.get(), QStringLiteral("cyclopediaMapDonationAmount"))->property("text").toString(), "1000000");
    ASSERT_NO_FATAL_FAILURE(clickOnPage(QStringLiteral("cyclopediaMapDonate")));
    // Only the question groups the digits; the field keeps them as typed and the message carries
    // the plain number.
    EXPECT_EQ(shownConfirmation(), qtTrId("cyclopediamap_confirm_donate_area").arg("Mainland", "1,000,000"));
    EXPECT_TRUE(session->sentMapActions.empty());
    ASSERT_NO_FATAL_FAILURE(answerConfirmation(true));
    ASSERT_EQ(session->sentMapActions.size(), 1u);
    EXPECT_EQ(session->sentMapActions.front().donation_area_id(), 1u);
    EXPECT_EQ(session->sentMapActions.front().donation_amount(), 1000000u);

    tab.confirmationDialog()->close();
    // The amount field takes digits only: a negative amount reaches the tab from no click.
    tab.donateMoneyForArea(1, -5);
    EXPECT_EQ(tab.confirmationDialog()->getQmlItem(), nullptr) << "nothing is asked";
    EXPECT_EQ(session->sentMapActions.size(), 1u);
}

// Return and Enter in the amount field do what the Donate button does: they ask first.
TEST_F(CyclopediaMapTab, ReturnInTheDonationAmountAsksAsTheDonateButtonDoes)
{
    tab.selectArea(1);
    for (const Qt::Key key : { Qt::Key_Return, Qt::Key_Enter }) {
        ASSERT_NO_FATAL_FAILURE(clickOnPage(QStringLiteral("cyclopediaMapDonationAmount")));
        // Selects what the field holds, so that the digits replace it. Otherwise the second round
        // could ask about 250250.
        QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
        for (const char digit : std::string("250"))
            QTest::keyClick(&window, digit);
        QTest::keyClick(&window, key);
        EXPECT_EQ(shownConfirmation(), qtTrId("cyclopediamap_confirm_donate_area").arg("Mainland", "250")) << key;
        ASSERT_NO_FATAL_FAILURE(answerConfirmation(true));
    }
    // One message for each key, so Return and Enter each ask once and neither sends anything
    // twice.
    ASSERT_EQ(session->sentMapActions.size(), 2u);
    EXPECT_EQ(session->sentMapActions.back().donation_amount(), 250u);
}

TEST_F(CyclopediaMapTab, ACreatureOpensTheBestiaryAtTheLowSixteenBitsOfItsRace)
{
    // The panel lists 16-bit races only: a wider one reaches the tab from no click.
    tab.onCreatureClicked(70000);
    ASSERT_EQ(published.size(), 1u);
    // The reference stays valid while the list grows: the vector may move its shared pointers, but
    // the action they own stays where it is.
    const auto& open = static_cast<const input::TGameActionOpenCyclopedia&>(*published.front());
    EXPECT_EQ(open.getOpenKind(), 1);
    // 70000 − 65536 = 4464: the race is cut to 16 bits, not refused.
    EXPECT_EQ(open.getRaceId(), 4464);

    // A click on a creature the panel lists opens the bestiary at its race.
    session->map->setSubAreaMonsters(10, { { 4465, 0 } });
    ASSERT_NO_FATAL_FAILURE(selectByClick(31995, 30995));
    ASSERT_NO_FATAL_FAILURE(clickOnPage(QStringLiteral("cyclopediaMapCreature")));
    // The direct call above, the selection item from the map click, and the bestiary request from
    // the creature in the panel.
    ASSERT_EQ(published.size(), 3u);
    const auto& clicked = static_cast<const input::TGameActionOpenCyclopedia&>(*published.back());
    EXPECT_EQ(clicked.getType(), open.getType());
    EXPECT_EQ(clicked.getOpenKind(), 1);
    EXPECT_EQ(clicked.getRaceId(), 4465);
}

TEST_F(CyclopediaMapTab, PanelFlagsFollowTheCharactersOptionsAndEqualWritesAreSilent)
{
    QSignalSpy changed(&tab, &TCyclopediaMapDialogController::showNavigationPanelChanged);
    QSignalSpy saved(session->mapOptions.get(),
        &cyclopedia::TCyclopediaMapCharacterConfigurationStorage::configurationChangedFromUserInput);
    const bool shown = tab.showNavigationPanel();
    // Writing the value already held must send no signal, or the page's check box and the tab
    // could keep triggering each other.
    tab.setShowNavigationPanel(shown);
    EXPECT_EQ(changed.count(), 0);
    tab.setShowNavigationPanel(!shown);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(find(page.get(), QStringLiteral("cyclopediaMapNavigationPanel"))->isVisible(), !shown);
    // Counted over both writes, so the equal one did not save anything either.
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(session->mapOptions->getShowNavigation(), !shown);
}

} // namespace
} // namespace quarn::gamewindow
