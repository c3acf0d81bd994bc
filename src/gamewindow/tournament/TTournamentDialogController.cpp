/*
 * Runs the tournament dialog: opens and closes its window, moves between its three pages and
 * forwards their game actions. Every tab change goes through switchToTab, which keeps m_dialogTab
 * equal to the page really shown, with NoTabInitialState meaning that the dialog is closed.
 * Opening starts with a full close, then asks for balances, builds the item, shows the page and
 * listens for phase data. The first data of a running tournament reopens the dialog on the
 * leaderboard once per opening. Balances are read from the session on demand, and server messages
 * go to a box or, in a fight, to the game window.
 */
#include "gamewindow/tournament/TTournamentDialogController.h"

#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/tournament/TTournamentCharacterPageController.h"
#include "gamewindow/tournament/TTournamentInformationPageController.h"
#include "gamewindow/tournament/TTournamentLeaderboardPageController.h"
#include "input/TGameActionAddTextMessage.h"
#include "input/TGameActionHighlightTournamentButton.h"
#include "input/TGameActionOpenNewsDialogWithCategory.h"
#include "input/TGameActionOpenTournamentDialog.h"
#include "input/TGameActionRequestResourceBalance.h"
#include "store/TStoreStorage.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include <QUrl>

#include <algorithm>
#include <limits>

