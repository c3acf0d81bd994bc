/*
 * Feeds the information tab from the game session and publishes game actions for its ticket
 * buttons. Showing the tab sends a request; the sections are rebuilt later, when the session's
 * storage signals a change and the matching slot reads the new record. Level, premium state and
 * remaining time are not cached but read from their sources on each call. The session and what it
 * hands out may be null, so each use checks first.
 */
#include "gamewindow/tournament/TTournamentInformationPageController.h"

#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/tournament/TTournamentInfoConfigurationDataWrapper.h"
#include "gamewindow/tournament/TTournamentInfoPhaseDataWrapper.h"
#include "gamewindow/tournament/TTournamentInfoPurchaseDataWrapper.h"
#include "input/TGameActionOpenTournamentTicketConfigurationDialog.h"
#include "shared/IClockService.h"
#include "store/TGameActionOpenStore.h"
#include "store/TStoreStorage.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include <algorithm>
#include <limits>

namespace quarn::gamewindow {

namespace {
constexpr int32_t informationPageCharacterCreationAction = 186;
constexpr int32_t informationPageRegularServerType = 1;
constexpr int32_t informationPageRestrictedStoreServerType = 2;
} // namespace

TTournamentInformationPageController::TTournamentInformationPageController(QObject* parent)
    : IDialogTabPage(parent)
{
}

// Disconnects before the members are destroyed, so that a signal sent while the session is
// released cannot reach a half-destroyed page.
TTournamentInformationPageController::~TTournamentInformationPageController()
{
    m_connections.disconnectAll();
    QObject::disconnect(m_premiumConnection);
}

// Null without a session. The returned pointer shares ownership, so the storage stays alive while
// a caller works with it.
std::shared_ptr<tournament::TTournamentInformationStorage> TTournamentInformationPageController::information() const
{
    return m_session ? m_session->getTournamentInformationStorage() : nullptr;
}

void TTournamentInformationPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Comes before the session is replaced: the old storages may live on elsewhere, and their
    // signals must no longer reach this page.
    m_connections.disconnectAll();
    m_session = std::move(session);
    if (const auto storage = information()) {
        m_connections.addConnection(connect(storage.get(),
            &tournament::TTournamentInformationStorage::purchaseDataChanged, this,
            &TTournamentInformationPageController::onPurchaseDataChanged));
        m_connections.addConnection(connect(storage.get(), &tournament::TTournamentInformationStorage::phaseDataChanged,
            this, &TTournamentInformationPageController::onPhaseDataChanged));
        m_connections.addConnection(connect(storage.get(),
            &tournament::TTournamentInformationStorage::configurationDataChanged, this,
            &TTournamentInformationPageController::onConfigurationDataChanged));
        // Connected signal to signal. Ticket vouchers, player data and store balance all end in
        // the one balanceChanged, which carries no value: a receiver has to read the balances
        // itself.
        m_connections.addConnection(connect(storage.get(),
            &tournament::TTournamentInformationStorage::ticketVoucherBalanceChanged, this,
            &TTournamentInformationPageController::balanceChanged));
    }
    if (const auto player = m_session ? m_session->getPlayerData() : nullptr) {
        m_connections.addConnection(connect(player.get(), &game::TPlayerData::playerDataChanged, this,
            &TTournamentInformationPageController::balanceChanged));
        // The level decides whether a ticket can be bought: the page follows it while it is open.
        m_connections.addConnection(connect(player.get(), &game::TPlayerData::playerDataChanged, this,
            &TTournamentInformationPageController::currentPlayerLevelChanged));
    }
    if (const auto store = m_session ? m_session->getStoreStorage() : nullptr)
        m_connections.addConnection(connect(store.get(), &store::TStoreStorage::balanceChanged, this,
            &TTournamentInformationPageController::balanceChanged));
    // Sent for a null session too, since the level then drops to 0 and QML has to read it again.
    emit balanceChanged();
    emit currentPlayerLevelChanged();
}

void TTournamentInformationPageController::setPremiumTimeStorage(
    std::shared_ptr<game::TPremiumTimeStorage> premiumTimeStorage)
{
    // The premium storage is replaced independently of the session, so its connection is kept out
    // of m_connections; otherwise a session change would cut it. On the first call the connection
    // is empty and disconnecting it does nothing.
    QObject::disconnect(m_premiumConnection);
    m_premiumTimeStorage = std::move(premiumTimeStorage);
    if (!m_premiumTimeStorage)
        return;
    m_premiumConnection = connect(m_premiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
        &TTournamentInformationPageController::premiumStateChanged);
    emit premiumStateChanged();
}

// Asks again each time the tab is shown and does not touch the sections itself. Without a session
// or handler no request is sent.
void TTournamentInformationPageController::showDialogTab()
{
    if (const auto handler = m_session ? m_session->getTournamentProtocolMessageHandler() : nullptr)
        handler->requestTournamentInformation();
}

// The connections stay, so the sections keep following the storage while the tab is hidden.
void TTournamentInformationPageController::hideDialogTab()
{
}

// Null while there is no record. The page owns the object and deletes it on the next rebuild, so a
// pointer taken from here, or from the two getters below, must be read again after the change
// signal.
QObject* TTournamentInformationPageController::purchaseData() const
{
    return m_purchaseData.get();
}

