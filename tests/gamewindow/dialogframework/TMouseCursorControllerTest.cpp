/*
 * Drives the mouse cursor controller through region, mode, option and clock changes and checks
 * which cursor Qt then shows. What is shown is read back from the application's override cursor.
 * With the system cursors on, the shape is enough to tell cursors apart; with the drawn ones, the
 * picture is matched against the frames of its strip. Options and a fake clock are shared with the
 * controller, so a test can change either after the controller is built and then call
 * updateCursor. The last two tests need no controller, because they map actions to cursor ids
 * through a static function.
 */
#include "gamewindow/dialogframework/TMouseCursorController.h"

#include "config/TClientOptions.h"
#include "input/TGameActionSmartClick.h"
#include "support/EventLoopWait.h"
#include "support/TFakeClockService.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <memory>

using quarn::config::EClientOption;
using quarn::gamewindow::TMouseCursorController;

namespace {

// An action that carries nothing but a type number, so the tables below can feed in any type
// without building the real action.
class TTypedAction : public quarn::input::IGameAction {
public:
    explicit TTypedAction(int32_t type)
        : m_type(type)
    {
    }
    int32_t getType() const override { return m_type; }

private:
    int32_t m_type;
};

class TMouseCursorControllerTest : public ::testing::Test {
protected:
    // Override cursors form a stack that belongs to the application, not to the controller. One
    // restore removes one entry, so the loop runs until none is left; otherwise the next test
    // could read a cursor shown by this one.
    void TearDown() override
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }

    // Options have to be set before this call if the controller should start with them. A second
    // call replaces the controller, and references returned earlier then dangle.
    TMouseCursorController& makeController()
    {
        controller = std::make_unique<TMouseCursorController>(&engine, options, clock);
        return *controller;
    }

    // The controller with the window system's cursors, whose shapes tell the cursors apart.
    TMouseCursorController& makeSystemCursorController()
    {
        options->setBoolOption(EClientOption::MouseSystemCursor, true);
        return makeController();
    }

    // No test expects the blank shape, so a missing override cursor fails the comparison instead
    // of dereferencing null.
    static Qt::CursorShape shownShape()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::BlankCursor;
    }

    static QPixmap shownPixmap()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return cursor ? cursor->pixmap() : QPixmap();
    }

    // The frame of the cursor's strip that is shown: the one nearest to the shown picture brought to the strip's
    // size (big cursors are enlarged). No two frames of a strip are alike.
    static int shownFrame(const QString& strip)
    {
        // Both pictures are brought to the same format, so the channel differences below compare
        // like with like.
        const QImage frames = QImage(strip).convertToFormat(QImage::Format_ARGB32);
        // Frames are square and lie side by side, so the strip's height is also the width of one
        // frame. A strip of 320 by 32 has 320 / 32 = 10 frames.
        const int side = frames.height();
        const QImage shown = shownPixmap()
                                 .toImage()
                                 .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_ARGB32);
        int nearest = -1;
        // Starting from the largest value lets the first frame be taken whatever its distance. The
        // strict comparison below keeps the earlier frame on a tie.
        qint64 nearestDistance = std::numeric_limits<qint64>::max();
        for (int frame = 0; frame < frames.width() / side; ++frame) {
            qint64 distance = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = frames.pixel(frame * side + x, y);
                    // The distance is the sum of the absolute channel differences over the whole
                    // frame. Enlarging and shrinking a picture may alter pixels slightly, so the
                    // smallest sum is sought rather than an exact match.
                    distance += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                        + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
                }
            if (distance < nearestDistance) {
                nearest = frame;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    // Declared before the controller, which gets a pointer to it: members are destroyed in reverse
    // order, so the engine outlives the controller.
    QQmlEngine engine;
    std::shared_ptr<quarn::config::TClientOptions> options = std::make_shared<quarn::config::TClientOptions>();
    std::shared_ptr<quarn::testsupport::TFakeClockService> clock
        = std::make_shared<quarn::testsupport::TFakeClockService>();
    std::unique_ptr<TMouseCursorController> controller;
};

TEST_F(TMouseCursorControllerTest, IsPublishedToQmlAndHeldProcessWideOnlyOnceSet)
{
    // The holder starts empty, and building a controller does not fill it; the assignment further
    // down does.
    EXPECT_FALSE(TMouseCursorController::instance());
    auto shared = std::make_shared<TMouseCursorController>(&engine, options, clock);
    EXPECT_EQ(engine.rootContext()->contextProperty(QStringLiteral("quarnMouseCursorController")).value<QObject*>(),
        shared.get());
    // instance() returns a reference to the shared pointer itself, which is why it can be assigned
    // and reset.
    TMouseCursorController::instance() = shared;
    EXPECT_EQ(TMouseCursorController::instance().get(), shared.get());
    // The holder lives as long as the process, while the engine ends with this test, so the
    // controller must be let go here.
    TMouseCursorController::instance().reset();
}

