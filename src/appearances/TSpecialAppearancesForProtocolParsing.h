#pragma once
// The object types whose protocol records carry extra data (a count, a liquid, container
// data, a tier, charges, expiry), which the protocol translation needs to read an object.
// The sets are disjoint: an object is read one way only.

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace quarn::appearances {

class TSpecialAppearancesForProtocolParsing {
public:
    using TIdSet = std::unordered_set<uint16_t>;

    TSpecialAppearancesForProtocolParsing() = default;
    // Throws std::invalid_argument "A <name> can't be at the same time a <name> and vice
    // versa" naming, in name order, the first two sets that share an id.
    TSpecialAppearancesForProtocolParsing(TIdSet cumulative, TIdSet liquid, TIdSet container, TIdSet showOffSocket,
        TIdSet upgradeable, TIdSet wearOut, TIdSet expire, TIdSet expireStop);

    bool isCumulative(uint16_t id) const { return kindOf(id) == EKind::Cumulative; }
    bool isLiquid(uint16_t id) const { return kindOf(id) == EKind::Liquid; }
    bool isContainer(uint16_t id) const { return kindOf(id) == EKind::Container; }
    bool isShowOffSocket(uint16_t id) const { return kindOf(id) == EKind::ShowOffSocket; }
    bool isUpgradeable(uint16_t id) const { return kindOf(id) == EKind::Upgradeable; }
    bool isWearOut(uint16_t id) const { return kindOf(id) == EKind::WearOut; }
    bool isExpire(uint16_t id) const { return kindOf(id) == EKind::Expire; }
    bool isExpireStop(uint16_t id) const { return kindOf(id) == EKind::ExpireStop; }

private:
    enum class EKind : uint8_t { Plain, Cumulative, Liquid, Container, ShowOffSocket, Upgradeable, WearOut, Expire,
        ExpireStop };

    // Every object of a map message asks: one array entry per type id answers without hashing.
    EKind kindOf(uint16_t id) const { return m_kinds.empty() ? EKind::Plain : m_kinds[id]; }

    // Empty while no type is special; else one entry for each of the 65,536 type ids.
    std::vector<EKind> m_kinds;
};

} // namespace quarn::appearances
