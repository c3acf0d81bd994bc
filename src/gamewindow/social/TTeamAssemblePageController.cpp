/*
 * Lets a team leader list a team, change its settings, manage its members and take it off the
 * list. Showing the tab fetches the session's team storage, connects to it and asks the server for
 * fresh data; hiding it cuts those connections. The storage feeds the settings and the member
 * model, and the settings go back as parameters in a message to the server. Starting a team takes
 * its activity from the chosen row, while an update keeps the activity already stored. The
 * activity list and the member list reach QML through sorting proxies, so a row number from the
 * view is a proxy row.
 */
#include "gamewindow/social/TTeamAssemblePageController.h"

#include "creatures/TCreature.h"
#include "cyclopedia/StaticCyclopediaTables.h"
#include "cyclopedia/TCyclopediaMapStaticDataStorage.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/dialogframework/TContextMenuController.h"
#include "gamewindow/dialogframework/TContextMenuEntryItem.h"
#include "gamewindow/dialogframework/TMessageDialogController.h"
#include "gamewindow/social/TActivitiesModel.h"
#include "gamewindow/social/TActivitiesSortProxyModel.h"
#include "gamewindow/social/TTeamMembersModel.h"
#include "gamewindow/social/TTeamMembersSortProxyModel.h"
#include "gamewindow/social/TeamFinderPageSupport.h"
#include "shared/RaceTables.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "teamfinder/TTeamfinderActivityNameResolver.h"
#include "teamfinder/TeamFinderSettingsConversion.h"

#include <QDebug>

#include <iterator>

namespace quarn::gamewindow {

namespace {

namespace pp = protobuf::protocol;
using teamfinder::TTeamActivity;
using teamfinder::TTeamParameters;

struct TMemberMenuEntry {
    // A translation id, not the visible text. QT_TRID_NOOP only marks it for the translation
    // tools, and qtTrId looks it up when the menu is built.
    const char* caption;
    // The status requested for the member when the entry is clicked.
    int32_t status;
};

const TMemberMenuEntry acceptMemberEntry { QT_TRID_NOOP("accept"), pp::TEAM_FINDER_STATUS_ACCEPTED };
const TMemberMenuEntry inviteMemberEntry { QT_TRID_NOOP("temfinder_invite"), pp::TEAM_FINDER_STATUS_INVITED };
const TMemberMenuEntry rejectMemberEntry { QT_TRID_NOOP("temfinder_reject"), pp::TEAM_FINDER_STATUS_REJECTED };

// The statuses a member can be moved to from each status (0 to 4).
const std::vector<TMemberMenuEntry> memberMenuEntries[] = {
    { acceptMemberEntry, inviteMemberEntry, rejectMemberEntry },
    { acceptMemberEntry, inviteMemberEntry, rejectMemberEntry },
    { acceptMemberEntry, rejectMemberEntry },
    { inviteMemberEntry, rejectMemberEntry },
    { acceptMemberEntry, inviteMemberEntry },
};

// Fills in the slot count the leader left open: a team of N has N - 1 free places, N free places make a team of
// N + 1. A team size of 0 or 1 leaves the free places unset.
void completeTeamSlots(TTeamParameters& parameters)
{
    // For example, a team size of 5 with open slots gives 4 free places, and 3 free places with an
    // open size give a team of 4. If both values are given they stay as they are, even if they do
    // not match, and if both are open they stay open.
    constexpr uint16_t unset = TTeamParameters::unspecified;
    if (parameters.freeSlots == unset && parameters.teamSize != unset && parameters.teamSize > 1)
        parameters.freeSlots = static_cast<uint16_t>(parameters.teamSize - 1);
    else if (parameters.teamSize == unset && parameters.freeSlots != unset)
        parameters.teamSize = static_cast<uint16_t>(parameters.freeSlots + 1);
}

} // namespace

// The two proxy models are created as children of this page, so Qt deletes them with it and the
// raw pointers need no delete.
TTeamAssemblePageController::TTeamAssemblePageController(QQmlEngine* engine, QQuickItem* dialogParentItem,
    std::shared_ptr<::shared::IClockService> pClockService, QObject* parent)
    : IDialogTabPage(parent)
    , m_messageBox(std::make_shared<TMessageDialogController>(engine, dialogParentItem, nullptr))
    , m_teamSettings(std::move(pClockService))
    , m_activities(new TActivitiesSortProxyModel(this))
    , m_members(new TTeamMembersSortProxyModel(this))
{
    m_messageBox->closeOnButtonClick = true;
    // settingsAreValid joins its errors with a styled line break, which would show as literal text
    // without this.
    m_messageBox->useStyledText = true;
}

TTeamAssemblePageController::~TTeamAssemblePageController() = default;

void TTeamAssemblePageController::setGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Only stores the pointer. The team storage and the handler are taken from it in
    // showDialogTab, so a new session takes effect with the next show.
    m_session = std::move(session);
}

