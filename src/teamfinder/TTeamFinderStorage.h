#pragma once
// The team finder's state in one game session: the settings of the team the player leads, that team's members and
// applicants, and the teams listed for others to join. The protocol handler and the assemble page write it; both
// team pages follow its signals.

#include "teamfinder/TTeamData.h"
#include "teamfinder/TTeamMember.h"
#include "teamfinder/TTeamParameters.h"

#include <QObject>

#include <vector>

namespace quarn::teamfinder {

class TTeamFinderStorage : public QObject {
    Q_OBJECT

public:
    TTeamFinderStorage();
    ~TTeamFinderStorage() override;

    // Default settings (always signalled) and no members; the listed teams stay.
    virtual void reset();
    virtual TTeamParameters getTeamParameters() const;
    // Always signals, also for equal settings: the assemble page reloads its fields from it.
    virtual void setTeamParameters(const TTeamParameters& parameters);
    virtual std::vector<TTeamMember> getMembers() const;
    // Signals only a change.
    virtual void setMembers(const std::vector<TTeamMember>& members);
    virtual std::vector<TTeamData> getTeams() const;
    // Signals only a change.
    virtual void setTeams(const std::vector<TTeamData>& teams);
    // The first member of that id; an unknown id changes and signals nothing.
    virtual void setMemberStatus(uint32_t characterId, int32_t status);
    // The first team of that id; an unknown id changes and signals nothing.
    virtual void setTeamStatus(uint32_t teamId, int32_t status);

signals:
    void teamParametersChanged();
    void membersChanged();
    void teamsChanged();

private:
    TTeamParameters m_teamParameters;
    std::vector<TTeamMember> m_members;
    std::vector<TTeamData> m_teams;
};

} // namespace quarn::teamfinder
