/*
 * Exercises the stack that decides which open dialog the player sees, using real QML items loaded
 * from a tiny document written to a temporary directory. The fixture puts a stack into the shared
 * instance() before a test and takes it out afterwards, and dialogs reach it through that instance
 * when show(), hide() or close() is called. Signal spies on the input manager and on the stack
 * record how often focus is requested or released and what visibility is reported. The tests then
 * compare these counts with the stack's order and with the visibility of shields and items.
 */
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/dialogframework/TDialogControllerBase.h"

#include "../DialogTestSupport.h"
#include "support/EventLoopWait.h"
#include "sound/TGameActionSoundTrigger.h"
#include "sound/TSoundHelperService.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

using quarn::gamewindow::TDialogControllerBase;
using quarn::gamewindow::TDialogStackController;

namespace {

// A dialog made from a given document that counts how often it became the top dialog.
class TCountingDialog : public TDialogControllerBase {
public:
    // The URL is stored and not loaded here, so a test can hold a dialog that has no items yet, or
    // one whose document does not exist.
    TCountingDialog(const QUrl& url, QQmlEngine* engine, QQuickItem* parentItem)
        : TDialogControllerBase(engine, parentItem, nullptr)
        , m_url(url)
    {
    }
    void createQmlItem() override { createQmlItemFromUrl(m_url); }
    void onBecameTopDialog() override
    {
        // Counts calls of the hook, so a dialog that is shown, covered and uncovered again reaches
        // 2.
        ++becameTop;
        // The pointer is cleared before show() runs. Otherwise this dialog would show the other
        // one again whenever it got back to the top, for instance right after the other one was
        // hidden.
        if (TDialogControllerBase* dialog = std::exchange(showWhenOnTop, nullptr))
            dialog->show();
    }