TEST_F(TMouseCursorControllerTest, LeavingTheLastRegionShowsThePreviousRegionsCursor)
{
    TMouseCursorController& cursorController = makeSystemCursorController();
    // Region 2 is the battle list and region 3 the container: the shapes of cursors 8 and 9 appear
    // when those regions are entered.
    cursorController.setRegionCursor(2, 8);
    cursorController.setRegionCursor(3, 9);
    cursorController.onBattleListEntered();
    EXPECT_EQ(shownShape(), Qt::SizeHorCursor);
    cursorController.onContainerEntered();
    EXPECT_EQ(shownShape(), Qt::SizeVerCursor);
    cursorController.onContainerExited();
    EXPECT_EQ(shownShape(), Qt::SizeHorCursor);
    // With no region left, the default cursor is shown.
    cursorController.onBattleListExited();
    EXPECT_EQ(shownShape(), Qt::ArrowCursor);
    EXPECT_TRUE(cursorController.getRegions().isEmpty());
}

TEST_F(TMouseCursorControllerTest, EnteringARegionAgainMovesItToTheTop)
{
    TMouseCursorController& cursorController = makeSystemCursorController();
    // Entered by number here and by its own slot two lines on; both mean region 1. Were the second
    // entry merely appended, the list would read 1, 5, 1 instead of 5, 1, and leaving the map once
    // would not remove it.
    cursorController.onEnterRegion(quarn::gamewindow::MapWindowRegion);
    cursorController.onMinimapEntered();
    cursorController.onMapWindowEntered();
    EXPECT_EQ(cursorController.getRegions(), QVector<int>({ 5, 1 }));
    // A region without a cursor of its own shows the default cursor.
    EXPECT_EQ(shownShape(), Qt::ArrowCursor);
}

TEST_F(TMouseCursorControllerTest, DragOverAContainerThatRefusesDropsShowsTheRefusedCrosshair)
{
    TMouseCursorController& cursorController = makeSystemCursorController();
    // The container has no cursor set in this test, so the crosshair shape can come only from the
    // mode. Entering the no-drop area turns it into the refused shape, and leaving that area
    // brings the crosshair back while the mode is still on.
    cursorController.setCrosshairMode(true);
    cursorController.onContainerEntered();
    EXPECT_EQ(shownShape(), Qt::CrossCursor);
    cursorController.onContainerNoDropEntered();
    EXPECT_EQ(shownShape(), Qt::ForbiddenCursor);
    cursorController.onContainerNoDropExited();
    EXPECT_EQ(shownShape(), Qt::CrossCursor);
}

// Modes are switched on from the weakest to the strongest and none is switched off in between, so
// each new shape proves that its mode beats those set before it. The region's own cursor is the
// weakest of all.
TEST_F(TMouseCursorControllerTest, ModesWinInTheirOrderOverRegions)
{
    TMouseCursorController& cursorController = makeSystemCursorController();
    cursorController.setRegionCursor(1, 5);
    cursorController.onMapWindowEntered();
    EXPECT_EQ(shownShape(), Qt::WhatsThisCursor);
    // Beside a dialog that holds the mouse.
    cursorController.setHeldByDialog(true);
    EXPECT_EQ(shownShape(), Qt::ForbiddenCursor);
    cursorController.setOpenContainer(true);
    EXPECT_EQ(shownShape(), Qt::OpenHandCursor);
    cursorController.setPointingHand(true);
    EXPECT_EQ(shownShape(), Qt::PointingHandCursor);
    cursorController.setResizeVertical(true);
    EXPECT_EQ(shownShape(), Qt::SizeVerCursor);
    cursorController.setResizeHorizontal(true);
    EXPECT_EQ(shownShape(), Qt::SizeHorCursor);
    // For lens help and the crosshair the test asks for the update itself; the modes above are
    // checked right after their setter.
    cursorController.setLensHelpActive(true);
    cursorController.updateCursor();
    EXPECT_EQ(shownShape(), Qt::WhatsThisCursor);
    cursorController.setCrosshairMode(true);
    cursorController.updateCursor();
    EXPECT_EQ(shownShape(), Qt::CrossCursor);

    cursorController.setDefaultCursor();
    EXPECT_EQ(shownShape(), Qt::WhatsThisCursor) << "a dialog shown or hidden lets the pointer go";
    // Cursor 5 and lens help share a shape, so the check above cannot tell them apart. Changing
    // the region's cursor to 8 settles it: were lens help still on, it would win and the shape
    // would stay the same. A horizontal resize still on would already have failed the check above.
    cursorController.setRegionCursor(1, 8);
    cursorController.updateCursor();
    EXPECT_EQ(shownShape(), Qt::SizeHorCursor);
    // Dropping the modes leaves the entered regions alone, since the pointer has not moved.
    EXPECT_EQ(cursorController.getRegions(), QVector<int>({ 1 }));
}

