// The tutorial's overlay over a real scene of markers, its key blocking through the real filter
// manager, and the hint dialog.
#include "gamewindow/tutorial/TTutorialHintDialogController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseFilterController.h"

#include "../DialogTestSupport.h"

#include "client/QmlModuleRegistration.h"
#include "gamewindow/dialogframework/EMouseCursorRegion.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TMouseCursorController.h"
#include "input/TGameActionAddHintAtTutorialMarker.h"
#include "input/TGameActionChangeTutorialModeEnabled.h"
#include "input/TGameActionRemoveAllTutorialMarkers.h"
#include "input/TGameActionShowTutorialHint.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace quarn::gamewindow::tests {
namespace {

using qmlcomponents::TTutorialMarkerQuickItem;

// Keeps the overlay's own order of filters, since the tests compare whole lists and a different
// order would fail them.
std::vector<QRectF> filterRects(const TTutorialOverlayController& overlay)
{
    std::vector<QRectF> rects;
    for (const auto& filter : overlay.getMouseFilters())
        rects.emplace_back(filter->getItem()->position(), filter->getItem()->size());
    return rects;
}

// The pieces come in the order left, right, top, bottom. Side pieces keep the full height of the
// free rectangle, while top and bottom pieces span only the overlap's width, so the pieces never
// overlap each other. For the 20 by 10 hole at (40, 30) that gives two 40 by 80 sides, a 20 by 30
// top and a 20 by 40 bottom. Pieces without area are left out, and a taken rectangle that merely
// touches an edge cuts nothing.
TEST(TutorialOverlaySubtraction, CutsEachFreeRectangleIntoThePiecesOutsideTheTakenOne)
{
    const QRectF whole(0, 0, 100, 80);
    const struct {
        const char* name;
        QRectF taken;
        std::vector<QRectF> pieces;
    } cases[] = {
        { "apart", { 200, 0, 10, 10 }, { whole } },
        { "touching the edge only", { 100, 0, 10, 10 }, { whole } },
        { "inside", { 40, 30, 20, 10 },
            { { 0, 0, 40, 80 }, { 60, 0, 40, 80 }, { 40, 0, 20, 30 }, { 40, 40, 20, 40 } } },
        { "on the left edge", { 0, 30, 20, 10 }, { { 20, 0, 80, 80 }, { 0, 0, 20, 30 }, { 0, 40, 20, 40 } } },
        { "over the top right corner", { 90, -5, 20, 15 }, { { 0, 0, 90, 80 }, { 90, 10, 10, 70 } } },
        { "all of it", { -1, -1, 200, 200 }, {} },
    };
    for (const auto& c : cases)
        EXPECT_EQ(subtractRectangle({ whole }, c.taken), c.pieces) << c.name;
    // The taken rectangle spans x from 5 to 25, so it leaves the first 5 units of one free
    // rectangle and the last 5 of the other.
    EXPECT_EQ(subtractRectangle({ { 0, 0, 10, 10 }, { 20, 0, 10, 10 } }, { 5, 0, 20, 10 }),
        (std::vector<QRectF> { { 0, 0, 5, 10 }, { 25, 0, 5, 10 } }))
        << "every free rectangle is cut, in list order";
}

// Root and overlayParent are children of the window's content item, which deletes them with the
// window. The window is declared after the engine and therefore goes first.
class TutorialOverlay : public ::testing::Test {
protected:
    TutorialOverlay()
    {
        client::registerQmlComponentTypes();
        // Both items start at the origin with the same size, so marker coordinates in root can be
        // compared directly with filter coordinates in the overlay.
        root->setSize({ 400, 300 });
        overlayParent->setSize({ 400, 300 });
        cursor = std::make_shared<TMouseCursorController>(&engine, std::make_shared<config::TClientOptions>(), clock);
        // The shared instance is set before the overlay is created, and it is the same controller
        // that the tests inspect through the cursor member.
        TMouseCursorController::instance() = cursor;
        overlay = std::make_unique<TTutorialOverlayController>(&engine, overlayParent, root, filters.manager);
    }
    ~TutorialOverlay() override
    {
        // The overlay goes first, while the cursor controller, the filter manager and the window
        // still exist. Clearing the shared instance afterwards keeps this fixture's controller
        // from reaching a later test.
        overlay.reset();
        TMouseCursorController::instance().reset();
    }