QObject* TTournamentInformationPageController::phaseData() const
{
    return m_phaseData.get();
}

QObject* TTournamentInformationPageController::configurationData() const
{
    return m_configurationData.get();
}

int TTournamentInformationPageController::currentPlayerLevel() const
{
    const auto player = m_session ? m_session->getPlayerData() : nullptr;
    return player ? player->getLevel() : 0;
}

bool TTournamentInformationPageController::isPremiumAccount() const
{
    return m_premiumTimeStorage && m_premiumTimeStorage->isPremium();
}

int TTournamentInformationPageController::calculateCurrentRemainingPhaseSeconds() const
{
    const auto storage = information();
    const auto phase = storage ? storage->getPhaseData() : std::nullopt;
    const auto clock = m_session ? m_session->getClockService() : nullptr;
    // A phase can only come from a storage, so this check also covers the use of `storage` below.
    if (!phase || !clock)
        return 0;
    // In 64 bits and clamped: the server's 32-bit count may exceed the int range, and the arrival time lies on a
    // clock that may have run for longer than an int of seconds. The bounds keep the sum itself from overflowing.
    constexpr int64_t bound = std::numeric_limits<int64_t>::max() / 4;
    const int64_t remaining = static_cast<int64_t>(std::min<uint64_t>(phase->remainingPhaseSeconds, bound));
    const int64_t elapsed = std::clamp<int64_t>(clock->milliseconds() / 1000 - storage->getPhaseDataReceivedAt(),
        -bound, bound);
    // With 600 seconds left on arrival at second 1000 and the clock at 1250000 ms, 250 seconds
    // have passed and 350 remain. After 700 seconds the difference is -100, which becomes 0.
    return static_cast<int>(std::clamp<int64_t>(remaining - elapsed, 0, std::numeric_limits<int>::max()));
}

// Takes one of three ways. A regular ticket, or any type while vouchers are left, opens the ticket
// dialog; a restricted-store ticket without vouchers opens the store; any other type without
// vouchers does nothing.
void TTournamentInformationPageController::buyTicket(int serverType)
{
    const auto storage = information();
    const bool vouchersAvailable = storage && storage->getTicketVoucherBalance() != 0;
    if (serverType == informationPageRegularServerType || vouchersAvailable) {
        emit publishGameAction(
            std::make_shared<input::TGameActionOpenTournamentTicketConfigurationDialog>(serverType, false));
        return;
    }
    // A restricted-store ticket without vouchers is bought in the store; without a session there is no store.
    if (serverType != informationPageRestrictedStoreServerType || !storage)
        return;
    const auto phase = storage->getPhaseData();
    // Missing phase data counts as not running and leads to the offer for the time before the
    // start, link 13 rather than 15.
    const bool running = phase && phase->currentTournamentPhase == tournament::ETournamentPhase::TournamentPhaseRunning;
    store::TStoreOpenParameters parameters;
    parameters.openType = store::EStoreOpenType::OfferDeepLink;
    parameters.offerDeepLink = running ? restrictedLateRegistrationTicketOfferDeepLink : restrictedTicketOfferDeepLink;
    emit publishGameAction(input::makeOpenStoreGameAction(parameters));
}

// Opens the same dialog as buyTicket, told apart by the second argument, and looks at neither
// vouchers nor phase.
void TTournamentInformationPageController::configureTicket(int serverType)
{
    emit publishGameAction(
        std::make_shared<input::TGameActionOpenTournamentTicketConfigurationDialog>(serverType, true));
}

void TTournamentInformationPageController::createTournamentCharacter()
{
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(informationPageCharacterCreationAction));
}

template <class TWrapper, class TRecord>
void TTournamentInformationPageController::rebuild(std::unique_ptr<TWrapper>& wrapper,
    const std::optional<TRecord>& record, void (TTournamentInformationPageController::*changed)())
{
    const bool hadWrapper = wrapper != nullptr;
    // The old wrapper goes first, so the getter returns null until the new one is in place; the
    // signal is sent only after that.
    wrapper.reset();
    if (record)
        wrapper = std::make_unique<TWrapper>(*record);
    // Silent only when there was no wrapper and there is still none. A replacement always signals,
    // even if the record is equal, because the old pointer is gone. `emit` expands to nothing: the
    // call goes through the member pointer, which lets one template serve all three sections.
    if (hadWrapper || wrapper)
        emit(this->*changed)();
}

// Reads the current record from the storage instead of taking it from the signal. Called without a
// session, it clears the section.
void TTournamentInformationPageController::onPhaseDataChanged()
{
    const auto storage = information();
    rebuild(m_phaseData, storage ? storage->getPhaseData() : std::nullopt,
        &TTournamentInformationPageController::phaseDataChanged);
}

// The wrapper parses its JSON on construction, so each change repeats that work and brings new
// list models, not refilled ones.
void TTournamentInformationPageController::onConfigurationDataChanged()
{
    const auto storage = information();
    rebuild(m_configurationData, storage ? storage->getConfigurationData() : std::nullopt,
        &TTournamentInformationPageController::configurationDataChanged);
}

void TTournamentInformationPageController::onPurchaseDataChanged()
{
    const auto storage = information();
    rebuild(m_purchaseData, storage ? storage->getPurchaseData() : std::nullopt,
        &TTournamentInformationPageController::purchaseDataChanged);
}

} // namespace quarn::gamewindow