namespace quarn::gamewindow {

namespace {
const QUrl tournamentDialogUrl(QStringLiteral("qrc:/qml/TournamentDialog.qml"));
constexpr int32_t tournamentTextMessageType = 158;
constexpr int32_t tournamentNewsCategory = 2;
// Bank gold, inventory gold and tournament ticket vouchers, asked for in this order on every opening.
constexpr int32_t tournamentDialogResourceKinds[] = { 0, 1, 40 };

// Limits a 64-bit balance to what the int properties can hold: 3000000000 gives 2147483647, where
// a plain cast would give a negative number.
int clampTournamentBalanceToInt(int64_t value)
{
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

TTournamentDialogController::TTournamentDialogController(
    QQmlEngine* engine, QQuickItem* parentItem, std::shared_ptr<config::TClientOptions> clientOptions)
    : TDialogControllerBase(engine, parentItem, nullptr)
    , m_informationPage(std::make_unique<TTournamentInformationPageController>())
    , m_leaderboardPage(std::make_unique<TTournamentLeaderboardPageController>(
          std::make_unique<TMessageDialogController>(engine, parentItem, nullptr)))
    , m_characterPage(
          std::make_unique<TTournamentCharacterPageController>(engine, parentItem, std::move(clientOptions)))
    , m_tournamentMessageBox(engine, parentItem, nullptr)
{
    connect(m_characterPage.get(), &TTournamentCharacterPageController::publishGameAction, this,
        &TTournamentDialogController::publishGameAction);
    connect(&m_tournamentMessageBox, &TMessageDialogController::acceptClicked, this,
        &TTournamentDialogController::onTournamentMessageDialogOkay);
    connect(m_informationPage.get(), &TTournamentInformationPageController::publishGameAction, this,
        &TTournamentDialogController::publishGameAction);
}

TTournamentDialogController::~TTournamentDialogController()
{
    // Both kinds of connection end before the members are destroyed, so a signal from the
    // session's objects cannot reach a slot of a half-destroyed dialog.
    m_sessionConnections.disconnectAll();
    QObject::disconnect(m_phaseDataConnection);
}

void TTournamentDialogController::createQmlItem()
{
    createQmlItemFromUrl(tournamentDialogUrl);
}

void TTournamentDialogController::onBecameTopDialog()
{
    if (m_dialogTab == Characters)
        m_characterPage->refreshShownCharacterInfo();
}

void TTournamentDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Closing comes first, while the pages and m_session still belong to the old session: it hides
    // the shown page and drops the phase connection to the old storage.
    closeDialog();
    m_informationPage->setGameSession(session);
    m_leaderboardPage->setGameSession(session);
    m_characterPage->setGameSession(session);
    m_sessionConnections.disconnectAll();
    // The three pages took their copies above; the parameter is empty after this move, so the
    // connections below are made through m_session.
    m_session = std::move(session);
    if (!m_session)
        return;
    // Player data, store and ticket vouchers all lead to the one balanceChanged signal, so a
    // change in any of them makes QML read all four balances again. A source the session does not
    // have is skipped, and its balance reads as 0.
    if (const auto player = m_session->getPlayerData())
        m_sessionConnections.addConnection(connect(
            player.get(), &game::TPlayerData::playerDataChanged, this, &TTournamentDialogController::balanceChanged));
    if (const auto store = m_session->getStoreStorage())
        m_sessionConnections.addConnection(connect(
            store.get(), &store::TStoreStorage::balanceChanged, this, &TTournamentDialogController::balanceChanged));
    if (const auto information = m_session->getTournamentInformationStorage())
        m_sessionConnections.addConnection(
            connect(information.get(), &tournament::TTournamentInformationStorage::ticketVoucherBalanceChanged, this,
                &TTournamentDialogController::balanceChanged));
    if (const auto handler = m_session->getTournamentProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(handler.get(), &tournament::TTournamentProtocolMessageHandler::requestShowTournamentMessage, this,
                &TTournamentDialogController::onRequestShowTournamentMessage));
}

void TTournamentDialogController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // The first page gets a copy and the last one the moved pointer; in the other order the
    // information page would receive null.
    m_informationPage->setPremiumTimeStorage(premiumTimeStorage);
    m_characterPage->setPremiumTimeStorage(std::move(premiumTimeStorage));
}

QObject* TTournamentDialogController::informationController() const
{
    return m_informationPage.get();
}

QObject* TTournamentDialogController::leaderboardController() const
{
    return m_leaderboardPage.get();
}

QObject* TTournamentDialogController::characterController() const
{
    return m_characterPage.get();
}

qulonglong TTournamentDialogController::goldBalance() const
{
    const auto player = m_session ? m_session->getPlayerData() : nullptr;
    // A negative total shows as 0, because -1 turned into an unsigned 64-bit number would appear
    // as 18446744073709551615.
    return player ? static_cast<qulonglong>(std::max<int64_t>(0, player->getTotalGold())) : 0;
}

int TTournamentDialogController::quarnCoinBalance() const
{
    const auto store = m_session ? m_session->getStoreStorage() : nullptr;
    return store ? clampTournamentBalanceToInt(store->getBalance().total) : 0;
}

int TTournamentDialogController::tournamentCoinBalance() const
{
    const auto store = m_session ? m_session->getStoreStorage() : nullptr;
    return store ? clampTournamentBalanceToInt(store->getBalance().tournament) : 0;
}

int TTournamentDialogController::tournamentTicketVouchers() const
{
    const auto information = m_session ? m_session->getTournamentInformationStorage() : nullptr;
    return information ? information->getTicketVoucherBalance() : 0;
}

void TTournamentDialogController::requestClose()
{
    closeDialog();
}

void TTournamentDialogController::requestTabSwitch(DialogTab NewTab)
{
    // Choosing the tab already shown does nothing, so its page is not hidden, shown and loaded
    // again.
    if (NewTab != m_dialogTab)
        switchToTab(NewTab);
}

void TTournamentDialogController::showDialog(DialogTab Tab)
{
    // Every opening starts with a fresh item and shows the page again, which asks the server again.
    closeDialog();
    for (const int32_t kind : tournamentDialogResourceKinds)
        emit publishGameAction(std::make_shared<input::TGameActionRequestResourceBalance>(kind));
    emit publishGameAction(std::make_shared<input::TGameActionHighlightTournamentButton>(false));
    // The item must exist before switchToTab shows a page in it.
    if (!getQmlItem()) {
        createQmlItem();
        show();
    }
    switchToTab(Tab);
    // Connected last, so phase data that arrives while the page is being shown does not reopen the
    // dialog from inside this method. The close above cut the former connection, so there is one
    // at most, and without a session there is none.
    if (const auto information = m_session ? m_session->getTournamentInformationStorage() : nullptr)
        m_phaseDataConnection = connect(information.get(), &tournament::TTournamentInformationStorage::phaseDataChanged,
            this, &TTournamentDialogController::onPhaseDataChanged);
}

void TTournamentDialogController::close()
{
    // The next opening may move to the leaderboard again. onPhaseDataChanged depends on this reset
    // when it sets the flag.
    m_switchedToLeaderboardForRunningPhase = false;
    // The page is hidden while the dialog's item still exists; the base class closes the window
    // after that.
    switchToTab(NoTabInitialState);
    TDialogControllerBase::close();
    QObject::disconnect(m_phaseDataConnection);
    m_tournamentMessageBox.close();
}

void TTournamentDialogController::closeDialog()
{
    close();
}

void TTournamentDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // Actions of another type, and a null pointer, fail the cast and are ignored. Page 1 opens the
    // leaderboard, any other number the information tab.
    if (const auto open = std::dynamic_pointer_cast<input::TGameActionOpenTournamentDialog>(pGameAction))
        showDialog(open->getPage() == 1 ? Leaderboard : Information);
}

