// The prey dialog with its real QML: opening on either tab, the refusals, the balances asked at each opening, the
// server's notices and the boxes a new session closes; and the sidebar widget's rows and clicks.
#include "gamewindow/prey/TPreyDialogController.h"
#include "gamewindow/prey/TPreyHuntingTasksPageController.h"
#include "gamewindow/prey/TPreyPreyPageController.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/prey/TPreyWidgetController.h"
#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"
#include "input/TGameActionOpenPreyDialog.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "input/TGameActionSetStatusLine.h"

#include "../DialogTestSupport.h"
#include "../sidebarbase/SidebarTestSupport.h"
#include "PreyControllerTestSupport.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

namespace quarn::gamewindow::preytests {
namespace {

using prey::EPreyBonusType;

// Starts from a state in which the dialog may open: flag 4 is set and all three prey slots have a
// state. Tests that expect a refusal take one of these conditions away. Recording starts before
// the session is handed over, so actions published by that step are caught too.
class PreyDialog : public PreyControllerFixture {
protected:
    PreyDialog()
    {
        record(&dialog);
        session->playerData->setBasicDataFlag4(true);
        for (uint8_t slot = 0; slot < 3; ++slot)
            session->preyStorage->setInactive(slot);
        dialog.setGameSession(session);
    }

    // Gives null both when the dialog is closed or has no loader and when the loader holds no
    // item, so tests assert on it before reading the page's name.
    QQuickItem* loadedPage() const
    {
        const auto loaders = dialogtest::findItems(dialog.getQmlItem(), "preyPageLoader");
        return loaders.isEmpty() ? nullptr : qvariant_cast<QQuickItem*>(loaders.front()->property("item"));
    }
    void open(int page) { dialog.handleGameAction(std::make_shared<input::TGameActionOpenPreyDialog>(page)); }
    // Keeps the order of publishing and skips other kinds of action, so a test can compare the
    // whole sequence.
    std::vector<int32_t> requestedBalances() const
    {
        std::vector<int32_t> balances;
        for (const auto& action : published)
            if (const auto request = std::dynamic_pointer_cast<input::TGameActionRequestResourceBalance>(action))
                balances.push_back(request->getResourceKind());
        return balances;
    }