    int becameTop = 0;
    // Shown by this dialog's hook the next time it becomes the top dialog.
    TDialogControllerBase* showWhenOnTop = nullptr;

private:
    QUrl m_url;
};

// Dialogs are locals of the test bodies, so they are destroyed before TearDown() empties the
// shared instance and before the engine, root item and stack they work with go away.
class DialogStackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The file object is local, so its destructor flushes and closes the document before a
        // test body asks the engine to load it.
        QFile file(m_dir.filePath("Dialog.qml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The document declares the controller property that the tests read back, and starts
        // invisible so that an item in view proves something has shown it.
        file.write("import QtQuick 2.15\nItem { property QtObject controller: null; visible: false }");
        m_url = QUrl::fromLocalFile(file.fileName());
        // instance() hands out a reference to the shared pointer, so this assignment replaces the
        // stack for the whole process. TearDown() has to reset it, or the next test would start
        // with this one.
        TDialogStackController::instance() = m_stack;
    }
    void TearDown() override { TDialogStackController::instance().reset(); }

    // With withItems false the dialog has neither shield nor item until createQmlItem() is called,
    // which the tests use to reach the paths without items.
    std::unique_ptr<TCountingDialog> makeDialog(bool withItems = true)
    {
        auto dialog = std::make_unique<TCountingDialog>(m_url, &m_engine, &m_root);
        if (withItems)
            dialog->createQmlItem();
        return dialog;
    }

    // Whether exactly the given dialog's shield and item are visible among `dialogs`.
    static void expectOnlyVisible(const TCountingDialog* visible, std::initializer_list<const TCountingDialog*> dialogs)
    {
        // Shield and item are checked separately, because a shield left visible would cover other
        // dialogs even if its own item were hidden. Both getters must return non-null for the
        // dialogs passed in.
        for (const TCountingDialog* dialog : dialogs) {
            EXPECT_EQ(dialog->getShieldItem()->isVisible(), dialog == visible);
            EXPECT_EQ(dialog->getQmlItem()->isVisible(), dialog == visible);
        }
    }

    // Objects released with deleteLater() wait for a DeferredDelete event, and processEvents()
    // does not deliver those. Sending them explicitly makes the deletion happen at a known point
    // in a test.
    static void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QTemporaryDir m_dir;
    QUrl m_url;
    QQmlEngine m_engine;
    QQuickItem m_root;
    quarn::dialogtest::TEventFilterManagerFixture m_input;
    // Members are built in the order of declaration: the input manager has to exist before the
    // stack that receives it, and both before the spies that connect to their signals.
    std::shared_ptr<TDialogStackController> m_stack = std::make_shared<TDialogStackController>(m_input.manager);
    QSignalSpy m_requested { m_input.manager.get(), &quarn::input::TEventFilterManager::requestDialogFocus };
    QSignalSpy m_released { m_input.manager.get(), &quarn::input::TEventFilterManager::releaseDialogFocus };
    // The signal's first argument is the reported state: true after a show, false once a refresh
    // finds the stack empty.
    QSignalSpy m_visible { m_stack.get(), &TDialogStackController::dialogVisible };
};

TEST_F(DialogStackTest, CreatedItemsLieInTheShieldsPlaceholderAndKnowTheirController)
{
    const auto dialog = makeDialog();
    QQuickItem* shield = dialog->getShieldItem();
    ASSERT_NE(shield, nullptr);
    // The shield hangs visually under the root item, but its QObject parent is the dialog, so the
    // dialog's destruction also deletes it. The same split holds for the item inside the
    // placeholder.
    EXPECT_EQ(shield->parentItem(), &m_root);
    EXPECT_EQ(shield->parent(), dialog.get());
    // A new shield is visible while the item is not, so code that creates items ahead of time gets
    // a shield in view before show() is called.
    EXPECT_TRUE(shield->isVisible());
    QQuickItem* item = dialog->getQmlItem();
    EXPECT_EQ(item->parentItem()->objectName(), "placeholder");
    EXPECT_EQ(item->parent(), dialog.get());
    EXPECT_EQ(item->property("controller").value<QObject*>(), dialog.get());
    EXPECT_FALSE(item->isVisible());

    // A second creation keeps the items.
    dialog->createQmlItem();
    EXPECT_EQ(dialog->getQmlItem(), item);
    EXPECT_EQ(dialog->getShieldItem(), shield);
}

TEST_F(DialogStackTest, DocumentThatDoesNotLoadThrows)
{
    TCountingDialog dialog(QUrl::fromLocalFile(m_dir.filePath("Missing.qml")), &m_engine, &m_root);
    // The failed load must leave the item pointer null, so that later checks for an existing item
    // do not take the dialog as created.
    EXPECT_THROW(dialog.createQmlItem(), std::runtime_error);
    EXPECT_EQ(dialog.getQmlItem(), nullptr);
}

TEST_F(DialogStackTest, TheLastShownDialogIsTheOnlyOneVisible)
{
    const auto a = makeDialog();
    const auto b = makeDialog();
    const auto c = makeDialog();
    a->show();
    b->show();
    c->show();
    // The count is saved because showing a again must not run c's hook, although c is the top
    // dialog until a moves over it.
    const int cBecameTop = c->becameTop;
    a->show();

    // Showing a dialog that is already stacked moves it instead of adding it twice: [a, b, c]
    // becomes [b, c, a].
    EXPECT_EQ(m_stack->getDialogs(), (std::vector<TDialogControllerBase*> { b.get(), c.get(), a.get() }));
    expectOnlyVisible(a.get(), { a.get(), b.get(), c.get() });
    EXPECT_EQ(c->becameTop, cBecameTop);
    // One call came from the first show and one from the return to the top.
    EXPECT_EQ(a->becameTop, 2);
    EXPECT_TRUE(a->isShown() && b->isShown() && c->isShown());
    EXPECT_TRUE(m_input.manager->dialogHasFocus);
    // Focus is requested once per show, four in total, even though the manager already has a
    // dialog in focus from the second show on.
    EXPECT_EQ(m_requested.count(), 4);
    EXPECT_EQ(m_released.count(), 0);
    ASSERT_EQ(m_visible.count(), 4);
    EXPECT_TRUE(m_visible.last().at(0).toBool());
}

// A dialog that comes while the player has a context menu open waits for his pick: the shown dialog stays in view,
// the new one's shield does not cover it, and the new one shows once the menu has closed.
TEST_F(DialogStackTest, ADialogShownWhileAContextMenuIsOpenWaitsUntilTheMenuCloses)
{
    const auto shown = makeDialog();
    const auto coming = makeDialog();
    shown->show();
    m_input.manager->contextMenuOpen = true;
    coming->show();
    // The new dialog takes its place on the stack at once; just its visibility is held back.
    EXPECT_EQ(m_stack->getDialogs().back(), coming.get());
    expectOnlyVisible(shown.get(), { shown.get(), coming.get() });
    // The wait runs the event loop, so a delayed refresh gets the chance to uncover the new dialog
    // too early. The state has to be the same afterwards.
    QTest::qWait(200);
    expectOnlyVisible(shown.get(), { shown.get(), coming.get() });

    m_input.manager->contextMenuOpen = false;
    EXPECT_TRUE(quarn::testsupport::waitUntil([&] { return coming->getQmlItem()->isVisible(); }, 2000));
    expectOnlyVisible(coming.get(), { shown.get(), coming.get() });
}

TEST_F(DialogStackTest, OnlyATopDialogThatAllowsItLetsThePlayerLeaveTheGame)
{
    // The permission follows the top dialog and not the stack as a whole: notice allows it,
    // question on top withdraws it, hiding question restores it, and an empty stack ends it.
    const auto notice = makeDialog();
    notice->setLeavingGameAllowed(true);
    const auto question = makeDialog();
    notice->show();
    EXPECT_TRUE(m_input.manager->leavingGameAllowedInDialog);
    question->show();
    EXPECT_FALSE(m_input.manager->leavingGameAllowedInDialog);
    question->hide();
    EXPECT_TRUE(m_input.manager->leavingGameAllowedInDialog);
    notice->hide();
    EXPECT_FALSE(m_input.manager->leavingGameAllowedInDialog);
}

TEST_F(DialogStackTest, HidingTheTopUncoversTheOneBelowAndTheLastReleasesTheFocus)
{
    const auto a = makeDialog();
    const auto b = makeDialog();
    a->show();
    b->show();

    b->hide();
    expectOnlyVisible(a.get(), { a.get(), b.get() });
    // The second call comes from being uncovered, not from another show().
    EXPECT_EQ(a->becameTop, 2);
    EXPECT_FALSE(b->isShown());
    // Focus stays with the dialogs as long as one is left on the stack; it is released when a, the
    // last one, is hidden below.
    EXPECT_EQ(m_released.count(), 0);

    a->hide();
    EXPECT_TRUE(m_stack->isEmpty());
    EXPECT_FALSE(a->getShieldItem()->isVisible());
    EXPECT_FALSE(m_input.manager->dialogHasFocus);
    EXPECT_EQ(m_released.count(), 1);
    EXPECT_FALSE(m_visible.last().at(0).toBool());

    // Hidden dialogs keep their items; showing brings them back.
    b->show();
    expectOnlyVisible(b.get(), { a.get(), b.get() });
}

TEST_F(DialogStackTest, HidingOrClosingADialogThatIsNotOnTheStackStillRefreshes)
{
    const auto dialog = makeDialog();
    QSignalSpy closed(dialog.get(), &TDialogControllerBase::dialogClosed);

    dialog->hide();
    // The stack was empty before and after, yet hide() still refreshes it, and an empty refresh
    // releases the focus. The close() below adds the second release and the second visibility
    // report.
    EXPECT_EQ(m_released.count(), 1);
    dialog->close();
    EXPECT_EQ(m_released.count(), 2);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_visible.count(), 2);
}

