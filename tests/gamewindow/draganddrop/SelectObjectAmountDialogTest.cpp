// The amount asked for a dropped stack, a stow or a retrieval: when it is asked, what "ok" publishes,
// and the dialog's keys in a real window.
#include "gamewindow/draganddrop/TSelectObjectAmountDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "container/TObjectCountStorage.h"
#include "container/TQMLItemSlotData.h"
#include "container/TStashStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "input/TGameActionMoveObject.h"
#include "input/TGameActionShowSplitStackDialog.h"
#include "input/TGameActionStashOpenRetrieveDialog.h"
#include "input/TGameActionStashOpenStowStackDialog.h"
#include "input/TGameActionStashRetrieve.h"
#include "input/TGameActionStashStowStack.h"
#include "input/TLocationContainerWithSlotGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"

#include "../DialogTestSupport.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace quarn::gamewindow::tests {
namespace {

using input::IGameAction;
using worldmap::TWorldMapCoordinate;

// One type id serves moves, stows and retrievals alike; the checks look at amounts and at which
// action object comes back, not at the type.
constexpr uint16_t pebbleId = 6201;

// Two calls with the same x give equal coordinates in two separate context objects, so the "onto
// its own field" case passes only when fields are compared by value, not by pointer.
std::shared_ptr<input::IGameActionContext> field(uint16_t x)
{
    return std::make_shared<input::TLocationWorldMapCoordinateContext>(TWorldMapCoordinate { x, 1001, 7 });
}

// The source is fixed at x 1002, so the default target is a real move and toX 1002 is a move onto
// itself. The count has 8 bits, which keeps the amounts for moves at 255 or below.
std::shared_ptr<input::TGameActionMoveObject> moveOf(uint8_t count, uint16_t toX = 1003)
{
    return std::make_shared<input::TGameActionMoveObject>(
        field(1002), std::make_shared<input::TObjectApperanceTypeGameActionContext>(pebbleId), count, field(toX));
}

// Overrides just the getter the dialog needs to hear about a closing stash. The handler is a
// public member so that a test can emit its signal without any server message.
class TStashTestSession : public game::IGameSession {
public:
    std::shared_ptr<container::TContainerProtocolMessageHandler> getContainerProtocolMessageHandler() const override
    {
        return handler;
    }
    // Each session builds its handler on fresh storages and its own fake clock, so no state passes
    // from one session to another.
    std::shared_ptr<container::TContainerProtocolMessageHandler> handler
        = std::make_shared<container::TContainerProtocolMessageHandler>(std::make_shared<container::TContainerStorage>(),
            std::make_shared<container::TStashStorage>(), std::make_shared<container::TObjectCountStorage>(),
            std::make_shared<container::TDepotSearchDetailListStorage>(),
            std::make_shared<container::TObjectAppearanceInstanceInfoStorage>(), nullptr,
            std::make_shared<testsupport::TFakeClockService>(0));
};

TEST(ResolveStackMove, ModifiersAndTheOptionChooseBetweenAllOneAndTheQuestion)
{
    // Unchanged and One both mean that the same action object comes back, One with its count
    // lowered in place. Ask means a new action that wraps the untouched move.
    enum class EResult { Unchanged, One, Ask };
    const struct {
        const char* name;
        uint8_t count;
        uint16_t toX;
        Qt::KeyboardModifiers modifiers;
        // The option swaps two roles: when it is false a plain drag asks and Control moves all,
        // when it is true a plain drag moves all and Control asks. Shift is stronger than both.
        bool moveAll;
        EResult result;
    } cases[] = {
        { "a single object", 1, 1003, Qt::NoModifier, false, EResult::Unchanged },
        { "onto its own field", 37, 1002, Qt::NoModifier, false, EResult::Unchanged },
        { "Shift takes one", 37, 1003, Qt::ShiftModifier, false, EResult::One },
        { "Shift takes one also with Control", 37, 1003, Qt::ShiftModifier | Qt::ControlModifier, true, EResult::One },
        { "plain drag asks", 37, 1003, Qt::NoModifier, false, EResult::Ask },
        { "Control moves all", 37, 1003, Qt::ControlModifier, false, EResult::Unchanged },
        { "plain drag moves all by option", 37, 1003, Qt::NoModifier, true, EResult::Unchanged },
        { "Control asks by option", 37, 1003, Qt::ControlModifier, true, EResult::Ask },
    };
    for (const auto& c : cases) {
        // The move is made anew for each case because Shift writes the count into the action
        // itself; a shared one would carry the 1 into the cases after it.
        const auto move = moveOf(c.count, c.toX);
        const auto result = resolveStackMoveAction(move, c.modifiers, c.moveAll);
        switch (c.result) {
        case EResult::Unchanged:
            EXPECT_EQ(result, move) << c.name;
            EXPECT_EQ(move->getCount(), c.count) << c.name;
            break;
        case EResult::One:
            EXPECT_EQ(result, move) << c.name;
            EXPECT_EQ(move->getCount(), 1) << c.name;
            break;
        case EResult::Ask:
            // This has to be an ASSERT: the static_cast below is unchecked and is only valid once
            // the type is known to be 80.
            ASSERT_EQ(result->getType(), 80) << c.name;
            // The question holds the very same move object, so that the dialog can later write the
            // chosen amount into it and publish it.
            EXPECT_EQ(static_cast<input::TGameActionShowSplitStackDialog&>(*result).getGameAction(), move) << c.name;
            break;
        }
    }
}

class SelectObjectAmountDialog : public ::testing::Test {
protected:
    SelectObjectAmountDialog()
    {
        // The members, the dialog among them, are constructed before this body runs. Registration
        // therefore comes after the controller exists but before a request makes it show its QML.
        client::registerQmlComponentTypes();
        // The stack controller is reached through a shared pointer that outlives a test. A new one
        // here and the reset in the destructor keep one test's open dialogs out of the next.
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        QObject::connect(&dialog, &TSelectObjectAmountDialogController::publishGameAction,
            [this](std::shared_ptr<IGameAction> action) { published.push_back(action); });
    }
    ~SelectObjectAmountDialog() override { TDialogStackController::instance().reset(); }