    // Being a member of the derived class, the dialog is destroyed before the engine and the
    // window it was given.
    TPreyDialogController dialog { nullptr, &engine, window.contentItem() };
};

TEST_F(PreyDialog, TheOpenActionChoosesTheTabAndEachOpeningAsksForTheBalances)
{
    const std::tuple<int, TPreyDialogController::EDialogTab, QString> cases[] = {
        { 0, TPreyDialogController::PreyCreatures, "preyPreyPage" },
        { 1, TPreyDialogController::HuntingTasks, "preyHuntingTasksPage" },
    };
    for (const auto& [page, tab, pageName] : cases) {
        open(page);
        EXPECT_EQ(dialog.activeTab(), tab);
        ASSERT_TRUE(loadedPage()) << pageName.toStdString();
        EXPECT_EQ(loadedPage()->objectName(), pageName);
    }
    // Two openings ask for four balances each. The dialog was still open at the second one, so a
    // switch of tab through the open action asks again as well.
    EXPECT_EQ(requestedBalances(), (std::vector<int32_t> { 0, 1, 10, 50, 0, 1, 10, 50 }));

    // Without the clear, the eight requests above would hide whether page 2 publishes anything.
    published.clear();
    open(2);
    EXPECT_TRUE(published.empty());
    EXPECT_EQ(dialog.activeTab(), TPreyDialogController::HuntingTasks) << "value 2 opens nothing";

    QSignalSpy tabChanged(&dialog, &TPreyDialogController::activeTabChanged);
    dialog.requestTabSwitch(TPreyDialogController::HuntingTasks);
    EXPECT_EQ(tabChanged.count(), 0) << "the active tab again";
    dialog.requestTabSwitch(TPreyDialogController::PreyCreatures);
    ASSERT_TRUE(loadedPage());
    EXPECT_EQ(loadedPage()->objectName(), "preyPreyPage");
    // Runs events still queued from the tab switch before the views are counted, one for each of
    // the three prey slots.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogtest::findItems(loadedPage(), "singlePreyView").size(), 3);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(PreyDialog, OffTheMainLandTheInformationBoxShowsAndNothingOpens)
{
    // The session was handed over with the flag set, so the refusal shows that the dialog goes by
    // the flag's present value, not by the one it had at that time.
    session->playerData->setBasicDataFlag4(false);
    open(0);
    EXPECT_FALSE(dialog.getQmlItem());
    EXPECT_TRUE(messageOf(dialog.mainLandDialog()).startsWith("prey_need_to_reach_main_text"));
    EXPECT_TRUE(published.empty());
}

TEST_F(PreyDialog, IncompleteSlotsGiveTheStatusLine)
{
    // Only slot 0 gets a state here; slots 1 and 2 stay unset, which is enough to refuse the
    // opening.
    auto fresh = std::make_shared<TPreyTestSession>();
    fresh->playerData->setBasicDataFlag4(true);
    fresh->preyStorage->setInactive(0);
    dialog.setGameSession(fresh);
    published.clear();
    open(0);
    EXPECT_FALSE(dialog.getQmlItem());
    // The single entry also proves that a refused opening asks for no balances. It is an ASSERT
    // because the next line reads `published[0]`.
    ASSERT_EQ(publishedTypes(), std::vector<int32_t> { 99 });
    const auto status = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(published[0]);
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->getText().startsWith("prey_information_not_available"));
    EXPECT_EQ(status->getColour(), QColor(240, 240, 240, 255));
}

TEST_F(PreyDialog, AServerMessageShowsEscapedEvenWhileClosed)
{
    // The dialog was never opened in this test, so the handler must have been connected when the
    // session was set. The expected text has its markup characters turned into entities, so the
    // tags show as plain text.
    emit session->handler->requestShowMessageDialog("<b>Quillhogs</b> & friends");
    EXPECT_FALSE(dialog.getQmlItem());
    ASSERT_TRUE(dialog.serverMessageDialog().getQmlItem());
    EXPECT_EQ(messageOf(dialog.serverMessageDialog()), "&lt;b&gt;Quillhogs&lt;/b&gt; &amp; friends");
    EXPECT_TRUE(dialog.serverMessageDialog().getQmlItem()->property("caption").toString().startsWith("info"));
}

TEST_F(PreyDialog, ANewSessionClosesTheDialogAndEveryBox)
{
    open(1);
    // With 600 left until the free list reroll, `rerollRaces()` asks for confirmation first. That
    // gives the test a second open box besides the server's message.
    session->taskStorage->setTimeUntilFreeListReroll(0, 600);
    static_cast<TSinglePreyHuntingTaskController*>(dialog.huntingTasksPage().getSlots().at(0))->rerollRaces();
    emit session->handler->requestShowMessageDialog("Your prey escaped.");
    ASSERT_TRUE(dialog.huntingTasksPage().confirmationDialog().getQmlItem());

    dialog.setGameSession(std::make_shared<TPreyTestSession>());
    EXPECT_FALSE(dialog.getQmlItem());
    EXPECT_EQ(dialog.activeTab(), TPreyDialogController::NoTabInitialState);
    EXPECT_FALSE(dialog.serverMessageDialog().getQmlItem());
    EXPECT_FALSE(dialog.huntingTasksPage().confirmationDialog().getQmlItem());

    // The fixture still owns the old session, so its handler is alive and can emit. The box
    // staying closed therefore shows a cut connection, not a destroyed sender.
    emit session->handler->requestShowMessageDialog("From the old session");
    EXPECT_FALSE(dialog.serverMessageDialog().getQmlItem()) << "the old handler is no longer heard";
}

TEST_F(PreyDialog, TheCloseButtonAnnouncesTheCloseOnce)
{
    open(0);
    // Created after the opening, so it counts only what the close button causes.
    QSignalSpy closed(&dialog, &TDialogControllerBase::dialogClosed);
    dialog.closeButtonClicked();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dialog.getQmlItem());
    EXPECT_FALSE(dialog.preyPage().isAdvancingFreeListRerolls());
}

TEST_F(PreyDialog, TheBalancesFollowTheSession)
{
    QSignalSpy wildcards(&dialog, &TPreyDialogController::preyWildcardAmountChanged);
    session->preyStorage->setPreyWildcardAmount(7);
    session->taskStorage->setPreyHuntingTaskTokensAmount(40);
    // Still one after both setters: the change of the task tokens does not announce the wildcards.
    EXPECT_EQ(wildcards.count(), 1);
    EXPECT_EQ(dialog.preyWildcards(), 7);
    EXPECT_EQ(dialog.preyHuntingTaskTokens(), 40);
    // Without a session both balances fall back to 0 and do not keep the last values, 7 and 40.
    dialog.setGameSession(nullptr);
    EXPECT_EQ(dialog.preyWildcards(), 0);
    EXPECT_EQ(dialog.preyHuntingTaskTokens(), 0);
}

class PreyWidget : public PreyControllerFixture {
protected:
    PreyWidget() { record(&widget); }

