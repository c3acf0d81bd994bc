#pragma once
// The object types whose protocol records carry extra data (a count, a liquid, container
// data, a tier, charges, expiry), which the protocol translation needs to read an object.
// The sets are disjoint: an object is read one way only.

#include <cstdint>
#include <unordered_set>

namespace quarn::appearances {

class TSpecialAppearancesForProtocolParsing {
public:
    using TIdSet = std::unordered_set<uint16_t>;

    TSpecialAppearancesForProtocolParsing() = default;
    // Throws std::invalid_argument "A <name> can't be at the same time a <name> and vice
    // versa" naming, in name order, the first two sets that share an id.
    TSpecialAppearancesForProtocolParsing(TIdSet cumulative, TIdSet liquid, TIdSet container, TIdSet showOffSocket,
        TIdSet upgradeable, TIdSet wearOut, TIdSet expire, TIdSet expireStop);

    bool isCumulative(uint16_t id) const { return m_cumulative.count(id) != 0; }
    bool isLiquid(uint16_t id) const { return m_liquid.count(id) != 0; }
    bool isContainer(uint16_t id) const { return m_container.count(id) != 0; }
    bool isShowOffSocket(uint16_t id) const { return m_showOffSocket.count(id) != 0; }
    bool isUpgradeable(uint16_t id) const { return m_upgradeable.count(id) != 0; }
    bool isWearOut(uint16_t id) const { return m_wearOut.count(id) != 0; }
    bool isExpire(uint16_t id) const { return m_expire.count(id) != 0; }
    bool isExpireStop(uint16_t id) const { return m_expireStop.count(id) != 0; }

private:
    TIdSet m_cumulative;
    TIdSet m_liquid;
    TIdSet m_container;
    TIdSet m_showOffSocket;
    TIdSet m_upgradeable;
    TIdSet m_wearOut;
    TIdSet m_expire;
    TIdSet m_expireStop;
};

} // namespace quarn::appearances
