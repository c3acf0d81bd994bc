/*
 * Keeps the character tab in step with the session's tournament information storage and switches
 * it between the overview and one character's full information. Storage signals lead to slots that
 * read the storage again, rebuild the two character objects or compare a cached phase or ticket
 * state, and announce the change to QML. m_showOverview decides whether the embedded character
 * view is hidden, refreshed or sent back after an error. A claim waits for a confirmation box
 * before its requests go to the protocol handler. setGameSession drops the old session's state
 * before it connects the new one.
 */
#include "gamewindow/tournament/TTournamentCharacterPageController.h"

#include "creatures/TCreature.h"
#include "cyclopedia/CyclopediaIdentifiers.h"
#include "game/IGameSession.h"
#include "gamewindow/charinfo/TCharacterInfoDialogController.h"
#include "gamewindow/tournament/TTournamentCharacterInfoQml.h"
#include "input/TGameActionSimple.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include <utility>

namespace quarn::gamewindow {

namespace {
// Opens the web page that creates a tournament character.
constexpr int32_t createTournamentCharacterActionType = 186;
} // namespace

TTournamentCharacterPageController::TTournamentCharacterPageController(QQmlEngine* engine, QQuickItem* dialogParentItem,
    std::shared_ptr<config::TClientOptions> clientOptions, QObject* parent)
    : IDialogTabPage(parent)
    , m_characterInfo(
          std::make_unique<TCharacterInfoDialogController>(engine, dialogParentItem, std::move(clientOptions)))
    , m_claimBox(engine, dialogParentItem, nullptr)
{
    // The accept handler in onConfirmClaimReward sends the claims and does not close the box
    // itself; that is left to this setting.
    m_claimBox.closeOnButtonClick = true;
    m_claimBox.useStyledText = true;
    connect(m_characterInfo.get(), &TCharacterInfoDialogController::publishGameAction, this,
        &TTournamentCharacterPageController::publishGameAction);
    connect(m_characterInfo.get(), &TCharacterInfoDialogController::errorLoadingCharacter, this,
        &TTournamentCharacterPageController::onTournamentCharacterLoadingError);
}

TTournamentCharacterPageController::~TTournamentCharacterPageController()
{
    // QObject's own destructor would cut these connections only after the members are gone.
    // Cutting them first keeps a late signal from reaching a slot that uses destroyed members.
    m_claimConnection.disconnectAll();
    m_sessionConnections.disconnectAll();
}

void TTournamentCharacterPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The connections go first, so nothing from the old session can refill the state cleared
    // below, and an open claim box cannot send its ids to the new session's handler.
    m_sessionConnections.disconnectAll();
    m_claimConnection.disconnectAll();
    m_claimBox.close();
    // The members become null before the signal, so QML rebinds to null while the old objects
    // still exist; they are deleted after the signal returns. Deleting a QObject also removes it
    // from its parent, so the parent does not delete it a second time.
    std::unique_ptr<TTournamentCharacterInfoQml> oldRegular(std::exchange(m_regularCharacter, nullptr));
    std::unique_ptr<TTournamentCharacterInfoQml> oldRestricted(std::exchange(m_restrictedCharacter, nullptr));
    emit tournamentCharacterChanged();
    oldRegular.reset();
    oldRestricted.reset();

    m_showOverview = true;
    emit pageDisplayModeChanged();
    // The phase and the ticket state return to their starting values because the slots announce
    // differences from the cached value: a new session that reports a finished phase emits nothing
    // more, a running one does.
    m_currentTournamentPhase = ETournamentPhase::TournamentPhaseFinished;
    emit phaseChanged();
    m_ticketPurchaseState = ETournamentTicketPurchaseState::TournamentTicketPurchaseStateNoTicket;
    emit ticketPurchaseStateChanged();

