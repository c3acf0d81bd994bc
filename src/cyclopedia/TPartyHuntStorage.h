#pragma once
// The party hunt analyser's data as the server reports it: the members with their loot, supplies, balance,
// damage and healing, their names, the party's totals, the loot type, the session start and the leader.

#include <QHash>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace quarn::cyclopedia {

struct TPartyMemberData {
    uint32_t creatureId = 0;
    QString name;
    bool inParty = false;
    int64_t loot = 0;
    int64_t supplies = 0;
    int64_t balance = 0;
    // Whole 64-bit figures: a long hunt's damage passes 32 bits.
    uint64_t damage = 0;
    uint64_t healing = 0;
};

class TPartyHuntStorage : public QObject {
    Q_OBJECT

public:
    using TMemberNames = QHash<uint32_t, QString>;

    // An empty name map keeps the known names; an empty member list forgets them.
    void setPartyMembers(const std::vector<TPartyMemberData>& members, const TMemberNames& memberNames);
    void setLootType(bool lootType);
    void setSessionStart(int seconds);
    void setPartyLeaderID(uint32_t leaderId);
    // The widget's local reset: every member's figures, the loot type and the session start become 0; the members
    // and their leader stay.
    void reset();

    std::vector<TPartyMemberData> getMembers() const { return m_members; }
    const TMemberNames& getMemberNames() const { return m_memberNames; }
    bool getLootType() const { return m_lootType; }
    int getSessionStart() const { return m_sessionStart; }
    uint32_t getPartyLeaderID() const { return m_partyLeaderId; }
    int64_t getTotalLoot() const { return m_totalLoot; }
    int64_t getTotalSupplies() const { return m_totalSupplies; }
    int64_t getTotalBalance() const { return m_totalBalance; }

signals:
    void partyHuntDataChanged();
    void lootTypeChanged();
    void sessionStartChanged();
    void partyLeaderIDChanged();

private:
    void updatePartyHuntTotals();

    std::vector<TPartyMemberData> m_members;
    TMemberNames m_memberNames;
    bool m_lootType = false;
    int m_sessionStart = 0;
    uint32_t m_partyLeaderId = 0;
    int64_t m_totalLoot = 0;
    int64_t m_totalSupplies = 0;
    int64_t m_totalBalance = 0;
};

} // namespace quarn::cyclopedia