TEST_F(TMouseCursorControllerTest, SystemCursorsUseTheWindowSystemsShapes)
{
    TMouseCursorController& cursorController = makeSystemCursorController();
    // Several ids share one shape, for example 2, 4 and 7, so the mapping cannot be reversed.
    const struct {
        int cursorId;
        Qt::CursorShape shape;
    } cases[] = {
        { 0, Qt::ArrowCursor },
        { 1, Qt::CrossCursor },
        { 2, Qt::ForbiddenCursor },
        { 3, Qt::ArrowCursor },
        { 4, Qt::ForbiddenCursor },
        { 5, Qt::WhatsThisCursor },
        { 6, Qt::OpenHandCursor },
        { 7, Qt::ForbiddenCursor },
        { 8, Qt::SizeHorCursor },
        { 9, Qt::SizeVerCursor },
        { 10, Qt::ArrowCursor },
        { 11, Qt::OpenHandCursor },
        { 12, Qt::ArrowCursor },
        { 13, Qt::WhatsThisCursor },
        { 14, Qt::PointingHandCursor },
        { 15, Qt::OpenHandCursor },
    };
    // The minimap is region 5. It is entered once, and the loop then swaps the cursor of the
    // region the pointer is already in, which is why every row needs updateCursor.
    cursorController.onMinimapEntered();
    for (const auto& entry : cases) {
        cursorController.setRegionCursor(5, entry.cursorId);
        cursorController.updateCursor();
        EXPECT_EQ(shownShape(), entry.shape) << "cursor " << entry.cursorId;
    }
}

TEST_F(TMouseCursorControllerTest, AnimatedCursorsPickTheirFrameByWallClockTime)
{
    TMouseCursorController& cursorController = makeController();
    cursorController.onMapWindowEntered();
    // The frame is milliseconds * rate / 1000, rounded down, modulo the number of frames. Walk at
    // 350 gives 3500 / 1000 = 3, and look at 1500 gives 9, which modulo 6 is 3. Attack at the real
    // date gives 17'000'000'001, which modulo 10 is 1; that count no longer fits 32 bits.
    const struct {
        int cursorId;
        const char* strip;
        int64_t milliseconds;
        int frame;
    } cases[] = {
        { 12, ":/cursors/cursor-walk.png", 350, 3 }, // walk: 10 frames a second, 10 frames
        { 12, ":/cursors/cursor-walk.png", 1000, 0 },
        { 5, ":/cursors/cursor-look.png", 1500, 3 }, // look: 6 frames a second, 6 frames; the 9th frame wraps round
        { 0, ":/cursors/cursor-attack.png", 1'700'000'000'123, 1 }, // attack, at a real date: needs 64-bit arithmetic
        { 3, ":/cursors/cursor-default.png", 350, 0 }, // still cursors always show their only frame
    };
    for (const auto& entry : cases) {
        // The clock counts nanoseconds. The largest row gives about 1.7e18, which still fits a
        // signed 64-bit number.
        clock->setNanoseconds(entry.milliseconds * 1'000'000);
        cursorController.setRegionCursor(1, entry.cursorId);
        cursorController.updateCursor();
        EXPECT_EQ(shownFrame(entry.strip), entry.frame) << "cursor " << entry.cursorId << " at " << entry.milliseconds;
        // The size tells the still default cursor, 18 pixels a side, from the animated ones with
        // 32.
        EXPECT_EQ(shownPixmap().size(), entry.cursorId == 3 ? QSize(18, 18) : QSize(32, 32));
    }
}