    // The character view gets its copy before the move, which leaves the parameter empty; from
    // there on the code must use m_session.
    m_characterInfo->setGameSession(session);
    m_session = std::move(session);
    if (m_session) {
        if (const auto information = m_session->getTournamentInformationStorage()) {
            using tournament::TTournamentInformationStorage;
            m_sessionConnections.addConnection(
                connect(information.get(), &TTournamentInformationStorage::infoRegularCharactersDataChanged, this,
                    &TTournamentCharacterPageController::onTournamentCharacterChanged));
            m_sessionConnections.addConnection(
                connect(information.get(), &TTournamentInformationStorage::infoRestrictedStoreCharactersDataChanged,
                    this, &TTournamentCharacterPageController::onTournamentCharacterChanged));
            m_sessionConnections.addConnection(
                connect(information.get(), &TTournamentInformationStorage::phaseDataChanged, this,
                    &TTournamentCharacterPageController::onPhaseDataChanged));
            m_sessionConnections.addConnection(
                connect(information.get(), &TTournamentInformationStorage::purchaseDataChanged, this,
                    &TTournamentCharacterPageController::onPurchaseDataChanged));
        }
        // The world's tournament type arrives with the login, possibly after the session was handed over.
        m_sessionConnections.addConnection(connect(m_session.get(), &game::IGameSession::worldTournamentTypeSet, this,
            &TTournamentCharacterPageController::isTournamentWorldChanged));
    }
    // Emitted with a null session too, so QML reads isTournamentWorld again and gets false.
    emit isTournamentWorldChanged();
}

void TTournamentCharacterPageController::setPremiumTimeStorage(
    std::shared_ptr<const game::IPremiumStatusProvider> premiumTimeStorage)
{
    m_characterInfo->setPremiumStatusProvider(std::move(premiumTimeStorage));
}

void TTournamentCharacterPageController::refreshShownCharacterInfo()
{
    if (m_showOverview)
        return;
    // Hiding and showing without a category keeps the character view on the category it had,
    // unlike showCharacterInfoForTournamentCharacter, which picks the general statistics.
    m_characterInfo->hideDialogTab();
    m_characterInfo->showDialogTab();
}

QObject* TTournamentCharacterPageController::regularCharacter() const
{
    return m_regularCharacter;
}

QObject* TTournamentCharacterPageController::restrictedCharacter() const
{
    return m_restrictedCharacter;
}

QObject* TTournamentCharacterPageController::characterInfoController() const
{
    return m_characterInfo.get();
}

bool TTournamentCharacterPageController::isTournamentWorld() const
{
    return m_session && m_session->getWorldTournamentType() != game::EWorldTournamentType::NoTournamentWorld;
}

void TTournamentCharacterPageController::createTournamentCharacter()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(createTournamentCharacterActionType));
}

void TTournamentCharacterPageController::showCharacterInfoForTournamentCharacter(int CharacterID)
{
    // The flag drops before the view is shown, because onTournamentCharacterLoadingError ignores
    // errors while the overview is up. An error raised during showDialogTab would otherwise leave
    // the tab on a character that failed to load.
    m_showOverview = false;
    emit pageDisplayModeChanged();
    // The cast keeps the 32 bits of the id: an id of 3000000000 held in an int is -1294967296 and
    // becomes 3000000000 again here. The id is set before the view is shown, so the view opens on
    // this character.
    m_characterInfo->setCharacterId(static_cast<uint32_t>(CharacterID));
    m_characterInfo->showDialogTab(cyclopedia::ECharacterInfoDataType::GENERAL_STATS);
}

void TTournamentCharacterPageController::claimItems(const QList<int>& ItemIDs)
{
    std::vector<uint32_t> ids;
    ids.reserve(static_cast<size_t>(ItemIDs.size()));
    // Order and duplicates are kept, and each id gets its 32 unsigned bits back as in
    // showCharacterInfoForTournamentCharacter.
    for (const int id : ItemIDs)
        ids.push_back(static_cast<uint32_t>(id));
    onConfirmClaimReward(ids);
}

void TTournamentCharacterPageController::showDialogTab()
{
}

void TTournamentCharacterPageController::hideDialogTab()
{
    // The character view is hidden only if it was shown. The tab then goes back to the overview,
    // so the next visit starts there and not on the last character.
    if (!m_showOverview)
        m_characterInfo->hideDialogTab();
    m_showOverview = true;
    emit pageDisplayModeChanged();
}

