/*
 * Presents a vector of party members as a flat list model, with one named role per figure. The
 * vector is replaced as a whole, and setMembers translates each replacement into the row and data
 * signals that attached views and proxies depend on. Leadership is not stored with a member: data
 * derives it by comparing the member's id with the separately set leader id, so the two setters
 * can be called in either order.
 */
#include "gamewindow/analysers/TPartyHuntMembersListModel.h"

#include <algorithm>
#include <utility>

namespace quarn::gamewindow {

int TPartyHuntMembersListModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so a valid parent, which would be one of the rows, has to report 0.
    return parent.isValid() ? 0 : static_cast<int>(m_members.size());
}

QVariant TPartyHuntMembersListModel::data(const QModelIndex& index, int role) const
{
    // Refuses indexes of other models, rows past the end and child indexes, which makes the
    // unchecked vector access below valid.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const cyclopedia::TPartyMemberData& member = m_members[static_cast<size_t>(index.row())];
    switch (role) {
    case CharacterIdRole:
        return member.creatureId;
    case NameRole:
        return member.name;
    case IsInPartyRole:
        return member.inParty;
    case GainRole:
        return static_cast<qulonglong>(member.loot);
    case WasteRole:
        return static_cast<qulonglong>(member.supplies);
    case BalanceRole:
        return static_cast<qlonglong>(member.balance);
    case DamageRole:
        return static_cast<qulonglong>(member.damage);
    case HealingRole:
        return static_cast<qulonglong>(member.healing);
    case IsLeaderRole:
        return member.creatureId == m_leaderId;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> TPartyHuntMembersListModel::roleNames() const
{
    // Starts from the inherited names so that standard roles such as display stay available to QML
    // under their usual names.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    const std::pair<int, const char*> roles[] = { { CharacterIdRole, "characterID" }, { NameRole, "name" },
        { IsInPartyRole, "isInParty" }, { GainRole, "gain" }, { WasteRole, "waste" }, { BalanceRole, "balance" },
        { DamageRole, "damage" }, { HealingRole, "healing" }, { IsLeaderRole, "isLeader" } };
    for (const auto& [role, name] : roles)
        names.insert(role, name);
    return names;
}

void TPartyHuntMembersListModel::setMembers(std::vector<cyclopedia::TPartyMemberData> members)
{
    const int oldCount = rowCount();
    const int newCount = static_cast<int>(members.size());
    if (newCount < oldCount) {
        // The vector must change between the begin and end calls, because views and proxies
        // compare row counts around them. Going from 5 members to 3 removes rows 3 to 4, and rows
        // 0 to 2 are then announced as changed.
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        m_members = std::move(members);
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        m_members = std::move(members);
        endInsertRows();
    } else {
        m_members = std::move(members);
    }
    // Members are matched by position and not by id, so each row present before and after may now
    // hold somebody else. That is why the signal names no roles, which means all of them.
    const int kept = std::min(oldCount, newCount);
    if (kept > 0)
        emit dataChanged(index(0), index(kept - 1));
}

void TPartyHuntMembersListModel::setLeaderId(uint32_t leaderId)
{
    if (leaderId == m_leaderId)
        return;
    m_leaderId = leaderId;
    if (!m_members.empty())
        emit dataChanged(index(0), index(rowCount() - 1), { IsLeaderRole });
}

} // namespace quarn::gamewindow
