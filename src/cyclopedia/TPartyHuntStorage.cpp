#include "cyclopedia/TPartyHuntStorage.h"

#include "cyclopedia/AnalyserHistory.h"

#include <algorithm>

namespace quarn::cyclopedia {

namespace {

// The balance is derived, so it takes no part.
bool sameFigures(const TPartyMemberData& left, const TPartyMemberData& right)
{
    return left.creatureId == right.creatureId && left.name == right.name && left.inParty == right.inParty
        && left.loot == right.loot && left.supplies == right.supplies && left.damage == right.damage
        && left.healing == right.healing;
}

} // namespace

void TPartyHuntStorage::setPartyMembers(const std::vector<TPartyMemberData>& members, const TMemberNames& memberNames)
{
    if (!memberNames.isEmpty() && memberNames != m_memberNames)
        m_memberNames = memberNames;
    if (members.empty())
        m_memberNames.clear();
    if (std::equal(members.begin(), members.end(), m_members.begin(), m_members.end(), sameFigures))
        return;
    m_members = members;
    updatePartyHuntTotals();
    emit partyHuntDataChanged();
}

void TPartyHuntStorage::setLootType(bool lootType)
{
    if (lootType == m_lootType)
        return;
    m_lootType = lootType;
    emit lootTypeChanged();
}

void TPartyHuntStorage::setSessionStart(int seconds)
{
    if (seconds == m_sessionStart)
        return;
    m_sessionStart = seconds;
    emit sessionStartChanged();
}

void TPartyHuntStorage::setPartyLeaderID(uint32_t leaderId)
{
    if (leaderId == m_partyLeaderId)
        return;
    m_partyLeaderId = leaderId;
    updatePartyHuntTotals();
    emit partyLeaderIDChanged();
}

void TPartyHuntStorage::reset()
{
    // The members stay listed with their figures at zero, and their leader with them, as the server's reset of the
    // party leaves them: a reset starts the counting anew, it does not forget who hunted nor who led (the rows would
    // lose the leader's mark until the server next reports the party).
    std::vector<TPartyMemberData> members;
    for (const TPartyMemberData& member : m_members)
        members.push_back({ member.creatureId, member.name, member.inParty });
    setPartyMembers(members, m_memberNames);
    setLootType(false);
    setSessionStart(0);
}

void TPartyHuntStorage::updatePartyHuntTotals()
{
    m_totalLoot = 0;
    m_totalSupplies = 0;
    m_totalBalance = 0;
    for (TPartyMemberData& member : m_members) {
        member.name = m_memberNames.value(member.creatureId, qtTrId("dummy_unknown"));
        member.balance = subtractSaturated(member.loot, member.supplies);
        m_totalLoot = addSaturated(m_totalLoot, member.loot);
        m_totalSupplies = addSaturated(m_totalSupplies, member.supplies);
        m_totalBalance = addSaturated(m_totalBalance, member.balance);
    }
}

} // namespace quarn::cyclopedia