void TTeamAssemblePageController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TTeamAssemblePageController::setMapStaticDataStorage(
    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pMapStaticDataStorage)
{
    m_pMapStaticDataStorage = std::move(pMapStaticDataStorage);
}

void TTeamAssemblePageController::showDialogTab()
{
    // The list is built once and then kept. While it is empty each show tries again, which covers
    // a first show that came before the map data was set.
    if (m_activities->rowCount() == 0)
        buildActivityList();
    // A second show without a hide in between would otherwise connect each slot twice.
    m_connections.disconnectAll();
    // Dropped first so that without a session the old session's team is no longer reachable
    // through the getters.
    m_pTeamFinderStorage.reset();
    QString playerName;
    if (m_session) {
        m_pTeamFinderStorage = m_session->getTeamFinderStorage();
        if (m_pTeamFinderStorage) {
            m_connections.addConnection(
                connect(m_pTeamFinderStorage.get(), &teamfinder::TTeamFinderStorage::teamParametersChanged, this,
                    &TTeamAssemblePageController::onTeamParametersChanged));
            m_connections.addConnection(
                connect(m_pTeamFinderStorage.get(), &teamfinder::TTeamFinderStorage::membersChanged, this,
                    &TTeamAssemblePageController::onTeamMembersChanged));
        }
        if (const auto handler = m_session->getTeamFinderProtocolMessageHandler())
            m_connections.addConnection(
                connect(handler.get(), &teamfinder::TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable, this,
                    &TTeamAssemblePageController::onOwnTeamUpdateAvailable));
        // The creature is held weakly and may be gone, in which case the name stays empty.
        if (const auto player = m_session->getPlayerCreature().lock())
            playerName = player->getName();
    }
    // The signals report later changes only, so the slots are called once by hand. The first two
    // display what the storage already holds, and the third asks the server for newer data.
    onTeamParametersChanged();
    onTeamMembersChanged();
    onOwnTeamUpdateAvailable();
    m_members->membersModel()->setLocalPlayerName(playerName);
}

void TTeamAssemblePageController::hideDialogTab()
{
    // The storage pointer is kept, so the getters still answer while the tab is hidden. Updates of
    // the own team trigger no request until the next show connects again.
    m_connections.disconnectAll();
}

bool TTeamAssemblePageController::hasPremium() const
{
    return m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
}

bool TTeamAssemblePageController::assemblyStarted() const
{
    // Index 0 of the activity variant stands for no activity, which here means that no team has
    // been started.
    return m_pTeamFinderStorage && m_pTeamFinderStorage->getTeamParameters().activity.index() != 0;
}

QString TTeamAssemblePageController::activityName() const
{
    if (!m_pTeamFinderStorage || !m_pMapStaticDataStorage)
        return {};
    const TTeamActivity activity = m_pTeamFinderStorage->getTeamParameters().activity;
    const teamfinder::TTeamfinderActivityNameResolver resolver(m_pMapStaticDataStorage);
    // Both texts go into a single arg call, so a percent sign followed by a digit in the first
    // cannot be mistaken for the place of the second.
    return QStringLiteral("%1: %2").arg(
        teamfinder::activityTypeName(static_cast<int>(activity.index())), resolver.activityName(activity));
}

bool TTeamAssemblePageController::isInParty() const
{
    if (!m_session)
        return false;
    const auto player = m_session->getPlayerCreature().lock();
    // Party membership is read off the player's own creature: having a shared experience state
    // counts as being in a party. A missing creature gives false.
    return player && player->hasSharedExperienceState();
}

QObject* TTeamAssemblePageController::activityList() const
{
    // QML gets the proxy, not the source model, which is why onStartAssembleTeamClicked has to map
    // the row back.
    return m_activities;
}

