/*
 * Answers the two team finder requests from state kept in memory: the player's own team with its
 * members, and a status by team id. handle() picks the request by opcode; a change to the own team
 * is answered with that whole team, a join or leave with the whole list. The fields of a request
 * are read and reader.ok() is checked before any state changes, so a request cut short leaves the
 * state as it was and gets an empty answer.
 */
#include "TTestWorldTeamFinder.h"

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

constexpr uint8_t ServerTeamLeader = 0x2C;
constexpr uint8_t ServerTeamMember = 0x2D;
constexpr uint8_t InfoData = 0;
constexpr uint8_t ActivityNone = 0;
constexpr uint8_t ActivityBoss = 1;
constexpr uint8_t ActivityHunt = 2;
constexpr uint8_t ActivityQuest = 3;
constexpr uint8_t StatusNotInTeam = 0;
constexpr uint8_t StatusRequest = 1;
constexpr uint8_t StatusAccepted = 3;

// The settings in the server's order: the start time comes before the activity, and there is no party flag.
void appendTeamSettings(peers::TPeerMessageBytes& message, const TListedTeamDescription& team)
{
    message.u16(team.minLevel).u16(team.maxLevel).u8(team.vocations).u16(team.teamSize).u16(team.freeSlots);
    message.u32(team.startTime).u8(team.activityType);
    // The activity type just written tells the receiver how many ids follow: types 1 and 3 bring
    // one, type 2 brings two, and type 0 ends the settings here. handleAssemble() reads its ids by
    // the same rule.
    if (team.activityType == ActivityBoss || team.activityType == ActivityQuest)
        message.u16(team.activityFirstId);
    else if (team.activityType == ActivityHunt)
        message.u16(team.activityFirstId).u16(team.activitySecondId);
}

// Activity type 0 is the mark of an unlisted team: ownTeam() tests that field alone to leave out
// the members.
TListedTeamDescription unlistedTeam()
{
    TListedTeamDescription none;
    none.activityType = ActivityNone;
    none.startTime = 0;
    return none;
}

} // namespace

// The listed teams are held by reference and must outlive this object, while the own team and its
// members are copied because requests change them.
TTestWorldTeamFinder::TTestWorldTeamFinder(const QList<TListedTeamDescription>& teams,
    const std::optional<TOwnTeamDescription>& ownTeam, std::function<void(const QString&)> log)
    : m_teams(teams)
    , m_log(std::move(log))
    , m_ownTeam(ownTeam ? ownTeam->settings : unlistedTeam())
{
    if (ownTeam)
        m_ownMembers = ownTeam->members;
}

bool TTestWorldTeamFinder::handle(
    uint8_t opcode, peers::TPeerFieldReader& reader, const TPlayer& player, QByteArray& answer)
{
    // Paths that only log return without touching the answer again, so it has to be emptied first.
    answer.clear();
    if (opcode == ClientAssembleTeam)
        return handleAssemble(reader, player, answer);
    if (opcode == ClientJoinTeam)
        return handleJoin(reader, answer);
    return false;
}

