// The tournament dialog with its real QML on real tournament, store and player storages: which tab an opening shows
// and what it asks for, the rebuild on a second opening, the one move to the leaderboard when a running tournament
// is reported, where the server's tournament messages go, and the balances in the frame.
#include "gamewindow/tournament/TTournamentDialogController.h"

#include "client/QmlModuleRegistration.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TDialogStackController.h"
#include "gamewindow/tournament/TTournamentInformationPageController.h"
#include "gamewindow/tournament/TTournamentLeaderboardPageController.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionHighlightTournamentButton.h"
#include "input/TGameActionOpenNewsDialogWithCategory.h"
#include "input/TGameActionOpenTournamentDialog.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "store/TStoreStorage.h"
#include "support/TFakeClockService.h"
#include "support/TIdTranslator.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentLeaderboardStorage.h"
#include "tournament/TTournamentLeaderboardWidgetStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include "../DialogTestSupport.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace quarn::gamewindow::tests {
namespace {

namespace pp = protobuf::protocol;
using ETournamentDialogTab = TTournamentDialogController::DialogTab;

// Offers just the storages the dialog reads, as public members the tests write to. The getters
// return those same objects, so a change to a storage reaches the dialog through the storage's own
// signals.
class TTournamentDialogTestSession : public game::IGameSession {
public:
    std::shared_ptr<game::TPlayerData> getPlayerData() const override { return player; }
    std::shared_ptr<store::TStoreStorage> getStoreStorage() const override { return store; }
    std::shared_ptr<tournament::TTournamentInformationStorage> getTournamentInformationStorage() const override
    {
        return information;
    }
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> getTournamentLeaderboardStorage() const override
    {
        return leaderboard;
    }
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> getTournamentProtocolMessageHandler() const override
    {
        return handler;
    }

    std::shared_ptr<game::TPlayerData> player = std::make_shared<game::TPlayerData>();
    std::shared_ptr<store::TStoreStorage> store = std::make_shared<store::TStoreStorage>();
    std::shared_ptr<::shared::IClockService> getClockService() const override { return clock; }