    std::shared_ptr<input::TGameActionStashStowStack> stowOf(uint8_t count)
    {
        return std::make_shared<input::TGameActionStashStowStack>(
            std::make_shared<input::TLocationContainerWithSlotGameActionContext>(64, 2, 0, 0),
            std::make_shared<input::TObjectApperanceTypeGameActionContext>(pebbleId), count);
    }
    // Wraps the move as resolveStackMoveAction does when it asks, so the tests can go on holding
    // the move and see what the dialog does to it.
    void ask(const std::shared_ptr<input::TGameActionMoveObject>& move)
    {
        dialog.handleGameAction(std::make_shared<input::TGameActionShowSplitStackDialog>(move));
    }
    // Reads the amount from the slot data behind the dialog's picture, so it also tells what the
    // player would see there. It needs a request to have been shown first.
    uint32_t chosen() const { return static_cast<container::TQMLItemSlotData*>(dialog.slotData())->count(); }

    // The order of these members matters: the dialog takes the engine and the window's content
    // item, so both must be constructed before it and destroyed after it.
    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    TSelectObjectAmountDialogController dialog { &engine, window.contentItem() };
    std::vector<std::shared_ptr<IGameAction>> published;
};

TEST_F(SelectObjectAmountDialog, StashRequestsGoAtOnceForOneAndAskForMore)
{
    const struct {
        const char* name;
        // The request is built from an amount, so the same sequence of 0, 1 and 9 objects runs for
        // both kinds.
        std::function<std::shared_ptr<IGameAction>(uint32_t)> request;
    } kinds[] = {
        { "stow",
            [this](uint32_t n) {
                return std::make_shared<input::TGameActionStashOpenStowStackDialog>(stowOf(uint8_t(n)));
            } },
        { "retrieve",
            [](uint32_t n) {
                return std::make_shared<input::TGameActionStashOpenRetrieveDialog>(
                    std::make_shared<input::TGameActionStashRetrieve>(pebbleId, n));
            } },
    };
    for (const auto& kind : kinds) {
        published.clear();
        // An amount of zero is dropped without a word: nothing to publish and nothing to ask.
        dialog.handleGameAction(kind.request(0));
        EXPECT_TRUE(published.empty()) << kind.name;
        EXPECT_FALSE(dialog.isShown()) << kind.name;
        dialog.handleGameAction(kind.request(1));
        EXPECT_EQ(published.size(), 1u) << kind.name;
        EXPECT_FALSE(dialog.isShown()) << kind.name;
        // Nine objects open the dialog but publish nothing yet; the size of 1 checked below is
        // still the single object from the step before.
        dialog.handleGameAction(kind.request(9));
        EXPECT_EQ(published.size(), 1u) << kind.name;
        EXPECT_TRUE(dialog.isShown()) << kind.name;
        EXPECT_EQ(dialog.maxAmount(), 9u) << kind.name;
        EXPECT_EQ(chosen(), 9u) << "the whole stack at first";
        // Closes the question so that the next kind starts with a hidden dialog, which its first
        // isShown check depends on.
        dialog.cancelButtonClicked();
    }
}

TEST_F(SelectObjectAmountDialog, OkPublishesTheChosenAmountWithinTheStack)
{
    const struct {
        const char* name;
        uint maxAmount;
        // Without a value the amount is left as the dialog set it, which is the full 37. With one,
        // 300 ends as 37 and 0 as 1, so what is published stays between one object and the whole
        // stack.
        std::optional<uint> typed;
        uint published;
    } cases[] = {
        { "untouched moves the whole stack", 37, std::nullopt, 37 },
        { "a part", 37, 12, 12 },
        { "more than the stack", 37, 300, 37 },
        { "nothing", 37, 0, 1 },
    };
    for (const auto& c : cases) {
        published.clear();
        // "ok" writes the amount into the move, so each case needs its own with the full count.
        const auto move = moveOf(uint8_t(c.maxAmount));
        ask(move);
        EXPECT_EQ(dialog.caption(), qtTrId("selectamount_move_caption")) << c.name;
        if (c.typed)
            dialog.setCurrentAmount(*c.typed);
        dialog.okButtonClicked();
        ASSERT_EQ(published.size(), 1u) << c.name;
        EXPECT_EQ(published[0], move) << c.name;
        EXPECT_EQ(move->getCount(), c.published) << c.name;
        EXPECT_EQ(dialog.getQmlItem(), nullptr) << c.name;
    }
    // The last case's request is already used up, so a second "ok" finds nothing to publish and
    // the size stays at that case's 1.
    dialog.okButtonClicked();
    EXPECT_EQ(published.size(), 1u) << "published once";

    // 500 does not fit into 8 bits, where it would become 500 - 256 = 244; the amount must stay
    // wide on its whole way through the dialog.
    const auto retrieve = std::make_shared<input::TGameActionStashRetrieve>(pebbleId, 500);
    dialog.handleGameAction(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(retrieve));
    EXPECT_EQ(dialog.caption(), qtTrId("selectamount_retrieve_caption"));
    dialog.okButtonClicked();
    EXPECT_EQ(retrieve->getCount(), 500u) << "a retrieval keeps more than 8 bits";
}

TEST_F(SelectObjectAmountDialog, AClosingStashDropsOnlyStashRequests)
{
    auto session = std::make_shared<TStashTestSession>();
    dialog.setGameSession(session);
    dialog.handleGameAction(std::make_shared<input::TGameActionStashOpenStowStackDialog>(stowOf(20)));
    emit session->handler->requestCloseStashDialog();
    EXPECT_FALSE(dialog.isShown());
    // Hiding alone would not be enough: the pending stow must be forgotten too, or this "ok" would
    // still publish it.
    dialog.okButtonClicked();
    EXPECT_TRUE(published.empty());

    ask(moveOf(20));
    // The same signal with a move pending: the kind of the request decides, not merely that the
    // dialog is open.
    emit session->handler->requestCloseStashDialog();
    EXPECT_TRUE(dialog.isShown()) << "a move stays";
    dialog.okButtonClicked();
    EXPECT_EQ(published.size(), 1u);
}

TEST_F(SelectObjectAmountDialog, KeysStepAndTypeTheAmount)
{
    window.resize(600, 400);
    window.show();
    window.requestActivate();
    // The keys below need the dialog to have the focus in an active window. If activation fails
    // every later check would fail with it, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));
    dialog.handleGameAction(std::make_shared<input::TGameActionStashOpenRetrieveDialog>(
        std::make_shared<input::TGameActionStashRetrieve>(pebbleId, 500)));
    ASSERT_NE(dialog.getQmlItem(), nullptr);
    EXPECT_EQ(chosen(), 500u);

    // The steps build on each other and must keep their order. 7 then 5 make 75, and a further 0
    // makes 750, cut to the maximum of 500. Control with an arrow steps by 100, Shift by 10, a
    // plain arrow by 1: 400, 410, 409. The page keys step by 10, also with Shift: 399 and back to
    // 409.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        uint expected;
    } steps[] = {
        { Qt::Key_7, Qt::NoModifier, 7 },
        { Qt::Key_5, Qt::NoModifier, 75 },
        { Qt::Key_0, Qt::NoModifier, 500 },
        { Qt::Key_Left, Qt::ControlModifier, 400 },
        { Qt::Key_Right, Qt::ShiftModifier, 410 },
        { Qt::Key_Left, Qt::NoModifier, 409 },
        { Qt::Key_PageDown, Qt::NoModifier, 399 },
        { Qt::Key_PageUp, Qt::ShiftModifier, 409 },
    };
    // The chosen figure is written beside the slider, not only in the picture's corner.
    QQuickItem* figure = dialogtest::findItems(dialog.getQmlItem(), "selectAmountFigure").value(0);
    ASSERT_NE(figure, nullptr);
    // Reads the text anew at each call, since the figure changes with every key.
    const auto shownFigure = [figure] { return figure->property("text").toString().toStdString(); };
    EXPECT_EQ(shownFigure(), "500");
    for (const auto& step : steps) {
        QTest::keyClick(&window, step.key, step.modifiers);
        const std::string keys = QKeySequence(step.key | int(step.modifiers)).toString().toStdString();
        EXPECT_EQ(chosen(), step.expected) << keys;
        EXPECT_EQ(shownFigure(), std::to_string(step.expected)) << keys;
    }
    // The wait must outlast the time in which the dialog joins digits into one number; the loop
    // above types without pauses for the opposite reason.
    QTest::qWait(600);
    QTest::keyClick(&window, Qt::Key_3);
    EXPECT_EQ(chosen(), 3u) << "a digit after a pause starts a new number";
    EXPECT_EQ(shownFigure(), "3");