bool TTestWorldTeamFinder::handleAssemble(peers::TPeerFieldReader& reader, const TPlayer& player, QByteArray& answer)
{
    const auto action = static_cast<uint8_t>(reader.unsignedValue(1));
    if (!reader.ok())
        return true;
    switch (action) {
    case 0:
        m_log("team data");
        break;
    case 1:
        m_log("unlist team");
        m_ownTeam = unlistedTeam();
        m_ownMembers.clear();
        break;
    case 2: {
        const uint32_t characterId = reader.unsignedValue(4);
        const auto status = static_cast<uint8_t>(reader.unsignedValue(1));
        if (!reader.ok())
            return true;
        // The world has no applicants: the change is only logged.
        m_log(QString("team member %1 status %2").arg(characterId).arg(status));
        return true;
    }
    case 3: {
        // The settings are gathered in a local team and stored after the check below, so a short
        // request cannot leave a half-edited team behind.
        TListedTeamDescription team;
        team.minLevel = static_cast<uint16_t>(reader.unsignedValue(2));
        team.maxLevel = static_cast<uint16_t>(reader.unsignedValue(2));
        team.vocations = static_cast<uint8_t>(reader.unsignedValue(1));
        team.teamSize = static_cast<uint16_t>(reader.unsignedValue(2));
        team.freeSlots = static_cast<uint16_t>(reader.unsignedValue(2));
        // The flag sits between the free slots and the start time and must be read to keep the
        // later fields in place; it is logged but not stored.
        const bool includeParty = reader.unsignedValue(1) != 0;
        team.startTime = reader.unsignedValue(4);
        team.activityType = static_cast<uint8_t>(reader.unsignedValue(1));
        if (team.activityType == ActivityBoss || team.activityType == ActivityQuest) {
            team.activityFirstId = static_cast<uint16_t>(reader.unsignedValue(2));
        } else if (team.activityType == ActivityHunt) {
            team.activityFirstId = static_cast<uint16_t>(reader.unsignedValue(2));
            team.activitySecondId = static_cast<uint16_t>(reader.unsignedValue(2));
        }
        if (!reader.ok())
            return true;
        m_log(QString("list team: activity %1 (%2, %3), size %4, free %5, party %6")
                  .arg(team.activityType)
                  .arg(team.activityFirstId)
                  .arg(team.activitySecondId)
                  .arg(team.teamSize)
                  .arg(team.freeSlots)
                  .arg(includeParty ? "yes" : "no"));
        // The members stay as they are, so editing a team with two described members still shows
        // three people; after an unlisting, a new team starts with the player alone.
        m_ownTeam = team;
        break;
    }
    default:
        m_log(QString("team finder assemble action %1").arg(action));
        return true;
    }
    answer = ownTeam(player);
    return true;
}

bool TTestWorldTeamFinder::handleJoin(peers::TPeerFieldReader& reader, QByteArray& answer)
{
    const auto action = static_cast<uint8_t>(reader.unsignedValue(1));
    if (!reader.ok())
        return true;
    if (action == 0) {
        m_log("team list");
        answer = teamList();
        return true;
    }
    const uint32_t teamId = reader.unsignedValue(4);
    if (!reader.ok())
        return true;
    if (action == 1 || action == 2) {
        m_log(QString("%1 team %2").arg(action == 1 ? "join" : "leave").arg(teamId));
        // Joining gives status 1, a pending request, and not 3. Leaving stores 0, which teamList()
        // sends just as it does for a team without an entry.
        m_status[teamId] = action == 1 ? StatusRequest : StatusNotInTeam;
        answer = teamList();
    } else {
        m_log(QString("team finder join action %1").arg(action));
    }
    return true;
}

QByteArray TTestWorldTeamFinder::teamList() const
{
    peers::TPeerMessageBytes message(ServerTeamMember);
    message.u8(InfoData).u16(static_cast<uint32_t>(m_teams.size()));
    for (const TListedTeamDescription& team : m_teams) {
        message.u32(team.id).string(team.leader);
        appendTeamSettings(message, team);
        const auto status = m_status.find(team.id);
        message.u8(status == m_status.end() ? StatusNotInTeam : status->second);
    }
    return message;
}

QByteArray TTestWorldTeamFinder::ownTeam(const TPlayer& player) const
{
    peers::TPeerMessageBytes message(ServerTeamLeader);
    message.u8(InfoData);
    appendTeamSettings(message, m_ownTeam);
    // A listed team has its leader and the described members as its accepted members; nobody applies here.
    if (m_ownTeam.activityType == ActivityNone)
        return message.u16(0);
    // The count includes the player, who is written first from the caller's current data: two
    // stored members give 3.
    message.u16(static_cast<uint32_t>(1 + m_ownMembers.size()));
    message.u32(player.id).string(player.name).u16(player.level).u8(player.vocation).u8(StatusAccepted);
    for (const TTeamMemberDescription& member : m_ownMembers)
        message.u32(member.id).string(member.name).u16(member.level).u8(member.vocation).u8(StatusAccepted);
    return message;
}

} // namespace quarn::testworld