    // One clock serves the whole session: advancing it also moves the remaining phase time of the
    // information storage. It has to stay declared above information, which takes it while being
    // initialised.
    std::shared_ptr<testsupport::TFakeClockService> clock = std::make_shared<testsupport::TFakeClockService>();
    std::shared_ptr<tournament::TTournamentInformationStorage> information
        = std::make_shared<tournament::TTournamentInformationStorage>(clock);
    std::shared_ptr<tournament::TTournamentLeaderboardStorage> leaderboard
        = std::make_shared<tournament::TTournamentLeaderboardStorage>();
    std::shared_ptr<tournament::TTournamentProtocolMessageHandler> handler
        = std::make_shared<tournament::TTournamentProtocolMessageHandler>(
            information, leaderboard, std::make_shared<tournament::TTournamentLeaderboardWidgetStorage>());
};

// A published game action as text: its type and what it carries.
QString tournamentDialogActionText(const std::shared_ptr<input::IGameAction>& action)
{
    // The text lets a test compare a whole sequence of actions as one list of strings, order
    // included. An action of one of the four types below gets its content appended.
    if (const auto balance = std::dynamic_pointer_cast<input::TGameActionRequestResourceBalance>(action))
        return QStringLiteral("%1 %2").arg(action->getType()).arg(balance->getResourceKind());
    if (const auto highlight = std::dynamic_pointer_cast<input::TGameActionHighlightTournamentButton>(action))
        return QStringLiteral("%1 %2").arg(action->getType()).arg(highlight->getHighlight());
    if (const auto news = std::dynamic_pointer_cast<input::TGameActionOpenNewsDialogWithCategory>(action))
        return QStringLiteral("%1 %2").arg(action->getType()).arg(news->getCategory());
    // Text and colour go into one arg() call, which replaces both placeholders in a single pass; a
    // percent sign followed by a digit in the text is therefore not filled in by the colour. The
    // colour is written with its alpha first, as in #ff1872c3.
    if (const auto text = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(action))
        return QStringLiteral("%1 [%2] %3")
            .arg(action->getType())
            .arg(text->getText(), text->getColour().name(QColor::HexArgb));
    // Other actions are compared by type alone. If a test has to check what such an action
    // carries, it needs its own branch above.
    return QString::number(action->getType());
}

// Puts a dialog on a live session and records what leaves it: the published actions, the
// information requests as a count and the leaderboard requests by their kind. Tests clear these
// records before the step they look at, since opening the dialog fills them too.
class TournamentDialog : public ::testing::Test {
protected:
    TournamentDialog()
    {
        client::registerQmlComponentTypes();
        window.resize(900, 700);
        QObject::connect(&engine, &QQmlEngine::warnings, [this](const QList<QQmlError>& errors) {
            for (const QQmlError& error : errors)
                qmlWarnings << error.toString();
        });
        // The dialog stack is global to the process, so each test gets a new one and starts
        // without dialogs left on it by an earlier test.
        TDialogStackController::instance() = std::make_shared<TDialogStackController>(nullptr);
        QObject::connect(dialog.get(), &TTournamentDialogController::publishGameAction,
            [this](const std::shared_ptr<input::IGameAction>& action) {
                published << tournamentDialogActionText(action);
            });
        QObject::connect(session->handler.get(),
            &tournament::TTournamentProtocolMessageHandler::sendTournamentInformation,
            [this](const pp::GameclientMessageTournamentInformation&) { ++informationRequests; });
        QObject::connect(session->handler.get(),
            &tournament::TTournamentProtocolMessageHandler::sendTournamentLeaderboard,
            [this](const pp::GameclientMessageTournamentLeaderboard& message) {
                leaderboardRequests << QString::number(message.request());
            });
        dialog->setGameSession(session);
    }
    ~TournamentDialog() override
    {
        // The order matters: the dialog goes first, while the stack still exists, then the stack.
        // Without the explicit reset the dialog would live on until the members are destroyed,
        // which happens after this body, when the stack is already gone.
        dialog.reset();
        TDialogStackController::instance().reset();
    }

    void open(int32_t target)
    {
        // Opens the dialog by the action the rest of the client would send, so the choice of the
        // tab from the target number is part of what is tested.
        dialog->handleGameAction(std::make_shared<input::TGameActionOpenTournamentDialog>(target));
    }

    void reportPhase(tournament::ETournamentPhase phase, uint64_t remainingSeconds)
    {
        tournament::TTournamentInfoPhaseData data;
        data.currentTournamentPhase = phase;
        data.remainingPhaseSeconds = remainingSeconds;
        // Goes through the storage, as a report of the server would, so the dialog learns of it by
        // signal and not by a direct call.
        session->information->setPhaseData(data);
    }

    void showTournamentMessage(const std::string& text)
    {
        pp::GameserverMessageMessage message;
        // The mode marks the text as one for the tournament dialog. It is given to the handler of
        // the fixture's session, even in a test that has taken that session away from the dialog.
        message.set_mode(pp::CHATMESSAGE_MODE_TOURNAMENT_DIALOG);
        message.set_text(text);
        session->handler->handleMessageMessage(message);
    }

    QQuickItem* loadedPage() const
    {
        // Without an open dialog there is no item to search, so the result is null, just as when
        // the loader has nothing loaded.
        if (!dialog->getQmlItem())
            return nullptr;
        const auto loaders = dialogtest::findItems(dialog->getQmlItem(), "tournamentPageLoader");
        return loaders.isEmpty() ? nullptr : qvariant_cast<QQuickItem*>(loaders.front()->property("item"));
    }