    // A drag of the handle to the slider's middle: the figure follows what the drag chose.
    QQuickItem* slider = dialogtest::findItems(dialog.getQmlItem(), "selectAmountSlider").value(0);
    ASSERT_NE(slider, nullptr);
    auto* handle = slider->property("handle").value<QQuickItem*>();
    ASSERT_NE(handle, nullptr);
    // The amount is 3 of 500 now, so the handle is near the slider's start. Its place is taken
    // from the item itself and mapped to the scene, because mouse events carry window positions.
    const QPoint grip = handle->mapToScene(QPointF(handle->width() / 2, handle->height() / 2)).toPoint();
    const QPoint middle = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2)).toPoint();
    QTest::mousePress(&window, Qt::LeftButton, Qt::NoModifier, grip);
    // The pointer moves by a tenth of the way at a time, so the slider sees a press followed by a
    // real drag and not a single jump: over 100 pixels that is 10 per step.
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(&window, grip + (middle - grip) * step / 10, 10);
    QTest::mouseRelease(&window, Qt::LeftButton, Qt::NoModifier, middle);
    // The middle of 1 to 500 is about 250; the wide range leaves room for where the handle was
    // gripped and for rounding.
    EXPECT_GT(chosen(), 150u);
    EXPECT_LT(chosen(), 350u);
    EXPECT_EQ(shownFigure(), std::to_string(chosen()));
    // The figure stays inside the dialog, beside the slider.
    const QRectF figureArea = figure->mapRectToScene(QRectF(0, 0, figure->width(), figure->height()));
    // All three areas are mapped to the scene, since rectangles in each item's own coordinates
    // could not be compared.
    const QRectF sliderArea = slider->mapRectToScene(QRectF(0, 0, slider->width(), slider->height()));
    const QRectF dialogArea = dialog.getQmlItem()->mapRectToScene(
        QRectF(0, 0, dialog.getQmlItem()->width(), dialog.getQmlItem()->height()));
    EXPECT_GE(figureArea.left(), sliderArea.right());
    EXPECT_TRUE(dialogArea.contains(figureArea));
    QTest::keyClick(&window, Qt::Key_Return);
    EXPECT_FALSE(dialog.isShown());
}

} // namespace
} // namespace quarn::gamewindow::tests
