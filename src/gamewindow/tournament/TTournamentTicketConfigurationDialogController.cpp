/*
 * Runs the dialog in which a player picks region, vocation and starting location for a tournament
 * ticket. It opens in two ways: by a game action, with data from the session's information
 * storage, or by a signal of the store handler that brings an offer. Both first close the dialog,
 * which resets the state, then fill the fields and only then show it. m_configurationType, set on
 * opening, later decides which message acceptConfigClicked sends.
 */
#include "gamewindow/tournament/TTournamentTicketConfigurationDialogController.h"

#include "game/IGameSession.h"
#include "input/TGameActionOpenTournamentTicketConfigurationDialog.h"
#include "input/TGameActionSimple.h"
#include "shared/TextFormatters.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "tournament/TTournamentInformationStorage.h"
#include "tournament/TTournamentProtocolMessageHandler.h"

#include <QUrl>

#include <algorithm>
#include <set>

namespace quarn::gamewindow {

namespace {
const QUrl ticketConfigurationDialogUrl(QStringLiteral("qrc:/qml/TournamentTicketConfigurationDialog.qml"));
constexpr int32_t openTicketConfigurationDialogActionType = 249;
// Tells the store dialog that this dialog takes over the order it started.
constexpr int32_t storeOrderConfigurationTakenOverActionType = 224;

// QML shows the choices in this order, and the initial indexes are positions in the sorted list.
QStringList sortedTicketChoices(const std::set<QString>& choices)
{
    QStringList list(choices.begin(), choices.end());
    std::sort(list.begin(), list.end());
    return list;
}

uint ticketChoiceIndexOrZero(const QStringList& list, const QString& value)
{
    const int index = list.indexOf(value);
    // With the choices A and B, B gives 1. A value that isn't offered, or an empty list, gives 0,
    // so the first choice is preselected.
    return index < 0 ? 0u : static_cast<uint>(index);
}
} // namespace

using ETournamentServerType = TTournamentTicketConfigurationDialogController::ETournamentServerType;
using ETournamentTicketConfigurationState
    = TTournamentTicketConfigurationDialogController::ETournamentTicketConfigurationState;

TTournamentTicketConfigurationDialogController::TTournamentTicketConfigurationDialogController(
    QQmlEngine* engine, QQuickItem* parentItem)
    : TDialogControllerBase(engine, parentItem, nullptr)
{
}

TTournamentTicketConfigurationDialogController::~TTournamentTicketConfigurationDialogController()
{
    m_sessionConnections.disconnectAll();
}

void TTournamentTicketConfigurationDialogController::createQmlItem()
{
    createQmlItemFromUrl(ticketConfigurationDialogUrl);
}

void TTournamentTicketConfigurationDialogController::close()
{
    TDialogControllerBase::close();
    // Every close clears the choices and the offer, so fields for a new opening have to be set
    // after closing, and anything still needed has to be read before.
    reset();
}

void TTournamentTicketConfigurationDialogController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Done while the old session is still set; a choice begun there can't be accepted in the next
    // one.
    closeDialog();
    m_sessionConnections.disconnectAll();
    m_session = std::move(session);
    if (!m_session)
        return;
    if (const auto store = m_session->getStoreProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(store.get(), &store::TStoreProtocolMessageHandler::requestTournamentTicketConfigurationDialog, this,
                &TTournamentTicketConfigurationDialogController::onRequestRestrictedTournamentTicketConfigurationDialog));
}

void TTournamentTicketConfigurationDialogController::reset()
{
    // Returns to the state without an offer. Whether the ticket is a late registration isn't reset
    // here; both ways of opening set it themselves.
    m_serverTournamentType = ETournamentServerType::TournamentServerTypeUnknown;
    m_configurationType = ETournamentTicketConfigurationState::Reconfigure;
    m_characterName.clear();
    m_regions.clear();
    m_initialRegionId = 0;
    m_vocations.clear();
    m_initialVocationId = 0;
    m_startingLocations.clear();
    m_initialStartingLocationId = 0;
    m_offerID = 0;
    m_vocationChoices.clear();
}