    TPreyWidgetController widget { nullptr, &engine, sidebartest::sidebarWidgetUrl };
};

TEST_F(PreyWidget, ASessionChangeEmptiesTheListsBeforeTheOldRowsGo)
{
    // No slot was given a state in this fixture, yet each list has three rows: the rows do not
    // depend on filled slots.
    widget.setGameSession(session);
    ASSERT_EQ(widget.preyList().size(), 3);
    ASSERT_EQ(widget.preyHuntingTaskList().size(), 3);
    // A QPointer turns null when its object is destroyed, which lets the checks below tell when
    // the old rows go.
    QPointer<QObject> oldRow = widget.preyList().front();
    QPointer<QObject> oldTask = widget.preyHuntingTaskList().front();
    QList<int> preySizes;
    QList<int> taskSizes;
    // Context object for both lambdas. It is declared after the lists they write to, so it is
    // destroyed first and disconnects them; the widget outlives this function and could otherwise
    // call them with dangling references.
    QObject listening;
    QObject::connect(&widget, &TPreyWidgetController::preyListChanged, &listening, [&] {
        preySizes << widget.preyList().size();
        if (preySizes.size() == 1) {
            EXPECT_TRUE(oldRow) << "announced before the old rows go";
        }
    });
    QObject::connect(&widget, &TPreyWidgetController::preyHuntingTaskListChanged, &listening, [&] {
        taskSizes << widget.preyHuntingTaskList().size();
        if (taskSizes.size() == 1) {
            EXPECT_TRUE(oldTask);
        }
    });
    widget.setGameSession(std::make_shared<TPreyTestSession>());
    // One change of session announces each list twice: first empty, with the old rows still alive,
    // then with the three new rows. Listeners can so let go of the old rows before they are
    // destroyed.
    EXPECT_EQ(preySizes, (QList<int> { 0, 3 }));
    EXPECT_EQ(taskSizes, (QList<int> { 0, 3 }));
    // The row is gone as soon as `setGameSession()` returns; the test runs no event loop in
    // between.
    EXPECT_FALSE(oldRow);

    widget.setGameSession(nullptr);
    EXPECT_TRUE(widget.preyList().isEmpty());
    EXPECT_TRUE(widget.preyHuntingTaskList().isEmpty());
    EXPECT_FALSE(widget.bonusRerollpossible());
    EXPECT_FALSE(widget.lockPreyPossible());
}

TEST_F(PreyWidget, ThePriceFlagsFollowTheStorageAndTheRowsOpenTheirTabs)
{
    // Set before the widget gets the session, so the widget has to read the price on its own and
    // not wait for a change signal.
    session->preyStorage->setBonusRerollPrice(3);
    widget.setGameSession(session);
    EXPECT_FALSE(widget.bonusRerollpossible());
    QSignalSpy possible(&widget, &TPreyWidgetController::bonusRerollPossibleChanged);
    // An amount equal to the price is enough: 3 wildcards for a price of 3 turn the flag on, with
    // one signal.
    session->preyStorage->setPreyWildcardAmount(3);
    EXPECT_EQ(possible.count(), 1);
    EXPECT_TRUE(widget.bonusRerollpossible());

    widget.requestOpenPreyDialog();
    widget.requestOpenPreyHuntingTasksDialog();
    // Both clicks publish the same type, so only the page tells them apart: 0 for the prey tab, 1
    // for the hunting tasks. This check also makes the static casts below valid.
    ASSERT_EQ(publishedTypes(), (std::vector<int32_t> { 82, 82 }));
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionOpenPreyDialog>(published[0])->getPage(), 0);
    EXPECT_EQ(std::static_pointer_cast<input::TGameActionOpenPreyDialog>(published[1])->getPage(), 1);
}

TEST_F(PreyWidget, ItsDocumentShowsTheSlotsAndTasksWithoutWarnings)
{
    // A second widget without the URL argument, so it loads its default document instead of the
    // one the fixture's widget was given. It shares the fixture's engine, so its QML warnings land
    // in `warnings`.
    TPreyWidgetController shown { nullptr, &engine };
    ASSERT_TRUE(shown.widgetQuickItem());
    session->preyStorage->setActive(0, EPreyBonusType::DAMAGE_BOOST, 15, 3, { "Quillhog", nullptr });
    session->preyStorage->setAutomaticExtendType(0, prey::EPreyAutomaticExtendType::LOCK_PREY);
    prey::TPreyHuntingTaskRaceInfo race;
    race.raceId = 11;
    race.name = "Bristleback";
    // Slot 2 is filled and slots 0 and 1 are left alone, so the checks below also show that a
    // task's row index is its slot number.
    session->taskStorage->setTaskActive(2, race, false, 40, 10, 2, false);
    shown.setGameSession(session);
    const auto names = dialogtest::findItems(shown.widgetQuickItem(), "preyWidgetMonsterName");
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names[0]->property("text").toString(), "Quillhog");
    EXPECT_TRUE(names[1]->property("text").toString().startsWith("prey_inactive"));
    const auto tasks = dialogtest::findItems(shown.widgetQuickItem(), "preyWidgetHuntingTaskText");
    ASSERT_EQ(tasks.size(), 3);
    EXPECT_EQ(tasks[2]->property("text").toString(), "Bristleback");
    EXPECT_TRUE(tasks[0]->property("text").toString().startsWith("preyhuntingtask_exhausted_caption"));
    // Taking the session away must remove the rows from the document at once. The warnings are
    // checked last so that those raised while rows disappear count too.
    shown.setGameSession(nullptr);
    EXPECT_TRUE(dialogtest::findItems(shown.widgetQuickItem(), "preyWidgetMonsterName").isEmpty());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

} // namespace
} // namespace quarn::gamewindow::preytests