void TTournamentDialogController::onPhaseDataChanged()
{
    if (m_switchedToLeaderboardForRunningPhase || !m_session)
        return;
    const auto information = m_session->getTournamentInformationStorage();
    const auto phase = information ? information->getPhaseData() : std::nullopt;
    if (!phase || phase->currentTournamentPhase != tournament::ETournamentPhase::TournamentPhaseRunning)
        return;
    showDialog(Leaderboard);
    // Set after showDialog, because the close inside it clears the flag. Set before, it would be
    // lost, and as each opening asks the server again, the next running phase data would reopen
    // the dialog over and over. With the flag kept, a player who moves to another tab is left
    // there until the dialog closes.
    m_switchedToLeaderboardForRunningPhase = true;
}

void TTournamentDialogController::onRequestShowTournamentMessage(const QString& MessageText)
{
    // A new message replaces the one on screen. The old box goes even if there is no player data
    // and nothing new is shown.
    m_tournamentMessageBox.close();
    const auto player = m_session ? m_session->getPlayerData() : nullptr;
    if (!player)
        return;
    // During a fight with the dialog closed a box would cover the game: the text goes to the game window instead.
    if (player->isFighting() && m_dialogTab == NoTabInitialState) {
        // m_dialogTab tells whether the dialog is open: a fighting player who has it open still
        // gets the box.
        emit publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
            tournamentTextMessageType, MessageText.trimmed(), tournamentMessageColour));
        return;
    }
    m_tournamentMessageBox.showMessage(
        qtTrId("tournament_message_dialog_caption"), MessageText, TMessageDialogButton::createOkButtons());
}

void TTournamentDialogController::onTournamentMessageDialogOkay()
{
    m_tournamentMessageBox.close();
}

void TTournamentDialogController::onOpenNewsButtonClicked()
{
    emit publishGameAction(std::make_shared<input::TGameActionOpenNewsDialogWithCategory>(tournamentNewsCategory));
}

IDialogTabPage* TTournamentDialogController::pageOf(DialogTab tab) const
{
    switch (tab) {
    case Information:
        return m_informationPage.get();
    case Leaderboard:
        return m_leaderboardPage.get();
    case Characters:
        return m_characterPage.get();
    // NoTabInitialState has no page, so switching to it hides the current page and switching from
    // it has nothing to hide.
    default:
        return nullptr;
    }
}

void TTournamentDialogController::switchToTab(DialogTab tab)
{
    // Both pages are looked up before m_dialogTab changes, so code run by the switch still sees
    // the old tab. If switchPages returns false, the dialog falls back to no tab: a move from 1 to
    // 3 then ends at 0. Reopening on the leaderboard from the character tab runs this twice, 3 to
    // 0 in close and 0 to 2 in showDialog.
    m_dialogTab = IDialogTabPage::switchPages(pageOf(m_dialogTab), pageOf(tab)) ? tab : NoTabInitialState;
    // Emitted even when the value stayed the same, as on closing a dialog that was not open.
    emit dialogTabChanged();
}

} // namespace quarn::gamewindow
