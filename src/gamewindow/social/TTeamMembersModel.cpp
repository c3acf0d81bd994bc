/*
 * Keeps the rows of the player's own team and, next to them, counts by status and vocation. Rows
 * and counts change together in setMembers, but no signal for the counts is sent from here: the
 * sort proxy's refresh has to follow to announce them. The local player's name is set separately
 * and decides which row is the leader's.
 */
#include "gamewindow/social/TTeamMembersModel.h"

#include "protobuf/protocol_enums.pb.h"
#include "shared/TextFormatters.h"

namespace quarn::gamewindow {

namespace pp = protobuf::protocol;

TTeamMembersModel::TTeamMembersModel(QObject* parent)
    : TPartialUpdateVectorAbstractListModel(parent)
{
}

QHash<int, QByteArray> TTeamMembersModel::roleNames() const
{
    return { { CharacterIdRole, "characterId" }, { NameRole, "name" }, { LevelRole, "level" },
        { VocationRole, "vocation" }, { VocationStringRole, "vocationString" }, { StatusRole, "status" },
        { IsLeaderRole, "isLeader" } };
}

void TTeamMembersModel::setMembers(std::vector<teamfinder::TTeamMember> members)
{
    setElements(std::move(members));
    // Counted from zero over the merged rows, so nothing carries over from the previous list. An
    // accepted druid, an accepted knight and an invited knight give accepted 2, invited 1, druid 1
    // and knight 1.
    m_counters.fill(0);
    for (const teamfinder::TTeamMember& member : m_elements) {
        switch (member.status) {
        case pp::TEAM_FINDER_STATUS_ACCEPTED:
            // Vocations are counted for accepted members only. An accepted member of another
            // vocation raises just this count, so the four vocation counts can add up to less than
            // it.
            ++m_counters[CountAccepted];
            switch (member.vocation) {
            case pp::VOCATION_DRUID:
                ++m_counters[CountDruid];
                break;
            case pp::VOCATION_KNIGHT:
                ++m_counters[CountKnight];
                break;
            case pp::VOCATION_PALADIN:
                ++m_counters[CountPaladin];
                break;
            case pp::VOCATION_SORCERER:
                ++m_counters[CountSorcerer];
                break;
            default:
                break;
            }
            break;
        case pp::TEAM_FINDER_STATUS_INVITED:
            ++m_counters[CountInvited];
            break;
        case pp::TEAM_FINDER_STATUS_REJECTED:
            ++m_counters[CountRejected];
            break;
        case pp::TEAM_FINDER_STATUS_REQUEST:
            ++m_counters[CountPending];
            break;
        default:
            break;
        }
    }
}

void TTeamMembersModel::setLocalPlayerName(const QString& name)
{
    if (name == m_localPlayerName)
        return;
    m_localPlayerName = name;
    // An empty list has no last row: index(-1) would be an invalid index. Only the leader mark
    // depends on the name, so no other role is announced.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1), { IsLeaderRole });
}

QVariant TTeamMembersModel::dataForElement(const teamfinder::TTeamMember& element, int role) const
{
    switch (role) {
    case CharacterIdRole:
        return element.characterId;
    case NameRole:
        return element.name;
    case LevelRole:
        return static_cast<int>(element.level);
    case VocationRole:
        return static_cast<uint>(element.vocation);
    case VocationStringRole:
        // The server may know vocations that this client does not: such a member is shown as of an unknown
        // vocation, not as one without a vocation.
        return element.vocation <= pp::VOCATION_DRUID ? ::shared::getVocationDisplayName(false, element.vocation)
                                                      : qtTrId("dummy_unknown");
    case StatusRole:
        return element.status;
    case IsLeaderRole:
        // An exact, case-sensitive comparison, so the name has to be set in the same spelling as
        // in the member data.
        return element.name == m_localPlayerName;
    default:
        return {};
    }
}

} // namespace quarn::gamewindow