void TTournamentTicketConfigurationDialogController::fillChoices(
    const store::TTournamentInfoTicketConfigurationData& configuration)
{
    m_startingLocations = sortedTicketChoices(configuration.startingLocations);
    // Pairs each name with its vocation number, because QML sends back only an index. If number 1
    // is called B and number 2 A, the sorted list is A, B, and index 0 leads to number 2.
    m_vocationChoices.clear();
    for (const uint8_t vocation : configuration.vocations)
        m_vocationChoices.emplace_back(::shared::getVocationDisplayName(false, vocation), vocation);
    std::sort(m_vocationChoices.begin(), m_vocationChoices.end(),
        [](const auto& left, const auto& right) { return left.first < right.first; });
    m_vocations.clear();
    // Copied after sorting, so both lists have the same order; acceptConfigClicked relies on that.
    for (const auto& choice : m_vocationChoices)
        m_vocations << choice.first;
}

void TTournamentTicketConfigurationDialogController::handleGameAction(
    std::shared_ptr<quarn::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != openTicketConfigurationDialogActionType)
        return;
    // The number alone doesn't prove the class; an action of another class with this type is
    // ignored.
    if (const auto open
        = std::dynamic_pointer_cast<input::TGameActionOpenTournamentTicketConfigurationDialog>(pGameAction))
        openForServerType(open->getServerType(), open->isConfigure());
}

void TTournamentTicketConfigurationDialogController::openForServerType(int32_t serverType, bool configure)
{
    // All checks come before closeDialog, so a refused opening leaves a dialog that is already
    // open as it was.
    const auto information = m_session ? m_session->getTournamentInformationStorage() : nullptr;
    if (!information)
        return;
    const int32_t vouchers = information->getTicketVoucherBalance();
    const auto configuration = information->getTicketConfigurationData();
    const auto phase = information->getPhaseData();
    const auto regularCharacter = information->getRegularCharacterData();
    const auto restrictedCharacter = information->getRestrictedCharacterData();
    const auto regular = static_cast<int32_t>(ETournamentServerType::TournamentServerTypeRegular);
    const auto restricted = static_cast<int32_t>(ETournamentServerType::TournamentServerTypeRestrictedStore);
    // A restricted-store player without vouchers buys in the store instead; every other opening needs the cycle's
    // choices and the character the ticket is for.
    if (serverType == static_cast<int32_t>(ETournamentServerType::TournamentServerTypeNoTournamentWorld)
        || (serverType == restricted && !configure && vouchers == 0) || !configuration || !phase
        || (serverType == regular && !regularCharacter) || (serverType == restricted && !restrictedCharacter))
        return;

    // Resets the fields, so it must stay ahead of the assignments below.
    closeDialog();
    if (serverType == regular) {
        m_serverTournamentType = ETournamentServerType::TournamentServerTypeRegular;
        m_configurationType = ETournamentTicketConfigurationState::BuyRegular;
        m_regions = sortedTicketChoices(configuration->regularRegions);
        m_characterName = regularCharacter->name;
    } else {
        m_serverTournamentType = ETournamentServerType::TournamentServerTypeRestrictedStore;
        // For the restricted store this is only a start value: without `configure` and vouchers
        // the check above has already returned, so one of the branches below replaces it.
        m_configurationType = ETournamentTicketConfigurationState::BuyRestrictedStore;
        m_regions = sortedTicketChoices(configuration->restrictedRegions);
        // The character may be missing here, because this branch also takes server types for which
        // the check above asks for none.
        m_characterName = restrictedCharacter ? restrictedCharacter->name : QString();
    }
    fillChoices(*configuration);
    m_isLateRegistrationTicket = phase->currentTournamentPhase == tournament::ETournamentPhase::TournamentPhaseRunning;
    // Reconfiguring wins over vouchers. A regular opening with 2 vouchers becomes RedeemVoucher,
    // with 0 it stays BuyRegular, and with `configure` it is Reconfigure in both cases.
    if (configure) {
        m_configurationType = ETournamentTicketConfigurationState::Reconfigure;
        m_initialRegionId = ticketChoiceIndexOrZero(m_regions, configuration->currentRegion);
        // Looked up by display name, so the name must be built with the same arguments as in
        // fillChoices; otherwise no entry matches and the first vocation is preselected.
        m_initialVocationId = ticketChoiceIndexOrZero(
            m_vocations, ::shared::getVocationDisplayName(false, configuration->currentVocation));
        m_initialStartingLocationId
            = ticketChoiceIndexOrZero(m_startingLocations, configuration->currentStartingLocation);
    } else if (vouchers != 0) {
        m_configurationType = ETournamentTicketConfigurationState::RedeemVoucher;
    }
    showDialog();
}