TEST_F(DialogStackTest, CloseTakesTheItemsOutAtOnceAndDeletesThemLater)
{
    const auto dialog = makeDialog();
    dialog->show();
    // QPointer turns null when its object is deleted, which lets the test tell an item that was
    // merely taken out from one that is gone.
    const QPointer<QQuickItem> item = dialog->getQmlItem();
    const QPointer<QQuickItem> shield = dialog->getShieldItem();
    QSignalSpy closed(dialog.get(), &TDialogControllerBase::dialogClosed);

    dialog->close();
    EXPECT_EQ(dialog->getQmlItem(), nullptr);
    EXPECT_EQ(dialog->getShieldItem(), nullptr);
    EXPECT_FALSE(dialog->isShown());
    EXPECT_EQ(closed.count(), 1);
    ASSERT_TRUE(shield);
    // Without a parent item the shield is out of the scene at once. The deletion itself is
    // deferred, so an item whose own handler led to close() is not destroyed while that handler
    // runs.
    EXPECT_EQ(shield->parentItem(), nullptr);
    EXPECT_FALSE(item->isVisible());
    runDeferredDeletes();
    EXPECT_FALSE(item);
    EXPECT_FALSE(shield);
}

TEST_F(DialogStackTest, DestroyingWithoutItemsDoesNothingButCloseStillReports)
{
    const auto dialog = makeDialog(false);
    QSignalSpy closed(dialog.get(), &TDialogControllerBase::dialogClosed);
    dialog->destroyQmlItem();
    EXPECT_EQ(m_visible.count(), 0);
    EXPECT_EQ(closed.count(), 0);

    // With no items to take down, close() emits dialogClosed but causes no refresh, unlike the
    // close of a hidden dialog that has items.
    dialog->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_visible.count(), 0);
}

TEST_F(DialogStackTest, WithoutTheStackShowMakesTheItemsVisible)
{
    TDialogStackController::instance().reset();
    const auto dialog = makeDialog();
    // The shield is visible from its creation, so it is hidden first; otherwise the check after
    // show() would pass without show() doing anything.
    dialog->getShieldItem()->setVisible(false);

    dialog->show();
    EXPECT_TRUE(dialog->getShieldItem()->isVisible());
    EXPECT_TRUE(dialog->getQmlItem()->isVisible());
    EXPECT_EQ(dialog->becameTop, 1);
    // isShown() stays false although the item is visible, because no stack has the dialog listed.
    EXPECT_FALSE(dialog->isShown());

    dialog->hide();
    EXPECT_FALSE(dialog->getShieldItem()->isVisible());
    EXPECT_FALSE(dialog->getQmlItem()->isVisible());
    EXPECT_EQ(m_visible.count(), 0);
}

