/*
 * Drives the join tab from showing to hiding. Showing it looks up the session's team finder
 * storage and protocol handler, connects to both, fills the list from the storage and requests a
 * new list; later changes of the storage arrive through onTeamsChanged. Joining and leaving go
 * through context menu entries to the same handler. The session and the map data are read when the
 * tab is shown, so they have to be set before that.
 */
#include "gamewindow/social/TTeamJoinPageController.h"

#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/social/TTeamsListModel.h"
#include "gamewindow/social/TTeamsListSortProxyModel.h"
#include "gamewindow/social/TeamFinderPageSupport.h"
#include "protobuf/protocol_enums.pb.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"

namespace quarn::gamewindow {

namespace pp = protobuf::protocol;

// The proxy is a child of this page, so Qt deletes it along with the page and the raw pointer
// needs no cleanup.
TTeamJoinPageController::TTeamJoinPageController(
    std::shared_ptr<::shared::IClockService> pClockService, QObject* parent)
    : IDialogTabPage(parent)
    , m_teams(new TTeamsListSortProxyModel(std::move(pClockService), this))
{
    m_teams->resetFilters();
}

TTeamJoinPageController::~TTeamJoinPageController() = default;

void TTeamJoinPageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The connections and the stored team finder storage are not touched here; showDialogTab
    // replaces them with those of the new session.
    m_session = std::move(session);
    m_teams->resetFilters();
}

void TTeamJoinPageController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TTeamJoinPageController::setMapStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage)
{
    m_pMapStaticDataStorage = std::move(pMapStaticDataStorage);
}

void TTeamJoinPageController::showDialogTab()
{
    // Dropping the old connections first keeps a second show without a hide from connecting twice,
    // which would run each slot twice per signal.
    m_connections.disconnectAll();
    m_pTeamFinderStorage.reset();
    if (m_session) {
        m_pTeamFinderStorage = m_session->getTeamFinderStorage();
        if (m_pTeamFinderStorage)
            m_connections.addConnection(connect(m_pTeamFinderStorage.get(),
                &teamfinder::TTeamFinderStorage::teamsChanged, this, &TTeamJoinPageController::onTeamsChanged));
        if (const auto handler = m_session->getTeamFinderProtocolMessageHandler())
            m_connections.addConnection(
                connect(handler.get(), &teamfinder::TTeamFinderProtocolMessageHandler::teamLisUpdateAvailable, this,
                    &TTeamJoinPageController::onTeamLisUpdateAvailable));
        // Taken once, so that filters the player changes later survive reopening the tab. If the
        // creature or the player data is missing, nothing is taken and a later show tries again.
        if (!m_teams->filtersTakenFromPlayer())
            takeFiltersFromPlayer();
    }
    // The list model returns no data for any role until it has a resolver.
    if (m_pMapStaticDataStorage)
        m_teams->teamsModel()->setNameResolver(
            std::make_shared<teamfinder::TTeamfinderActivityNameResolver>(m_pMapStaticDataStorage));
    // The teams already stored appear at once; the request for a newer list comes after.
    onTeamsChanged();
    onTeamLisUpdateAvailable();
}

void TTeamJoinPageController::takeFiltersFromPlayer()
{
    const auto player = m_session->getPlayerCreature().lock();
    const auto playerData = m_session->getPlayerData();
    if (!player || !playerData)
        return;
    m_teams->teamsModel()->setLocalPlayerName(player->getName());
    m_teams->takeFiltersFromPlayer(playerData->getLevel(), playerData->getVocation());
}

void TTeamJoinPageController::hideDialogTab()
{
    // Changes made while the tab is hidden are not followed; the next show reads the storage
    // again.
    m_connections.disconnectAll();
}

bool TTeamJoinPageController::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

QObject* TTeamJoinPageController::teamsList() const
{
    return m_teams;
}

void TTeamJoinPageController::onJoinLeaveTeamClicked(uint TeamIDRaw, uint CurrentStatusRaw)
{
    const auto& menu = TContextMenuController::instance();
    if (!m_session || !menu)
        return;
    const auto handler = m_session->getTeamFinderProtocolMessageHandler();
    if (!handler)
        return;
    // The menu is a shared instance, so entries left from its previous use have to go first.
    menu->clearEntries();
    // The whole id: cutting it to 16 bits would join or leave another team.
    const uint32_t teamId = TeamIDRaw;
    // The entries can be clicked long after this method has returned. A weak pointer does not keep
    // the handler alive for them, and a click after its end does nothing.
    const std::weak_ptr<teamfinder::TTeamFinderProtocolMessageHandler> weakHandler = handler;
    // A player outside the team gets the join entry, one with a status from REQUEST to ACCEPTED
    // the leave entry. The range test depends on the numeric order of the protocol's status
    // values.
    if (CurrentStatusRaw == pp::TEAM_FINDER_STATUS_NOTINTEAM) {
        connect(menu->addEntry(qtTrId("temfinder_join"), QString()), &TContextMenuEntryItem::triggered, this,
            [weakHandler, teamId] {
                if (const auto current = weakHandler.lock())
                    current->joinTeam(teamId);
            });
    } else if (CurrentStatusRaw >= pp::TEAM_FINDER_STATUS_REQUEST
        && CurrentStatusRaw <= pp::TEAM_FINDER_STATUS_ACCEPTED) {
        connect(menu->addEntry(qtTrId("temfinder_leave"), QString()), &TContextMenuEntryItem::triggered, this,
            [weakHandler, teamId] {
                if (const auto current = weakHandler.lock())
                    current->leaveTeam(teamId);
            });
    }
    menu->showAtCursor();
}

void TTeamJoinPageController::getPremiumClicked()
{
    emit publishGameAction(makeTeamFinderPremiumStoreAction());
}

void TTeamJoinPageController::onTeamLisUpdateAvailable()
{
    if (!m_session)
        return;
    if (const auto handler = m_session->getTeamFinderProtocolMessageHandler())
        handler->requestTeamList();
}

void TTeamJoinPageController::onTeamsChanged()
{
    if (!m_pTeamFinderStorage)
        return;
    m_teams->teamsModel()->setElements(m_pTeamFinderStorage->getTeams());
    m_teams->anouceFilterChanged();
    // Announced last, after the rows and the filter, so that whoever reads the number in response
    // finds the new rows in place.
    emit m_teams->numberOfTeamsChagned();
}

} // namespace quarn::gamewindow
