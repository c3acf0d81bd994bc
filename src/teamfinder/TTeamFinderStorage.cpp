#include "teamfinder/TTeamFinderStorage.h"

#include <algorithm>

namespace quarn::teamfinder {

TTeamFinderStorage::TTeamFinderStorage() = default;

TTeamFinderStorage::~TTeamFinderStorage() = default;

void TTeamFinderStorage::reset()
{
    setTeamParameters(TTeamParameters {});
    setMembers({});
}

TTeamParameters TTeamFinderStorage::getTeamParameters() const
{
    return m_teamParameters;
}

void TTeamFinderStorage::setTeamParameters(const TTeamParameters& parameters)
{
    m_teamParameters = parameters;
    emit teamParametersChanged();
}

std::vector<TTeamMember> TTeamFinderStorage::getMembers() const
{
    return m_members;
}

void TTeamFinderStorage::setMembers(const std::vector<TTeamMember>& members)
{
    if (members == m_members)
        return;
    m_members = members;
    emit membersChanged();
}

std::vector<TTeamData> TTeamFinderStorage::getTeams() const
{
    return m_teams;
}

void TTeamFinderStorage::setTeams(const std::vector<TTeamData>& teams)
{
    if (teams == m_teams)
        return;
    m_teams = teams;
    emit teamsChanged();
}

void TTeamFinderStorage::setMemberStatus(uint32_t characterId, int32_t status)
{
    const auto member = std::find_if(m_members.begin(), m_members.end(),
        [characterId](const TTeamMember& candidate) { return candidate.characterId == characterId; });
    if (member == m_members.end())
        return;
    member->status = status;
    emit membersChanged();
}

void TTeamFinderStorage::setTeamStatus(uint32_t teamId, int32_t status)
{
    const auto team = std::find_if(
        m_teams.begin(), m_teams.end(), [teamId](const TTeamData& candidate) { return candidate.teamId == teamId; });
    if (team == m_teams.end())
        return;
    team->status = status;
    emit teamsChanged();
}

} // namespace quarn::teamfinder