void TTournamentTicketConfigurationDialogController::onRequestRestrictedTournamentTicketConfigurationDialog(
    store::TOfferID OfferID, QString CharacterName, store::TTournamentInfoTicketConfigurationData TicketConfig,
    bool IsLateRegistration)
{
    // Also sets the initial indexes to 0, so this way of opening preselects the first entries.
    closeDialog();
    m_serverTournamentType = ETournamentServerType::TournamentServerTypeRestrictedStore;
    m_configurationType = ETournamentTicketConfigurationState::BuyRestrictedStore;
    m_characterName = CharacterName;
    m_regions = sortedTicketChoices(TicketConfig.restrictedRegions);
    fillChoices(TicketConfig);
    m_isLateRegistrationTicket = IsLateRegistration;
    // Set after closeDialog, which would have cleared it; buyTournamentTicket needs it when the
    // choice is accepted.
    m_offerID = OfferID;
    emit publishGameAction(std::make_shared<input::TGameActionSimple>(storeOrderConfigurationTakenOverActionType));
    showDialog();
}

void TTournamentTicketConfigurationDialogController::showDialog()
{
    // The item is created once the fields are filled, so its first bindings read the final values.
    createQmlItem();
    show();
}

void TTournamentTicketConfigurationDialogController::closeDialog()
{
    close();
}

void TTournamentTicketConfigurationDialogController::closeButtonClicked()
{
    closeDialog();
}

void TTournamentTicketConfigurationDialogController::acceptConfigClicked(
    const QString& RegionName, int VocationNameIndex, const QString& StartingLocationName)
{
    // The index comes from QML; one outside the offered vocations would otherwise name no vocation at all.
    if (VocationNameIndex < 0 || static_cast<size_t>(VocationNameIndex) >= m_vocationChoices.size()) {
        // Closes without sending anything.
        closeDialog();
        return;
    }
    const uint8_t vocation = m_vocationChoices[static_cast<size_t>(VocationNameIndex)].second;
    if (m_configurationType == ETournamentTicketConfigurationState::BuyRestrictedStore) {
        // A purchase begun in the store goes back to the store handler with its offer; the other
        // kinds go to the tournament handler below.
        if (const auto store = m_session ? m_session->getStoreProtocolMessageHandler() : nullptr)
            store->buyTournamentTicket(m_offerID, RegionName, vocation, StartingLocationName);
        // Comes last, since closing clears the offer and the configuration type used above.
        closeDialog();
        return;
    }
    // The value for Reconfigure, which none of the branches below changes.
    tournament::ETournamentTicketAction action = tournament::ETournamentTicketAction::Configure;
    if (m_configurationType == ETournamentTicketConfigurationState::BuyRegular)
        action = tournament::ETournamentTicketAction::BuyRegular;
    else if (m_configurationType == ETournamentTicketConfigurationState::RedeemVoucher)
        action = m_serverTournamentType == ETournamentServerType::TournamentServerTypeRegular
            ? tournament::ETournamentTicketAction::RedeemVoucherRegular
            : tournament::ETournamentTicketAction::RedeemVoucherRestrictedStore;
    if (const auto handler = m_session ? m_session->getTournamentProtocolMessageHandler() : nullptr)
        handler->sendTicketAction(action, RegionName, vocation, StartingLocationName);
    // Closes without waiting for an answer, and also when there was no session to send to.
    closeDialog();
}

} // namespace quarn::gamewindow