void TTournamentCharacterPageController::onTournamentCharacterChanged()
{
    if (!m_session)
        return;
    const auto information = m_session->getTournamentInformationStorage();
    if (!information)
        return;
    // QML may still read the old objects while it rebinds: they go only after the change was announced.
    std::unique_ptr<TTournamentCharacterInfoQml> oldRegular(std::exchange(m_regularCharacter, nullptr));
    std::unique_ptr<TTournamentCharacterInfoQml> oldRestricted(std::exchange(m_restrictedCharacter, nullptr));
    // Either character may be missing; its member then stays null from the exchange above, and QML
    // sees no object for it.
    if (const auto regular = information->getRegularCharacterData())
        m_regularCharacter = new TTournamentCharacterInfoQml(*regular, false, this);
    if (const auto restricted = information->getRestrictedCharacterData())
        m_restrictedCharacter = new TTournamentCharacterInfoQml(*restricted, true, this);
    emit tournamentCharacterChanged();
}

void TTournamentCharacterPageController::onTournamentCharacterLoadingError()
{
    if (m_showOverview)
        return;
    returnToOverview();
}

void TTournamentCharacterPageController::onPhaseDataChanged()
{
    const auto information = m_session ? m_session->getTournamentInformationStorage() : nullptr;
    const auto phase = information ? information->getPhaseData() : std::nullopt;
    // Missing data keeps the last known phase, and an unchanged phase emits nothing, so QML is not
    // made to rebind for each server update.
    if (!phase || phase->currentTournamentPhase == m_currentTournamentPhase)
        return;
    m_currentTournamentPhase = phase->currentTournamentPhase;
    emit phaseChanged();
}

void TTournamentCharacterPageController::onPurchaseDataChanged()
{
    const auto information = m_session ? m_session->getTournamentInformationStorage() : nullptr;
    const auto purchase = information ? information->getPurchaseData() : std::nullopt;
    if (!purchase || purchase->ticketPurchaseState == m_ticketPurchaseState)
        return;
    m_ticketPurchaseState = purchase->ticketPurchaseState;
    emit ticketPurchaseStateChanged();
}

void TTournamentCharacterPageController::onConfirmClaimReward(const std::vector<uint32_t>& ItemIDs)
{
    if (!m_session)
        return;
    // A claim that was never accepted still has its connection. Without this line, accepting the
    // new box would also claim the items of the earlier one.
    m_claimConnection.disconnectAll();
    m_claimConnection.addConnection(
        connect(&m_claimBox, &TMessageDialogController::acceptClicked, this, [this, ids = ItemIDs](bool) {
            // The ids are copied out of the lambda before its connection is cut, so the loop below
            // does not depend on captures that belong to that connection.
            const std::vector<uint32_t> claimed = ids;
            // The box of one claim answers once; a later claim makes its own connection.
            m_claimConnection.disconnectAll();
            // The session is looked up at the time of the answer, not when the box opened, and
            // each id then goes out as a request of its own.
            const auto handler = m_session ? m_session->getTournamentProtocolMessageHandler() : nullptr;
            if (!handler)
                return;
            for (const uint32_t id : claimed)
                handler->claimTournamentReward(id);
        }));
    const std::shared_ptr<creatures::TCreature> player = m_session->getPlayerCreature().lock();
    if (!player)
        return;
    // The box shows styled text, so the player's name is escaped; a character such as < in it
    // would otherwise be read as markup.
    m_claimBox.showMessage(qtTrId("tournament_information_character_confirm_claim_reward_caption"),
        qtTrId("tournament_information_character_confirm_claim_reward").arg(player->getName().toHtmlEscaped()),
        TMessageDialogButton::createYesNoButtons());
}

void TTournamentCharacterPageController::returnToOverview()
{
    m_characterInfo->hideDialogTab();
    m_showOverview = true;
    emit pageDisplayModeChanged();
}

} // namespace quarn::gamewindow