QObject* TTeamAssemblePageController::teamMembers() const
{
    return m_members;
}

void TTeamAssemblePageController::buildActivityList()
{
    // Without map data the list stays empty, and showDialogTab tries again next time.
    if (!m_pMapStaticDataStorage)
        return;
    const teamfinder::TTeamfinderActivityNameResolver resolver(m_pMapStaticDataStorage);
    std::vector<TActivity> activities;
    const auto add = [&](const TTeamActivity& activity) {
        activities.push_back({ activity, teamfinder::activityTypeName(static_cast<int>(activity.index())),
            resolver.activityName(activity), resolver.activityAlias(activity) });
    };
    // These four entries, one for each kind of activity, have 0 in place of an id and are offered
    // even if the map data holds no areas.
    add(teamfinder::TTeamActivityHunt { 0, 0 });
    add(teamfinder::TTeamActivityBoss { 0 });
    add(teamfinder::TTeamActivityQuest { 0 });
    add(teamfinder::TTeamActivityOther {});
    for (const uint16_t areaId : m_pMapStaticDataStorage->getAreaIds()) {
        // An area with three subareas adds four entries, the area itself and each subarea. One
        // subarea adds one entry, and an area without subareas adds none.
        const std::set<uint16_t> subareas = m_pMapStaticDataStorage->getSubAreaIdsOfArea(areaId);
        // An area of one subarea is offered through that subarea alone.
        if (subareas.size() >= 2)
            add(teamfinder::TTeamActivityHunt { areaId, 0 });
        for (const uint16_t subareaId : subareas)
            add(teamfinder::TTeamActivityHunt { areaId, subareaId });
    }
    for (const ::shared::TRaceEntry& boss : ::shared::unflaggedBosses())
        add(teamfinder::TTeamActivityBoss { boss.raceId });
    for (const uint32_t questId : cyclopedia::getStaticQuestIds())
        add(teamfinder::TTeamActivityQuest { questId });
    // The proxy is refreshed after its source model has the new rows, so it works on the new list.
    m_activities->activitiesModel()->setElements(std::move(activities));
    m_activities->refresh();
}

bool TTeamAssemblePageController::settingsAreValid()
{
    // The members already accepted are part of the check, so the same settings can pass or fail
    // depending on the team.
    const QStringList errors = m_teamSettings.validate(m_members->countAccepted());
    if (errors.isEmpty())
        return true;
    // The errors are shown together in one box, one per line, so the leader can correct them in
    // one go.
    m_messageBox->showMessage(qtTrId("error"), errors.join(QStringLiteral("<br>\n")),
        { TMessageDialogButton(TMessageDialogButton::OK, qtTrId("ok"),
            TMessageDialogButton::returnKeys | TMessageDialogButton::escapeKey) });
    return false;
}