// A dialog shown before its items exist has nothing for destroyQmlItem to take down; it must
// still leave the stack when it is destroyed, or the stack would keep a dangling pointer.
TEST_F(DialogStackTest, DestroyedDialogLeavesTheStackEvenWithoutItems)
{
    const auto below = makeDialog();
    below->show();
    auto itemless = makeDialog(false);
    itemless->show();
    // Makes sure the dialog without items really got onto the stack; if it had not, the checks
    // after its destruction would prove nothing.
    ASSERT_EQ(m_stack->getDialogs().size(), 2u);

    itemless.reset();
    EXPECT_EQ(m_stack->getDialogs(), std::vector<TDialogControllerBase*> { below.get() });
    expectOnlyVisible(below.get(), { below.get() });
    // Removing the destroyed dialog refreshes the stack, so the one below gets its hook again.
    EXPECT_EQ(below->becameTop, 2);
}

// The top dialog's hook runs in the middle of the stack's walk; a dialog it shows must end up
// as the only visible one instead of being covered again by the rest of that walk.
TEST_F(DialogStackTest, DialogShownByTheTopDialogsHookStaysOnTop)
{
    const auto first = makeDialog();
    const auto second = makeDialog();
    first->showWhenOnTop = second.get();

    // This single call nests: first reaches the top, its hook shows second, and that inner show
    // has to decide the final visibility.
    first->show();
    EXPECT_EQ(m_stack->getDialogs(), (std::vector<TDialogControllerBase*> { first.get(), second.get() }));
    expectOnlyVisible(second.get(), { first.get(), second.get() });
    EXPECT_TRUE(m_visible.last().at(0).toBool());
}

TEST_F(DialogStackTest, ShieldDarkensOnlyWhenAskedAndKeepsTheChoiceForNewShields)
{
    const auto dialog = makeDialog(false);
    dialog->setMouseShieldVisible(true); // no shield yet: no effect
    dialog->createQmlItem();
    // The earlier call is not remembered either: a choice made without a shield is lost, and the
    // new shield starts undarkened.
    EXPECT_FALSE(dialog->getShieldItem()->property("mouseShieldVisible").toBool());

    dialog->setMouseShieldVisible(true);
    EXPECT_TRUE(dialog->getShieldItem()->property("mouseShieldVisible").toBool());
    dialog->close();
    dialog->createQmlItem();
    // This choice was made while a shield existed, so it survives close() and is applied to the
    // replacement.
    EXPECT_TRUE(dialog->getShieldItem()->property("mouseShieldVisible").toBool());
}

TEST(DialogStackInstance, IsEmptyUntilTheGameClientSetsIt)
{
    EXPECT_EQ(TDialogStackController::instance(), nullptr);
    // A stack can be built and asked whether it is empty without an input manager.
    const auto stack = std::make_shared<TDialogStackController>(nullptr);
    TDialogStackController::instance() = stack;
    EXPECT_EQ(TDialogStackController::instance(), stack);
    EXPECT_TRUE(stack->isEmpty());
    TDialogStackController::instance().reset();
}

} // namespace

TEST_F(DialogStackTest, EveryShowPlaysTheDialogSound)
{
    const auto service = quarn::qmlcomponents::getSoundHelperServiceInstance();
    std::vector<uint16_t> sounds;
    // The service is shared and the lambda holds a reference to the local vector, so the
    // connection must be cut before the vector goes out of scope. No context object is given that
    // would end it automatically.
    const QMetaObject::Connection connection = QObject::connect(service.get(),
        &quarn::qmlcomponents::TSoundHelperService::publishGameAction,
        [&sounds](std::shared_ptr<quarn::input::IGameAction> action) {
            const auto trigger = std::dynamic_pointer_cast<quarn::sound::TGameActionSoundTrigger>(action);
            ASSERT_NE(trigger, nullptr);
            // std::get throws if the trigger holds another kind of sound, so this also checks that
            // the dialog sound is a numeric one.
            sounds.push_back(std::get<quarn::sound::TNumericSound>(trigger->getSoundTriggerData()).numericSoundEffectId);
        });
    const auto dialog = makeDialog();

    dialog->show();
    dialog->show(); // already on top: the sound plays again
    dialog->hide();
    QObject::disconnect(connection);

    // Two shows give two entries with the same id, and hide() adds none.
    EXPECT_EQ(sounds, (std::vector<uint16_t> { 2785, 2785 }));
}