    // The marker is created as a child of root, so the returned pointer is for moving or hiding it
    // and must not be deleted by the test.
    TTutorialMarkerQuickItem* addMarker(int id, QRectF rect)
    {
        auto* marker = new TTutorialMarkerQuickItem(root);
        marker->setParentItem(root);
        marker->setMarkerID(id);
        marker->setPosition(rect.topLeft());
        marker->setSize(rect.size());
        return marker;
    }
    // After switching the mode on, the tests call updateOverlay before they look at frames or
    // filters. Switching it off clears the filters without such a call.
    void setMode(bool enabled)
    {
        overlay->handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(enabled));
    }
    // Needs an existing frame for the marker, so a test should first assert that the id is
    // present.
    QString frameText(int markerId) const
    {
        return overlay->getOverlayItems().at(markerId)->getItem()->property("htmlText").toString();
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem* root = new QQuickItem(window.contentItem());
    QQuickItem* overlayParent = new QQuickItem(window.contentItem());
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<TMouseCursorController> cursor;
    dialogtest::TEventFilterManagerFixture filters;
    std::unique_ptr<TTutorialOverlayController> overlay;
};

TEST_F(TutorialOverlay, MouseFiltersCoverEverythingButTheMarkers)
{
    setMode(true);
    overlay->updateOverlay();
    EXPECT_TRUE(overlay->getOverlayItems().empty());
    EXPECT_EQ(filterRects(*overlay), (std::vector<QRectF> { { 0, 0, 400, 300 } }));

    // The marker splits the 400 by 300 scene into a left strip 150 wide, a right strip 210 wide,
    // and pieces 100 high above and 170 high below it.
    TTutorialMarkerQuickItem* marker = addMarker(3, { 150, 100, 40, 30 });
    overlay->updateOverlay();
    ASSERT_EQ(overlay->getOverlayItems().size(), 1u);
    EXPECT_EQ(overlay->getOverlayItems().at(3)->rect(), QRectF(150, 100, 40, 30));
    EXPECT_EQ(filterRects(*overlay).size(), 4u) << "left, right, top and bottom of the marker";

    // At x = 0 the left strip would have no width, so three filters remain: the right strip from x
    // = 40 and the pieces above and below the marker.
    marker->setX(0);
    overlay->updateOverlay();
    EXPECT_EQ(filterRects(*overlay),
        (std::vector<QRectF> { { 40, 0, 360, 300 }, { 0, 0, 40, 100 }, { 0, 130, 40, 170 } }))
        << "no strip left of a marker on the edge";

    marker->setVisible(false);
    overlay->updateOverlay();
    EXPECT_TRUE(overlay->getOverlayItems().empty()) << "a hidden marker loses its frame";
    EXPECT_EQ(filterRects(*overlay).size(), 1u);
}

TEST_F(TutorialOverlay, HintsWaitForTheModeAndRemovingThemEmptiesTheFrames)
{
    addMarker(5, { 10, 10, 20, 20 });
    // The hint arrives before the mode is on and is not sent again, so the text found in the frame
    // later proves that the overlay kept it.
    overlay->handleGameAction(
        std::make_shared<input::TGameActionAddHintAtTutorialMarker>(5, "", "Pull the <b>lever</b>", "rightCenter", true));
    EXPECT_TRUE(overlay->getOverlayItems().empty()) << "nothing shows while the mode is off";

    setMode(true);
    overlay->updateOverlay();
    ASSERT_EQ(overlay->getOverlayItems().count(5), 1u);
    QQuickItem* frame = overlay->getOverlayItems().at(5)->getItem();
    EXPECT_EQ(frame->property("htmlText").toString(), "Pull the <b>lever</b>");
    EXPECT_EQ(frame->property("textAnchor").toString(), "rightCenter");
    EXPECT_TRUE(frame->property("showBorder").toBool());

    // Removing the hints works on the existing frame at once, with no updateOverlay in between:
    // the text and border are cleared, but the item remains because the marker is still visible.
    overlay->handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    ASSERT_EQ(overlay->getOverlayItems().count(5), 1u) << "the frame stays while its marker shows";
    EXPECT_TRUE(frameText(5).isEmpty());
    EXPECT_FALSE(frame->property("showBorder").toBool());
}

TEST_F(TutorialOverlay, TheModeBlocksKeysAndLeavingItFreesThePointer)
{
    dialogtest::TKeyReceiver receiver;
    // This first press shows that the receiver gets keys at all; without it, the refusal below
    // could have another cause.
    EXPECT_TRUE(receiver.press(Qt::Key_A));
    setMode(true);
    EXPECT_FALSE(receiver.press(Qt::Key_A)) << "keys are discarded while the tutorial runs";
    overlay->updateOverlay();
    ASSERT_FALSE(overlay->getMouseFilters().empty());
    // Calls the filter item's "entered" by name in place of a real pointer movement, which puts
    // the tutorial's region on the cursor controller.
    QMetaObject::invokeMethod(overlay->getMouseFilters().front()->getItem(), "entered");
    ASSERT_FALSE(cursor->getRegions().isEmpty());
    EXPECT_EQ(cursor->getRegions().last(), TutorialOverlayRegion);

    // The mode ends while the pointer still counts as inside a filter, and the test sends no
    // matching exit. The overlay itself therefore has to take its region back, or the cursor would
    // keep it after the filters are gone.
    setMode(false);
    EXPECT_TRUE(receiver.press(Qt::Key_A));
    EXPECT_TRUE(cursor->getRegions().isEmpty());
    EXPECT_TRUE(overlay->getMouseFilters().empty());
}

TEST(TutorialHintDialog, KnownHintsShowTheirPictureAndOthersNothing)
{
    client::registerQmlComponentTypes();
    testsupport::TIdTranslator translator;
    // The dialog stack is a shared instance, so it is set before the dialog is created and cleared
    // at the end of the test.
    TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
    QQmlEngine engine;
    QQuickWindow window;
    TTutorialHintDialogController dialog(&engine, window.contentItem());
    // The unknown id comes first, while no picture has been set yet; the dialog must stay closed
    // and the path empty.
    dialog.handleGameAction(std::make_shared<input::TGameActionShowTutorialHint>(6));
    EXPECT_FALSE(dialog.isShown());
    EXPECT_TRUE(dialog.imagePath().isEmpty());

    dialog.handleGameAction(std::make_shared<input::TGameActionShowTutorialHint>(3));
    EXPECT_TRUE(dialog.isShown());
    EXPECT_EQ(dialog.imagePath(), "/images/tutorialhints/hint_04_vocationpaladin.png");
    // The expected caption is looked up by its id under the same translator, so the check does not
    // depend on any translated wording.
    EXPECT_EQ(dialog.getQmlItem()->property("caption").toString(), qtTrId("tutorialhintdialog_caption_vocation_change"));
    dialog.requestClose();
    EXPECT_FALSE(dialog.isShown());
    // The dialog object outlives the stack until the end of the scope, but it has already been
    // closed by then.
    TDialogStackController::instance().reset();
}

} // namespace
} // namespace quarn::gamewindow::tests