void TTeamAssemblePageController::sendCreateOrEditTeam(const TTeamParameters& parameters)
{
    // m_session is used without a check, so callers must have made sure that it is set. Both
    // callers do so in their first condition.
    const auto handler = m_session->getTeamFinderProtocolMessageHandler();
    if (!handler)
        return;
    pp::GameclientMessageTeamFinderAssembleTeam message;
    // Creating and editing share one action, so a new team and changed settings take the same
    // path.
    message.set_action(pp::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
    teamfinder::convertTeamParametersToProtocol(*message.mutable_settings(), parameters);
    emit handler->sendTeamFinderAssembleTeam(message);
}

void TTeamAssemblePageController::onStartAssembleTeamClicked(int ActivityRowIndex)
{
    // The validation stands last because it opens a message box, which should not happen when
    // nothing could be sent anyway.
    if (!m_session || !m_pTeamFinderStorage || !settingsAreValid())
        return;
    TTeamParameters parameters;
    m_teamSettings.fillParameters(parameters);
    // The row counts in the sorted list the user sees, while the elements are in source order.
    // Using it directly could pick a different activity.
    const QModelIndex chosen = m_activities->mapToSource(m_activities->index(ActivityRowIndex, 0));
    const std::vector<TActivity>& activities = m_activities->activitiesModel()->getElements();
    if (!chosen.isValid() || static_cast<size_t>(chosen.row()) >= activities.size()) {
        // A row left over from a list that has changed since: nothing is listed.
        qCritical().noquote()
            << QStringLiteral("Index out of bound in TActivitiesModel (row %1)").arg(ActivityRowIndex);
        return;
    }
    parameters.activity = activities[static_cast<size_t>(chosen.row())].activity;
    // This has to run before the parameters are stored and sent, so that the storage and the
    // server get the same slot numbers.
    completeTeamSlots(parameters);
    // The storage takes the team at once, without waiting for the server's answer.
    m_pTeamFinderStorage->setTeamParameters(parameters);
    sendCreateOrEditTeam(parameters);
}

void TTeamAssemblePageController::onUpdateTeamSettingsClicked()
{
    if (!m_session || !m_pTeamFinderStorage || !settingsAreValid())
        return;
    // Starts from the stored parameters, since the settings form does not choose the activity.
    // Only this local copy is changed and sent; the storage is not written here.
    TTeamParameters parameters = m_pTeamFinderStorage->getTeamParameters();
    m_teamSettings.fillParameters(parameters);
    sendCreateOrEditTeam(parameters);
}

void TTeamAssemblePageController::onUnlistTeamClicked()
{
    if (!m_session || !m_pTeamFinderStorage)
        return;
    // The local team is cleared first, and this happens even if there is no handler to send the
    // message.
    m_pTeamFinderStorage->reset();
    if (const auto handler = m_session->getTeamFinderProtocolMessageHandler()) {
        pp::GameclientMessageTeamFinderAssembleTeam message;
        message.set_action(pp::ASSEMBLE_TEAM_ACTION_UNLISTTEAM);
        emit handler->sendTeamFinderAssembleTeam(message);
    }
}

void TTeamAssemblePageController::onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw)
{
    const auto& menu = TContextMenuController::instance();
    if (!m_session || !menu)
        return;
    const auto handler = m_session->getTeamFinderProtocolMessageHandler();
    if (!handler)
        return;
    // The context menu is a shared instance, so entries left by its previous use have to go before
    // new ones are added.
    menu->clearEntries();
    // The raw status is the index into the table. A member with status 2, for example, can be
    // accepted or rejected, and a value of 5 or more adds no entries.
    if (CurrentStatusRaw < std::size(memberMenuEntries)) {
        // The click comes later, when the session may have ended, so the lambda holds the handler
        // weakly and does nothing once it is gone. The id and the status are captured by value
        // because the arguments no longer exist by then.
        for (const TMemberMenuEntry& entry : memberMenuEntries[CurrentStatusRaw])
            connect(menu->addEntry(qtTrId(entry.caption), QString()), &TContextMenuEntryItem::triggered, this,
                [weakHandler = std::weak_ptr(handler), CharacterIDRaw, status = entry.status] {
                    if (const auto current = weakHandler.lock())
                        current->changeMemberStatus(CharacterIDRaw, status);
                });
    }
    menu->showAtCursor();
}

void TTeamAssemblePageController::getPremiumClicked()
{
    emit publishGameAction(makeTeamFinderPremiumStoreAction());
}

uint TTeamAssemblePageController::getLeaderlevel() const
{
    const auto playerData = m_session ? m_session->getPlayerData() : nullptr;
    // Without a session or player data the level falls back to 2.
    return playerData ? playerData->getLevel() : 2;
}

void TTeamAssemblePageController::onTeamParametersChanged()
{
    // Without a storage the form is filled from default parameters, so settings of an earlier team
    // do not linger.
    m_teamSettings.setFromParameters(
        m_pTeamFinderStorage ? m_pTeamFinderStorage->getTeamParameters() : TTeamParameters {});
    emit assemblyStartedChanged();
}

void TTeamAssemblePageController::onTeamMembersChanged()
{
    if (!m_pTeamFinderStorage)
        return;
    // As with the activities, the source model is filled before the proxy is refreshed.
    m_members->membersModel()->setMembers(m_pTeamFinderStorage->getMembers());
    m_members->refresh();
}

void TTeamAssemblePageController::onOwnTeamUpdateAvailable()
{
    if (!m_session)
        return;
    // The signal serves only as a notice that something changed; the team data itself is requested
    // here. showDialogTab uses the same slot for its first request.
    if (const auto handler = m_session->getTeamFinderProtocolMessageHandler())
        handler->requestTeamData();
}

} // namespace quarn::gamewindow
