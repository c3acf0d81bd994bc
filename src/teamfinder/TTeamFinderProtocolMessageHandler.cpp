#include "teamfinder/TTeamFinderProtocolMessageHandler.h"

#include "chat/session/TWhiteBlacklist.h"
#include "teamfinder/TTeamFinderStorage.h"
#include "teamfinder/TeamFinderSettingsConversion.h"

#include <QDebug>

namespace quarn::teamfinder {

namespace pp = protobuf::protocol;

namespace {

// An absent settings record reads as all zero, so its team size and free slots are 0, not "not given".
TTeamParameters teamParametersFromProtocol(const pp::TeamFinderSettings& settings)
{
    TTeamParameters parameters;
    convertProtocolTeamFinderSettings(parameters, settings);
    return parameters;
}

} // namespace

TTeamFinderProtocolMessageHandler::TTeamFinderProtocolMessageHandler(std::shared_ptr<TTeamFinderStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TTeamFinderProtocolMessageHandler::~TTeamFinderProtocolMessageHandler() = default;

void TTeamFinderProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TTeamFinderProtocolMessageHandler::requestTeamData()
{
    pp::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(pp::ASSEMBLE_TEAM_ACTION_REQUESTTEAMDATA);
    emit sendTeamFinderAssembleTeam(message);
}

void TTeamFinderProtocolMessageHandler::changeMemberStatus(uint32_t characterId, int32_t status)
{
    if (!pp::ETeamFinderStatus_IsValid(status)) {
        qWarning().noquote() << QStringLiteral("Team finder: member status %1 does not exist").arg(status);
        return;
    }
    m_pStorage->setMemberStatus(characterId, status);
    pp::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(pp::ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
    message.set_character_id(characterId);
    message.set_member_status(static_cast<pp::ETeamFinderStatus>(status));
    emit sendTeamFinderAssembleTeam(message);
}

void TTeamFinderProtocolMessageHandler::requestTeamList()
{
    pp::GameclientMessageTeamFinderJoinTeam message;
    message.set_action(pp::JOIN_TEAM_ACTION_REQUESTTEAMLIST);
    emit sendTeamFinderJoinTeam(message);
}

void TTeamFinderProtocolMessageHandler::joinTeam(uint32_t teamId)
{
    m_pStorage->setTeamStatus(teamId, pp::TEAM_FINDER_STATUS_REQUEST);
    sendJoinTeamAction(pp::JOIN_TEAM_ACTION_REQUESTJOINTEAM, teamId);
}

void TTeamFinderProtocolMessageHandler::leaveTeam(uint32_t teamId)
{
    m_pStorage->setTeamStatus(teamId, pp::TEAM_FINDER_STATUS_NOTINTEAM);
    sendJoinTeamAction(pp::JOIN_TEAM_ACTION_REQUESTLEAVETEAM, teamId);
}

void TTeamFinderProtocolMessageHandler::sendJoinTeamAction(pp::EJoinTeamAction action, uint32_t teamId)
{
    pp::GameclientMessageTeamFinderJoinTeam message;
    message.set_action(action);
    message.set_team_id(teamId);
    emit sendTeamFinderJoinTeam(message);
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamLeaderMessage(
    const pp::GameserverMessageTeamFinderTeamLeader& TeamFinderTeamLeaderMessage)
{
    if (TeamFinderTeamLeaderMessage.info_type() == pp::TEAM_FINDER_SEVER_INFO_UPDATE) {
        emit ownTeamUpdateAvailable();
        return;
    }
    if (TeamFinderTeamLeaderMessage.info_type() != pp::TEAM_FINDER_SEVER_INFO_DATA)
        return;
    m_pStorage->setTeamParameters(teamParametersFromProtocol(TeamFinderTeamLeaderMessage.team_settings()));
    std::vector<TTeamMember> members;
    members.reserve(static_cast<size_t>(TeamFinderTeamLeaderMessage.members_size()));
    for (const pp::TeamFinderMember& record : TeamFinderTeamLeaderMessage.members()) {
        TTeamMember member;
        member.characterId = record.character_id();
        member.name = QString::fromStdString(record.name());
        member.level = static_cast<uint16_t>(record.level());
        member.vocation = static_cast<uint8_t>(record.vocation());
        member.status = record.status();
        // An applicant the player ignores is turned away at once, without bothering the leader.
        if (member.status == pp::TEAM_FINDER_STATUS_REQUEST && m_pWhiteBlacklist
            && m_pWhiteBlacklist->isSpeakerIgnored(member.name)) {
            changeMemberStatus(member.characterId, pp::TEAM_FINDER_STATUS_REJECTED);
            member.status = pp::TEAM_FINDER_STATUS_REJECTED;
        }
        members.push_back(std::move(member));
    }
    m_pStorage->setMembers(members);
}

void TTeamFinderProtocolMessageHandler::handleTeamFinderTeamMemberMessage(
    const pp::GameserverMessageTeamFinderTeamMember& TeamFinderTeamMemberMessage)
{
    if (TeamFinderTeamMemberMessage.info_type() == pp::TEAM_FINDER_SEVER_INFO_UPDATE) {
        emit teamLisUpdateAvailable();
        return;
    }
    if (TeamFinderTeamMemberMessage.info_type() != pp::TEAM_FINDER_SEVER_INFO_DATA)
        return;
    std::vector<TTeamData> teams;
    teams.reserve(static_cast<size_t>(TeamFinderTeamMemberMessage.teams_size()));
    for (const pp::TeamFinderTeam& record : TeamFinderTeamMemberMessage.teams()) {
        TTeamData team;
        team.teamId = record.team_id();
        team.leaderName = QString::fromStdString(record.leader_name());
        team.parameters = teamParametersFromProtocol(record.settings());
        team.status = record.status();
        teams.push_back(std::move(team));
    }
    m_pStorage->setTeams(teams);
}

} // namespace quarn::teamfinder