    // The message the tournament message box shows; empty while it is closed.
    QString boxMessage() const
    {
        const QQuickItem* item = dialog->tournamentMessageBox().getQmlItem();
        return item ? item->property("message").toString() : QString();
    }

    testsupport::TIdTranslator translator;
    QQmlEngine engine;
    QQuickWindow window;
    QStringList qmlWarnings;
    std::shared_ptr<TTournamentDialogTestSession> session = std::make_shared<TTournamentDialogTestSession>();
    // Held by pointer so that the destructor can let go of it before the dialog stack. The engine
    // and the window are declared above it because it is built on them.
    std::shared_ptr<TTournamentDialogController> dialog
        = std::make_shared<TTournamentDialogController>(
            &engine, window.contentItem(), std::make_shared<config::TClientOptions>());
    QStringList published;
    QStringList leaderboardRequests;
    int informationRequests = 0;
};

TEST_F(TournamentDialog, TheOpenActionShowsTheLeaderboardForTargetOneAndTheInformationOtherwise)
{
    // What every opening publishes, in this order, whichever tab it shows and whether or not the
    // dialog was open before.
    const QStringList openingActions { "231 0", "231 1", "231 40", "284 0" };
    // Only target 1 leads to the leaderboard; a number without a meaning of its own, such as 5,
    // falls back to the information tab. The dialog is not closed between the cases, so from the
    // second on they also cover opening it while it is shown.
    const std::tuple<int32_t, bool> cases[] = { { 0, false }, { 1, true }, { 5, false }, { 1, true } };
    for (const auto& [target, showsLeaderboard] : cases) {
        SCOPED_TRACE(target);
        // The records are emptied for each case, so the comparisons below hold for this opening
        // alone and would show a second request or a repeated action.
        published.clear();
        leaderboardRequests.clear();
        informationRequests = 0;
        open(target);
        EXPECT_TRUE(dialog->isShown());
        EXPECT_EQ(published, openingActions);
        EXPECT_EQ(dialog->dialogTab(), showsLeaderboard ? ETournamentDialogTab::Leaderboard
                                                        : ETournamentDialogTab::Information);
        // Each tab asks for its data as it is shown: the leaderboard for the first page of the server's choice.
        EXPECT_EQ(leaderboardRequests, showsLeaderboard ? QStringList { "0" } : QStringList());
        EXPECT_EQ(informationRequests, showsLeaderboard ? 0 : 1);
        QQuickItem* page = loadedPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), showsLeaderboard ? "tournamentLeaderboardPage" : "tournamentInformationPage");
        EXPECT_EQ(page->property("controller").value<QObject*>(),
            showsLeaderboard ? dialog->leaderboardController() : dialog->informationController());
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(TournamentDialog, TheInformationTabShowsTheServersTextsAsTheyWereSentAndForwardsItsActions)
{
    const auto premium = std::make_shared<game::TPremiumTimeStorage>(session->clock);
    dialog->setPremiumTimeStorage(premium);
    premium->setPremiumData(true, 0);
    EXPECT_TRUE(dialog->informationPage().isPremiumAccount());

    // Opened before any data arrives, so the texts and the button checked below prove that the
    // shown page follows the storage and does not just read it once.
    open(0);
    QQuickItem* page = loadedPage();
    ASSERT_NE(page, nullptr);
    tournament::TTournamentInfoConfigurationData configuration;
    configuration.cycleName = QStringLiteral("Ember <i>Frost</i>");
    configuration.scoringJson = QStringLiteral(R"({"a": {"title": "<u>Wolves</u>", "score": 3}})");
    session->information->setConfigurationData(configuration);
    tournament::TTournamentInfoPurchaseData purchase;
    // The buy button needs both this action and the registration phase reported below to be looked
    // at in a sensible state; the test then checks that it is visible and enabled.
    purchase.possibleTicketAction
        = tournament::ETournamentPossibleTicketAction::TournamentPossibleTicketActionCanBuyAndConfigureTicket;
    purchase.hasRegularTournamentCharacter = true;
    session->information->setPurchaseData(purchase);
    // 90 seconds remain now. Moving the clock on by 30 seconds leaves 60, which the page has to
    // show as 00:01:00.
    reportPhase(tournament::ETournamentPhase::TournamentPhaseRegistration, 90);

    // Styled text whose markup is the page's own: the server's tags show as the characters they are.
    QQuickItem* cycleName = dialogtest::findItems(page, "tournamentInformationCycleName").value(0);
    ASSERT_NE(cycleName, nullptr);
    EXPECT_EQ(cycleName->property("text").toString(), "<b>Ember &lt;i&gt;Frost&lt;/i&gt;</b>");
    EXPECT_EQ(cycleName->property("textFormat").toInt(), 4); // Text.StyledText

    // The time left is asked of the controller on the page's timer.
    auto* timer = page->findChild<QObject*>("tournamentInformationPhaseTimer");
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->property("interval").toInt(), 1000);
    EXPECT_TRUE(timer->property("running").toBool());
    session->clock->advanceMilliseconds(30'000);
    // Fires the timer by hand, so the test does not wait a real second. The fake clock alone
    // changes nothing on the page; the text is read anew only when the timer triggers.
    QMetaObject::invokeMethod(timer, "triggered");
    QQuickItem* remaining = dialogtest::findItems(page, "tournamentInformationRemainingPhaseTime").value(0);
    ASSERT_NE(remaining, nullptr);
    EXPECT_TRUE(remaining->property("text").toString().contains("00:01:00"));

    QQuickItem* buy = dialogtest::findItems(page, "tournamentInformationRegularBuyButton").value(0);
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->isVisible());
    EXPECT_TRUE(buy->isEnabled());
    published.clear();
    QMetaObject::invokeMethod(buy, "clicked");
    dialog->informationPage().createTournamentCharacter();
    // The first action comes from the button in the QML, the second from the page's controller.
    // Both have to pass through the dialog to be recorded here.
    EXPECT_EQ(published, (QStringList { "249", "186" }));
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(TournamentDialog, OpeningTheOpenTabAgainRebuildsTheDialogWhileSwitchingToItDoesNothing)
{
    open(1);
    // Turns null when the first item is destroyed, which tells a real rebuild from a dialog that
    // merely kept its old content.
    QPointer<QQuickItem> first = dialog->getQmlItem();
    ASSERT_TRUE(first);
    QSignalSpy closed(dialog.get(), &TDialogControllerBase::dialogClosed);
    QSignalSpy tabChanged(dialog.get(), &TTournamentDialogController::dialogTabChanged);
    leaderboardRequests.clear();

    // Asking for the tab that is already shown is no opening: nothing closes, no tab change is
    // announced and the server is not asked again.
    dialog->requestTabSwitch(ETournamentDialogTab::Leaderboard);
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(tabChanged.count(), 0);
    EXPECT_TRUE(leaderboardRequests.isEmpty());

    dialog->showDialog(ETournamentDialogTab::Leaderboard);
    // The old item is deleted by a deferred delete, which only takes effect when its event is
    // delivered. Without this line the pointer would still be set although the rebuild worked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(closed.count(), 1);
    // Only a lower bound, as closing and opening again may pass through the state without a tab
    // and announce that as well.
    EXPECT_GE(tabChanged.count(), 1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(dialog->getQmlItem());
    EXPECT_EQ(dialog->dialogTab(), ETournamentDialogTab::Leaderboard);
    EXPECT_EQ(leaderboardRequests, QStringList { "0" });

    dialog->requestClose();
    EXPECT_EQ(dialog->dialogTab(), ETournamentDialogTab::NoTabInitialState);
    EXPECT_FALSE(dialog->getQmlItem());
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(TournamentDialog, ARunningTournamentMovesTheDialogToTheLeaderboardOncePerOpening)
{
    // Reported while the dialog is closed: nothing opens.
    reportPhase(tournament::ETournamentPhase::TournamentPhaseRunning, 600);
    EXPECT_FALSE(dialog->isShown());

    // The second round shows that the move is allowed again after closing: a flag kept for the
    // life of the dialog would pass the first round and fail the second.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        open(0);
        leaderboardRequests.clear();
        QSignalSpy closed(dialog.get(), &TDialogControllerBase::dialogClosed);
        // A report of another phase must not move the dialog. It also makes the Running report
        // below a change of phase again, as Running was the last one known before this.
        reportPhase(tournament::ETournamentPhase::TournamentPhaseRegistration, 600);
        EXPECT_NE(dialog->dialogTab(), ETournamentDialogTab::Leaderboard);
        EXPECT_EQ(closed.count(), 0);

        reportPhase(tournament::ETournamentPhase::TournamentPhaseRunning, 500);
        EXPECT_EQ(dialog->dialogTab(), ETournamentDialogTab::Leaderboard);
        // The move closes the dialog once, because it is opened anew on the leaderboard; the
        // switch of tabs further down does not close it, so the count stays at 1.
        EXPECT_EQ(closed.count(), 1);
        // The user goes back to another tab; the next report of the same opening leaves the dialog there.
        dialog->requestTabSwitch(ETournamentDialogTab::Information);
        reportPhase(tournament::ETournamentPhase::TournamentPhaseRunning, 400);
        EXPECT_NE(dialog->dialogTab(), ETournamentDialogTab::Leaderboard);
        EXPECT_EQ(closed.count(), 1);
        // One request for the move and none for the third report. The list was cleared after
        // opening, so it covers this round only.
        EXPECT_EQ(leaderboardRequests, QStringList { "0" });
        dialog->closeDialog();
    }
}

TEST_F(TournamentDialog, ATournamentMessageDuringAFightWithTheDialogClosedBecomesATextMessage)
{
    // The spaces at both ends and the tag tell the two ways apart: the text message has its ends
    // trimmed, while the box keeps every character.
    const std::string text = "  Your ticket <b>is</b> ready. ";
    // Fighting, dialog open; whether it ends as a text message and the message the box shows.
    const std::tuple<bool, bool, bool> cases[] = {
        { true, false, true },
        { true, true, false },
        { false, false, false },
        { false, true, false },
    };
    for (const auto& [fighting, dialogOpen, asTextMessage] : cases) {
        SCOPED_TRACE(testing::Message() << "fighting " << fighting << ", open " << dialogOpen);
        // The dialog decides by the player's list of states. In this test a list with 7 stands for
        // fighting and one with 1 for not fighting.
        session->player->setPlayerStates(fighting ? std::vector<int32_t> { 7 } : std::vector<int32_t> { 1 });
        // The previous case may have left the dialog open, so it is closed first and opened again
        // only where the case wants it.
        dialog->closeDialog();
        if (dialogOpen)
            open(1);
        // Has to follow the opening, which publishes actions of its own; otherwise they would
        // count as a reaction to the message.
        published.clear();
        showTournamentMessage(text);
        if (asTextMessage) {
            EXPECT_EQ(published, QStringList { "158 [Your ticket <b>is</b> ready.] #ff1872c3" });
            EXPECT_EQ(boxMessage(), QString());
        } else {
            EXPECT_TRUE(published.isEmpty());
            // Shown as plain text, as the server sent it.
            EXPECT_EQ(boxMessage(), QString::fromStdString(text));
            const QQuickItem* box = dialog->tournamentMessageBox().getQmlItem();
            ASSERT_TRUE(box);
            EXPECT_FALSE(box->property("useStyledText").toBool());
            EXPECT_TRUE(box->property("caption").toString().startsWith("tournament_message_dialog_caption "));
            // Its okay closes it.
            emit dialog->tournamentMessageBox().acceptClicked(false);
            EXPECT_EQ(boxMessage(), QString());
        }
    }
    EXPECT_TRUE(qmlWarnings.isEmpty()) << qmlWarnings.join('\n').toStdString();
}

TEST_F(TournamentDialog, ATournamentMessageWithoutASessionIsDropped)
{
    dialog->setGameSession(nullptr);
    // The message still runs through the handler of the session that was just removed. The dialog
    // must have let go of it, so neither a text message nor a box may follow.
    showTournamentMessage("Ready.");
    EXPECT_TRUE(published.isEmpty());
    EXPECT_EQ(boxMessage(), QString());
}

TEST_F(TournamentDialog, TheFrameShowsTheBalancesOfTheSessionAndFollowsTheirChanges)
{
    QSignalSpy balanceChanged(dialog.get(), &TTournamentDialogController::balanceChanged);
    session->player->setBankGold(1'500'000'000);
    session->player->setInventoryGold(1'000'000'000);
    // The two changes of gold are announced together once the event loop runs, so the count is 1
    // and not 2. The coin and voucher changes below are announced at once and need no such call.
    QCoreApplication::processEvents();
    // The sum of bank and inventory, 1'500'000'000 and 1'000'000'000. It is larger than a signed
    // 32-bit number can hold, so adding the two in an int would overflow.
    EXPECT_EQ(dialog->goldBalance(), 2'500'000'000ULL);
    EXPECT_EQ(balanceChanged.count(), 1);

    store::TStoreBalance balance;
    balance.total = 1250;
    balance.tournament = 40;
    balance.valid = true;
    session->store->setBalance(balance);
    EXPECT_EQ(dialog->quarnCoinBalance(), 1250);
    EXPECT_EQ(dialog->tournamentCoinBalance(), 40);
    EXPECT_EQ(balanceChanged.count(), 2);

    session->information->setTicketVoucherBalance(3);
    EXPECT_EQ(dialog->tournamentTicketVouchers(), 3);
    EXPECT_EQ(balanceChanged.count(), 3);

    // A coin balance beyond the range of the property stops at its end.
    balance.total = std::numeric_limits<int64_t>::max();
    session->store->setBalance(balance);
    EXPECT_EQ(dialog->quarnCoinBalance(), std::numeric_limits<int>::max());

    dialog->setGameSession(nullptr);
    EXPECT_EQ(dialog->goldBalance(), 0ULL);
    EXPECT_EQ(dialog->quarnCoinBalance(), 0);
    EXPECT_EQ(dialog->tournamentCoinBalance(), 0);
    EXPECT_EQ(dialog->tournamentTicketVouchers(), 0);
    // Taken after the session was removed, as the fall to zero may be announced too. Only what the
    // old storage causes from here on is of interest.
    const int before = balanceChanged.count();
    session->information->setTicketVoucherBalance(5);
    EXPECT_EQ(balanceChanged.count(), before);
}

TEST_F(TournamentDialog, ANewSessionClosesTheDialogAndTheNewsButtonOpensTheTournamentNews)
{
    open(1);
    QSignalSpy closed(dialog.get(), &TDialogControllerBase::dialogClosed);
    // The dialog is open at this moment. Its content belongs to the old session, so it closes
    // instead of carrying on with the new one, and the tab goes back to the initial state.
    dialog->setGameSession(std::make_shared<TTournamentDialogTestSession>());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dialog->isShown());
    EXPECT_EQ(dialog->dialogTab(), ETournamentDialogTab::NoTabInitialState);

    published.clear();
    // Called with the dialog closed, so the button's action depends on neither a shown page nor a
    // tab. It carries category 2.
    dialog->onOpenNewsButtonClicked();
    EXPECT_EQ(published, QStringList { "227 2" });
}

} // namespace
} // namespace quarn::gamewindow::tests