TEST_F(TMouseCursorControllerTest, WithoutAnimationActionCursorsShowTheDefaultCursor)
{
    options->setBoolOption(EClientOption::MouseAnimatedCursor, false);
    TMouseCursorController& cursorController = makeController();
    // Cursor 0 is the animated attack cursor, which would be 32 pixels a side. The size of 18
    // below shows that the default cursor took its place.
    cursorController.setRegionCursor(1, 0);
    clock->setNanoseconds(350'000'000);
    cursorController.onMapWindowEntered();
    EXPECT_EQ(shownPixmap().size(), QSize(18, 18));
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 0));
}

TEST_F(TMouseCursorControllerTest, BigCursorsDoubleStripsFramesAndHotSpots)
{
    options->setBoolOption(EClientOption::MouseBigCursor, true);
    TMouseCursorController& cursorController = makeController();
    cursorController.setRegionCursor(1, 0);
    cursorController.onMapWindowEntered();
    // Attack's 320 pixels become 640: ten frames of 64 by 64.
    clock->setNanoseconds(900'000'000);
    cursorController.updateCursor();
    // At 900 milliseconds the last frame is due. The cut has to use the doubled width: frame 9
    // starts at 9 * 64 = 576, whereas 9 * 32 = 288 would land in the middle of frame 4.
    EXPECT_EQ(shownFrame(":/cursors/cursor-attack.png"), 9);
    EXPECT_EQ(shownPixmap().size(), QSize(64, 64));
    clock->setNanoseconds(1'000'000'000);
    cursorController.updateCursor();
    EXPECT_EQ(shownFrame(":/cursors/cursor-attack.png"), 0);

    cursorController.setResizeHorizontal(true);
    // The hot spot grows with the picture: 9, 4 at normal size becomes 18, 8, and 18 pixels a side
    // become 36.
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(18, 8));
    EXPECT_EQ(shownPixmap().size(), QSize(36, 36));
}

TEST_F(TMouseCursorControllerTest, ChangedCursorOptionsReloadTheCursors)
{
    TMouseCursorController& cursorController = makeController();
    cursorController.setResizeHorizontal(true);
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(9, 4));
    options->setBoolOption(EClientOption::MouseBigCursor, true);
    // The reload may need the event loop to run, so the condition is polled. updateCursor is
    // called on each try, so that the reloaded cursor is also the one shown.
    EXPECT_TRUE(quarn::testsupport::waitUntil([&] {
        cursorController.updateCursor();
        return QGuiApplication::overrideCursor()->hotSpot() == QPoint(18, 8);
    }));
}

TEST(TMouseCursorControllerActions, ActionsAskForTheCursorOfWhatTheyDo)
{
    // Many action types share one cursor. The last three rows ask for 3, the default cursor.
    const struct {
        int actionType;
        int cursorId;
    } cases[] = {
        { 3, 11 },
        { 4, 11 },
        { 5, 11 },
        { 6, 11 },
        { 7, 11 },
        { 8, 11 },
        { 20, 11 },
        { 21, 11 },
        { 9, 5 },
        { 10, 5 },
        { 12, 15 },
        { 26, 6 },
        { 27, 6 },
        { 33, 0 },
        { 34, 0 },
        { 39, 1 },
        { 77, 1 },
        { 78, 1 },
        { 79, 1 },
        { 41, 12 },
        { 166, 12 },
        { 70, 10 },
        { 1, 3 },
        { 11, 3 },
        { 188, 3 },
    };
    for (const auto& entry : cases)
        EXPECT_EQ(TMouseCursorController::cursorRequestForGameAction(TTypedAction(entry.actionType)), entry.cursorId)
            << "action " << entry.actionType;
}

TEST(TMouseCursorControllerActions, SmartClickAsksForTheCursorOfTheActionItPerforms)
{
    using quarn::input::TGameActionSmartClick;
    // The smart click itself has no row in the table above; the answer comes from the action it
    // wraps, here type 33 with cursor 0.
    EXPECT_EQ(
        TMouseCursorController::cursorRequestForGameAction(TGameActionSmartClick(std::make_shared<TTypedAction>(33))),
        0);
    // Wrappers may be nested, so the lookup has to go on until it meets an action that is not a
    // smart click: two layers down lies type 70, which asks for cursor 10.
    EXPECT_EQ(TMouseCursorController::cursorRequestForGameAction(
                  TGameActionSmartClick(std::make_shared<TGameActionSmartClick>(std::make_shared<TTypedAction>(70)))),
        10);
    // Nothing to perform: the default cursor rather than a null dereference.
    EXPECT_EQ(TMouseCursorController::cursorRequestForGameAction(TGameActionSmartClick(nullptr)), 3);
}

} // namespace
